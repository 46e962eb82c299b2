#pragma once

#include "ui/ui_context.h"

namespace zentavo {

// Copies the rectangle Row..LastRow, Column..LastColumn (enlarged by the shadow where the
// screen allows) into a memory block. When SaveSegment is 0 a new block is obtained and
// SaveSegment names it. Returns the block's handle, or -1 when the rectangle is not on the
// screen.
int SaveRect(UiContext& ctx);
// Puts a saved rectangle back (at RelocateRow, CurrentField when Relocate is nonzero) and,
// when Option is 0, releases the block. 0 = done, -1 = no saved rectangle in the block,
// -2 = it does not fit on the screen there.
int RestoreRect(UiContext& ctx);
// The same for only the cells of Row..LastRow, Column..LastColumn, which must lie inside
// the saved rectangle (else -2).
int RestorePart(UiContext& ctx);
// Releases a block without drawing.
void ReleaseRect(UiContext& ctx);
// Number of blocks currently held (leak checks in tests).
int SavedBlockCount();
// Drops every block: a fresh start for a run that was cut short (headless tests).
void ReleaseAllRects();

// Whole screen to the shared ScreenBuffer and back; save is done first when both are set.
void SaveRestoreScreen(bool restore, bool save);
inline void SaveScreen() {
    SaveRestoreScreen(false, true);
}
inline void RestoreScreen() {
    SaveRestoreScreen(true, false);
}

}  // namespace zentavo
