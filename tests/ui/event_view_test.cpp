/*
 * Table-driven tests of EventView, built over a UiContext, which tells key presses from mouse
 * clicks. For a click the tests put the column in KeyCode and the row in KeyChar, so a click can
 * carry the same numbers as a key. Each case runs under SCOPED_TRACE, so a failure names its case.
 */
#include "ui/event_view.h"

#include <gtest/gtest.h>

namespace zentavo {
namespace {

// Left and right default to 0, so Event(code, ch) is a plain key press; a nonzero left turns the
// same two numbers into a left click.
UiContext Event(int code, int ch, int left = 0, int right = 0) {
    UiContext ctx;
    ctx.KeyCode = static_cast<int16_t>(code);
    ctx.KeyChar = static_cast<int16_t>(ch);
    ctx.LeftButton = static_cast<int16_t>(left);
    ctx.RightButton = static_cast<int16_t>(right);
    return ctx;
}

TEST(EventView, KeysAndClicksAreToldApart) {
    struct Case {
        const char* Name;
        UiContext Ctx;
        bool Esc, F1, ExtendedF1, Enter;
    };
    // The two F1 cases split IsHotKey from IsExtended: a left click whose KeyCode equals ScanF1
    // passes IsHotKey but not IsExtended, which only the real key press with KeyChar 0 passes.
    const Case cases[] = {
        {"Esc key", Event(ScanEsc, CharEsc), true, false, false, false},
        // A click in column 1 leaves 1 in KeyCode: it is not Esc.
        {"click at column 1", Event(1, 5, 1), false, false, false, false},
        {"F1 key", Event(ScanF1, 0), false, true, true, false},
        {"click on the F1 label, mapped", Event(ScanF1, StatusRow, 1), false, true, false, false},
        // Column 59 on row 12 is only a click.
        {"click at column 59", Event(59, 12, 1), false, false, false, false},
        {"Enter", Event(ScanEnter, CharEnter), false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const EventView event(c.Ctx);
        EXPECT_EQ(event.IsEsc(), c.Esc);
        EXPECT_EQ(event.IsHotKey(ScanF1), c.F1);
        EXPECT_EQ(event.IsExtended(ScanF1), c.ExtendedF1);
        EXPECT_EQ(event.IsChar(CharEnter), c.Enter);
    }
}

TEST(EventView, ClickPositionReadsRowAndColumn) {
    // Column 40, row 25, left button: the test expects row 25 to be StatusRow. Column 40 falls
    // within 33 to 45 but not within 15 to 29, and row 24 is not the click's row.
    const UiContext ctx = Event(40, 25, 1);
    const EventView event(ctx);
    EXPECT_TRUE(event.LeftPressed());
    EXPECT_TRUE(event.OnRow(StatusRow));
    EXPECT_TRUE(event.At(StatusRow, 33, 45));
    EXPECT_FALSE(event.At(StatusRow, 15, 29));
    EXPECT_FALSE(event.At(24, 33, 45));
    EXPECT_TRUE(event.Inside(HotSpot{20, 25, 40, 40}));
    EXPECT_FALSE(event.Inside(HotSpot{20, 24, 1, 80}));
}

// A list hands back Enter, or a click with its row, and the caller asks whether the choice was
// made above the status row.
TEST(EventView, EnterOrClickAboveTheStatusRow) {
    struct Case {
        const char* Name;
        UiContext Ctx;
        bool Above;
    };
    // Only Enter or a left click on a row before StatusRow counts. Rows 1 and 24 both pass, while
    // the status row itself, Esc and an extended key never do.
    const Case cases[] = {
        {"Enter", Event(ScanEnter, CharEnter), true},
        {"click on row 1", Event(10, 1, 1), true},
        {"click on row 24", Event(10, 24, 1), true},
        {"click on the status row", Event(10, StatusRow, 1), false},
        {"Esc", Event(ScanEsc, CharEsc), false},
        {"extended key", Event(ScanF1, CharExtended), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(EventView(c.Ctx).EnterOrClickAbove(StatusRow), c.Above);
    }
}

}  // namespace
}  // namespace zentavo
