#pragma once

#include "ui/ui_context.h"

namespace zentavo {

// Frame (FrameStyle, FrameColor), interior (TextColor; 0 leaves it) and shadow
// (ShadowColor, ShadowSide, ShadowWidth, ShadowHeight) of the box Row..LastRow,
// Column..LastColumn.
void DrawBox(const UiContext& ctx);

// The eight frame characters of a style: top-left, top-right, bottom-left, bottom-right,
// top edge, left edge, bottom edge, right edge.
struct FrameSet {
    uint8_t TopLeft, TopRight, BottomLeft, BottomRight, Top, Left, Bottom, Right;
};
FrameSet FrameCharacters(int style);

// The rectangle a box's shadow adds to, clipped as a save of the box would take it.
struct ShadowRects {
    bool HasBand = false;
    int BandTop = 0, BandBottom = 0, BandLeft = 0, BandRight = 0;
    bool HasStrip = false;
    int StripTop = 0, StripBottom = 0, StripLeft = 0, StripRight = 0;
};
ShadowRects ShadowOf(const UiContext& ctx);

}  // namespace zentavo
