#pragma once

#include <string>
#include <string_view>

#include "ui/ui_context.h"

namespace zentavo {

// Reads one line of at most maxLength characters at (row, column), starting from start
// (shown padded with dark shade in bright white), and returns it upper-cased in result.
// Keyboard only. Enter, Esc, any Ctrl key and extended keys other than the editing keys end
// it; KeyCode/KeyChar/ShiftState hold that key (KeyChar 13 Enter, 27 Esc) and CurrentField
// the cursor position. Insert mode starts as the keyboard's Insert lock. The starting text is
// type-to-replace: the first printable key replaces it, while an editing key (Left, Right,
// Home, End, Del, Backspace, Ins, Tab) switches to editing it in place.
void NameEntry(UiContext& ctx, std::string_view start, int maxLength, int row, int column,
               std::string& result);

}  // namespace zentavo
