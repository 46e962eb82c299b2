#include "ui/scroll_bar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/platform.h"
#include "ui/events.h"
#include "ui/screen_text.h"

namespace zentavo {

namespace {

constexpr uint8_t ArrowLeft = 27, ArrowRight = 26, ArrowUp = 24, ArrowDown = 25;
constexpr uint8_t TrackChar = 176, ThumbChar = 178;
// The arrow repeat steps once per PC clock tick.
constexpr double RepeatSeconds = 1.0 / 18.2;

struct BarGeometry {
    bool Vertical = false;
    int Line = 0;   // the row of a horizontal bar, the column of a vertical one
    int First = 0;  // first cell (the first arrow) along the bar
    int Last = 0;   // last cell (the second arrow)
    int TrackLength() const {
        return std::max(0, Last - First - 1);
    }
};

BarGeometry Geometry(const UiContext& ctx, int kind) {
    BarGeometry g;
    g.Vertical = kind == ScrollLeft || kind == ScrollRight;
    if (g.Vertical) {
        g.Line = kind == ScrollLeft ? ctx.Column : ctx.LastColumn;
        g.First = ctx.Row + 1;
        g.Last = ctx.LastRow - 1;
    } else {
        g.Line = kind == ScrollTop ? ctx.Row : ctx.LastRow;
        g.First = ctx.Column + 1;
        g.Last = ctx.LastColumn - 1;
    }
    return g;
}

void PutBarCell(const BarGeometry& g, int along, uint8_t ch, int attr) {
    const char text = static_cast<char>(ch);
    if (g.Vertical) {
        PrintAtColor(std::string_view(&text, 1), along, g.Line, attr);
    } else {
        PrintAtColor(std::string_view(&text, 1), g.Line, along, attr);
    }
}

// count / len held in single precision; a zero length counts as one.
float Ratio(int count, int len) {
    return static_cast<float>(count) / static_cast<float>(len == 0 ? 1 : len);
}

int RoundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

void Draw(const UiContext& ctx, const BarGeometry& g, int count, int position) {
    if (g.Last - g.First + 1 < 2) {
        return;
    }
    const bool vertical = g.Vertical;
    PutBarCell(g, g.First, vertical ? ArrowUp : ArrowLeft, ctx.HighlightColor);
    PutBarCell(g, g.Last, vertical ? ArrowDown : ArrowRight, ctx.HighlightColor);
    const int len = g.TrackLength();
    if (len == 0) {
        return;
    }
    const int thumb = ThumbCell(count, len, position);
    for (int t = 1; t <= len; ++t) {
        PutBarCell(g, g.First + t, t == thumb ? ThumbChar : TrackChar,
                   t == thumb ? ctx.MarkColor : ctx.HighlightColor);
    }
}

int MouseAlong(const BarGeometry& g, const MouseSample& m) {
    return g.Vertical ? m.Row : m.Column;
}

int MouseAcross(const BarGeometry& g, const MouseSample& m) {
    return g.Vertical ? m.Column : m.Row;
}

// Follows a press on the track until the button is released; a quick click still moves
// the thumb to the cell clicked.
void DragTrack(UiContext& ctx, const BarGeometry& g, int count, int& position) {
    Platform& sys = Sys();
    const int len = g.TrackLength();
    const float r = Ratio(count, len);
    MouseSample m{ctx.KeyChar, ctx.KeyCode, true, false};
    for (;;) {
        const int t = MouseAlong(g, m) - g.First;
        if (t >= 1 && t <= len) {
            if (t == 1) {
                position = 1;
            } else if (t == len) {
                position = count;
            } else {
                position = std::clamp(
                    RoundHalfEven(static_cast<double>(static_cast<float>(t) * r)), 1, count);
            }
            Draw(ctx, g, count, position);
        }
        m = sys.SampleMouse();
        if (!m.Left) {
            break;
        }
        sys.WaitForInput();
    }
}

// One step on an arrow, after the button has stayed on it for a clock tick (at once when
// it was already released).
void StepArrow(UiContext& ctx, const BarGeometry& g, int count, int& position, bool first) {
    Platform& sys = Sys();
    const double t0 = sys.Seconds();
    MouseSample m = sys.SampleMouse();
    while (m.Left && m.Row == ctx.KeyChar && m.Column == ctx.KeyCode &&
           sys.Seconds() - t0 < RepeatSeconds) {
        sys.WaitForInput();
        m = sys.SampleMouse();
    }
    if (first) {
        position = std::max(1, position - 1);
        ctx.ScrollDirection = -1;
    } else {
        position = std::min(count, position + 1);
        ctx.ScrollDirection = 1;
    }
    Draw(ctx, g, count, position);
}

}  // namespace

int ThumbCell(int count, int len, int p) {
    if (len <= 0) {
        return 0;
    }
    p = std::abs(p);
    if (p <= 1) {
        return 1;
    }
    const float r = Ratio(count, len);
    return std::clamp(RoundHalfEven(static_cast<double>(static_cast<float>(p) / r)), 1, len);
}

void ScrollBar(UiContext& ctx, int kind, int count, int& position) {
    count = std::max(1, count);
    const BarGeometry g = Geometry(ctx, kind);
    ctx.ScrollDirection = 0;
    if (position <= 0 || ctx.LeftButton == 0) {
        Draw(ctx, g, count, position);
        return;
    }
    position = std::clamp(position, 1, count);
    // The track reaches across the whole screen, so a drag that slips off the bar sideways
    // keeps tracking; the arrows are single cells.
    MouseSample m{ctx.KeyChar, ctx.KeyCode, true, false};
    const int along = MouseAlong(g, m);
    const int len = g.TrackLength();
    if (g.Last - g.First + 1 >= 2) {
        if (along == g.First && MouseAcross(g, m) == g.Line) {
            StepArrow(ctx, g, count, position, true);
            return;
        }
        if (along == g.Last && MouseAcross(g, m) == g.Line) {
            StepArrow(ctx, g, count, position, false);
            return;
        }
        if (len > 0 && along > g.First && along < g.Last) {
            DragTrack(ctx, g, count, position);
            return;
        }
    }
    Draw(ctx, g, count, position);
}

}  // namespace zentavo
