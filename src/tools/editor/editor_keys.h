#pragma once

#include <cstdint>

#include "platform/keys.h"
#include "tools/editor/editor_buffer.h"

namespace zentavo {

// What one key did, for the screen to show.
struct EditOutcome {
    bool ErrorSound = false;  // the key was refused and changed nothing
    bool TextChanged = false;
    bool RedrawAll = false;  // the view scrolled or lines other than the cursor line changed
};

// Applies one key (scan code, character code; 0 for extended keys) to the buffer, re-flows
// the text when it changed and brings the view after the cursor. A key that would push text
// out of the N lines is refused.
EditOutcome ApplyEditKey(EditBuffer& buf, uint8_t keyCode, uint8_t keyChar);

// Puts the cursor on a line and column (a click in the text area, the scroll bar), kept within
// the N lines, and brings the view after it.
EditOutcome MoveCursorTo(EditBuffer& buf, int line, int col);

// Scrolls the view by lines (negative up), as far as the text in use goes (the mouse wheel);
// the cursor keeps its line unless that leaves the window, then it stays on the edge.
EditOutcome ScrollView(EditBuffer& buf, int lines);

// Scrolls the view so that the cursor is inside the window.
void FollowCursor(EditBuffer& buf);

}  // namespace zentavo
