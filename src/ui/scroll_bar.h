#pragma once

#include "ui/ui_context.h"

namespace zentavo {

enum ScrollBarKind : int { ScrollTop = 0, ScrollBottom = 1, ScrollLeft = 2, ScrollRight = 3 };

// Draws the scroll bar of the window Row..LastRow, Column..LastColumn on the frame edge
// `kind` for entry `position` of `count`. Called with a positive position while the left
// button is down (in ctx's event fields), it follows the mouse: a drag on the track until
// the button is released, or one step per call on an arrow (the caller calls again while the
// button is held, which repeats). The new position comes back in `position`;
// ScrollDirection is -1 or +1 after an arrow step, else 0.
void ScrollBar(UiContext& ctx, int kind, int count, int& position);

// The track cell (1-based) of the thumb for position p of count on a track of length len.
int ThumbCell(int count, int len, int p);

}  // namespace zentavo
