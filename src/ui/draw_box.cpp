/*
 * Draws a framed box, an optional interior fill and a shadow onto the cell screen, all from fields
 * of a UiContext. FrameCharacters turns a style number into the eight frame characters. ShadowOf
 * works out the shadow's horizontal band and vertical strip. DrawBox writes the frame first, fills
 * the interior, and then recolours the shadow cells without touching their characters.
 */
#include "ui/draw_box.h"

#include "platform/cell_screen.h"
#include "ui/screen_text.h"

namespace zentavo {

namespace {

// Indexed by style 0 to 7, in FrameSet's field order.
constexpr FrameSet FrameSets[] = {
    {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '},  // 0: blanks
    {218, 191, 192, 217, 196, 179, 196, 179},  // 1: single line
    {201, 187, 200, 188, 205, 186, 205, 186},  // 2: double line
    {213, 184, 212, 190, 205, 179, 205, 179},  // 3: double top and bottom, single sides
    {214, 183, 211, 189, 196, 186, 196, 186},  // 4: single top and bottom, double sides
    {219, 219, 219, 219, 223, 221, 220, 222},  // 5: solid block frame
    {220, 220, 223, 223, 220, 221, 223, 222},  // 6: thin block frame
    {219, 219, 219, 219, 223, 219, 220, 219},  // 7: heavy block frame
};

// Writes one byte as a one-character string at the given cell and attribute.
void PutFrame(int row, int col, uint8_t ch, int attr) {
    PrintAtColor(std::string_view(reinterpret_cast<const char*>(&ch), 1), row, col, attr);
}

bool RectOnScreen(int top, int bottom, int left, int right) {
    return top >= 1 && bottom <= ScreenRows && left >= 1 && right <= ScreenColumns &&
           top <= bottom && left <= right;
}

}  // namespace

FrameSet FrameCharacters(int style) {
    if (style >= 0 && style <= 7) {
        return FrameSets[style];
    }
    // Any style outside 0 to 7 uses its own low byte for all eight positions; style 42, for
    // instance, draws every edge and corner with character code 42.
    auto ch = static_cast<uint8_t>(style);
    return {ch, ch, ch, ch, ch, ch, ch, ch};
}

ShadowRects ShadowOf(const UiContext& ctx) {
    ShadowRects s;
    // ShadowSide 0 means below and right, 1 below and left, 2 above and right, 3 above and left;
    // any other side, or colour 0, gives no shadow.
    if (ctx.ShadowColor == 0 || ctx.ShadowSide < 0 || ctx.ShadowSide > 3) {
        return s;
    }
    const int width = ctx.ShadowWidth;
    const int height = ctx.ShadowHeight;
    const bool below = ctx.ShadowSide == 0 || ctx.ShadowSide == 1;
    const bool right = ctx.ShadowSide == 0 || ctx.ShadowSide == 2;
    const int shift = right ? width : -width;
    // Example: a box on rows 3 to 17 and columns 35 to 77, side 1, width 2, height 1, gives a band
    // on row 18 over columns 33 to 75 and a strip on columns 33 to 34 over rows 4 to 18. Each part
    // is dropped whole if any of it falls off the screen; it is never cut down.
    if (height > 0) {
        s.BandTop = below ? ctx.LastRow + 1 : ctx.Row - height;
        s.BandBottom = s.BandTop + height - 1;
        s.BandLeft = ctx.Column + shift;
        s.BandRight = ctx.LastColumn + shift;
        s.HasBand = RectOnScreen(s.BandTop, s.BandBottom, s.BandLeft, s.BandRight);
    }
    if (width > 0) {
        s.StripLeft = right ? ctx.LastColumn + 1 : ctx.Column - width;
        s.StripRight = s.StripLeft + width - 1;
        s.StripTop = ctx.Row + (below ? height : -height);
        s.StripBottom = ctx.LastRow + (below ? height : -height);
        s.HasStrip = RectOnScreen(s.StripTop, s.StripBottom, s.StripLeft, s.StripRight);
    }
    return s;
}

void DrawBox(const UiContext& ctx) {
    const FrameSet f = FrameCharacters(ctx.FrameStyle);
    const int top = ctx.Row, bottom = ctx.LastRow, left = ctx.Column, right = ctx.LastColumn;
    const int frame = ctx.FrameColor;

    PutFrame(top, left, f.TopLeft, frame);
    // A box one column wide gets only its left corner and left edge.
    if (right > left) {
        for (int c = left + 1; c < right; ++c) {
            PutFrame(top, c, f.Top, frame);
        }
        PutFrame(top, right, f.TopRight, frame);
    }
    for (int r = top + 1; r < bottom; ++r) {
        PutFrame(r, left, f.Left, frame);
        // TextColor 0 leaves the interior cells as they were.
        if (ctx.TextColor != 0) {
            for (int c = left + 1; c < right; ++c) {
                PutFrame(r, c, ' ', ctx.TextColor);
            }
        }
        if (right > left) {
            PutFrame(r, right, f.Right, frame);
        }
    }
    // A box one row high gets no bottom edge.
    if (bottom > top) {
        PutFrame(bottom, left, f.BottomLeft, frame);
        for (int c = left + 1; c < right; ++c) {
            PutFrame(bottom, c, f.Bottom, frame);
        }
        if (right > left) {
            PutFrame(bottom, right, f.BottomRight, frame);
        }
    }

    // Shadow cells keep their characters and take the shadow colour.
    const ShadowRects s = ShadowOf(ctx);
    if (s.HasBand) {
        for (int r = s.BandTop; r <= s.BandBottom; ++r) {
            for (int c = s.BandLeft; c <= s.BandRight; ++c) {
                SetCellAttr(r, c, ctx.ShadowColor);
            }
        }
    }
    if (s.HasStrip) {
        for (int r = s.StripTop; r <= s.StripBottom; ++r) {
            for (int c = s.StripLeft; c <= s.StripRight; ++c) {
                SetCellAttr(r, c, ctx.ShadowColor);
            }
        }
    }
}

}  // namespace zentavo
