/*
 * Drives the calendar pop-up through the screen test harness. SetUp paints each of the 25 rows
 * with its own letter and colour, sets today to 12 December 2026, sets the caller's position and
 * colours in ctx, snapshots the screen, and installs CalendarPopup in the Popups() calendar slot,
 * which TearDown empties. Each test scripts keys or clicks, and then Open runs OpenCalendar. Tests
 * expect false when no closing input was scripted, and true once Esc, Enter or a click closes it.
 * The checks cover the drawn window and help panel, the colours, the date handed back, and whether
 * the screen and the caller's other fields are restored.
 */
#include "tools/calendar/calendar_popup.h"

#include <gtest/gtest.h>

#include <string>

#include "format/dates.h"
#include "support/screen_test.h"
#include "ui/popups.h"
#include "ui/save_rect.h"
#include "ui/screen_text.h"

namespace zentavo {
namespace {

// Takes the glyph as a string because a box-drawing character may need several bytes, which
// std::string(count, char) cannot repeat.
std::string Repeat(const std::string& glyph, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += glyph;
    }
    return out;
}

// The pop-up over a screen of letters in varied colours, on 12 December 2026 (a Saturday).
class CalendarPopupTest : public testing::ScreenTest {
   protected:
    void SetUp() override {
        for (int row = 1; row <= 25; ++row) {
            // Row r is filled with 'A' + r - 1, so row 16 is all 'P', which a later test uses to
            // show that no help panel was drawn. The colour repeats every eight rows.
            PrintAtColor(std::string(80, static_cast<char>('A' + row - 1)), row, 1,
                         16 * (row % 8) + 7);
        }
        sys.SetToday({12, 12, 2026});
        ctx.Row = 3;
        ctx.Column = 4;
        ctx.FrameColor = 52;
        ctx.TextColor = 48;
        ctx.ShadowSide = 0;
        ctx.ClickOutsideExits = 0;
        ctx.NoSaveUnder = 1;
        // Taken after painting and ctx setup but before any opening, so ScreenUnchanged compares
        // against the caller's own screen.
        before = sys.Screen().All();
        Popups().Calendar = CalendarPopup;
    }
    void TearDown() override {
        Popups().Calendar = nullptr;
    }
    bool Open(int dateFlag) {
        return Run([&] { OpenCalendar(ctx, dateFlag); });
    }
    bool ScreenUnchanged() const {
        return sys.Screen().All() == before;
    }
    DateParts Date() const {
        return DateParts{ctx.Month, ctx.Day, ctx.Year};
    }
    CellScreen::Cells before{};
};

TEST_F(CalendarPopupTest, F2ShowsThisMonthWithTheKeyHelpPanel) {
    EXPECT_FALSE(Open(0));
    // The calendar at row 9, column 27 in black on green, today highlighted.
    EXPECT_EQ(sys.Text(9, 27, 24), "╔" + Repeat("═", 22) + "╗");
    EXPECT_EQ(sys.Text(10, 30, 18), "December      2026");
    // December 2026 starts on a Tuesday, so Saturday the 12th ends the second week row (row 15) in
    // column 47, beside the frame.
    EXPECT_EQ(sys.Text(15, 47, 4), "12 ║");
    EXPECT_EQ(sys.Attr(15, 47), ctx.HighlightColor);
    EXPECT_EQ(sys.Attr(15, 44), 32);
    EXPECT_EQ(sys.Attr(9, 27), 32);
    EXPECT_EQ(sys.Attr(12, 25), 8);  // the shadow falls to the lower left

    // The panel over rows 15-18, columns 2-79, partly under the calendar.
    EXPECT_EQ(sys.Text(15, 2, 23), "█" + Repeat("▀", 22));
    EXPECT_EQ(sys.Text(15, 53, 27), Repeat("▀", 26) + "█");
    EXPECT_EQ(sys.Text(18, 2, 23), "█" + Repeat("▄", 22));
    EXPECT_EQ(sys.Text(16, 2, 23), "▌ PgUp = Previous Month");
    EXPECT_EQ(sys.Text(16, 53, 27), "Ctrl-PgUp = Previous Year ▐");
    EXPECT_EQ(sys.Text(17, 2, 19), "▌ PgDn = Next Month");
    EXPECT_EQ(sys.Text(17, 53, 21), "Ctrl-PgDn = Next Year");
    EXPECT_EQ(sys.Attr(16, 4), 31);
    EXPECT_EQ(sys.Attr(17, 73), 31);
    EXPECT_EQ(sys.Attr(17, 76), 31);  // the panel's interior
    EXPECT_EQ(sys.Attr(15, 2), 52);   // the caller's frame colour
}

TEST_F(CalendarPopupTest, MonochromeOverrideColoursTheHelpAndTheCalendar) {
    Ui().MonoOverride = true;
    EXPECT_FALSE(Open(0));
    EXPECT_EQ(sys.Attr(16, 4), 15);   // key help text
    EXPECT_EQ(sys.Attr(9, 27), 15);   // calendar frame
    EXPECT_EQ(sys.Attr(10, 30), 15);  // month name
    EXPECT_EQ(sys.Attr(15, 47), 32);  // today
}

TEST_F(CalendarPopupTest, EscPutsTheWholeScreenBackAndOnlyTheDateChanges) {
    const UiContext caller = ctx;
    // Space outside this year's marks steps a day on.
    sys.Press("PgDn").Press("Space").Press("Esc");
    EXPECT_TRUE(Open(0));
    EXPECT_TRUE(ScreenUnchanged());
    EXPECT_EQ(SavedBlockCount(), 0);
    EXPECT_EQ(ctx.KeyCode, 0);
    EXPECT_EQ(ctx.KeyChar, 27);
    EXPECT_EQ(Date(), (DateParts{1, 13, 2027}));
    // SetUp never sets BaseYear, yet it comes back as today's year, 2026, although the chosen date
    // lies in 2027.
    EXPECT_EQ(ctx.BaseYear, 2026);
    EXPECT_EQ(ctx.Row, caller.Row);
    EXPECT_EQ(ctx.Column, caller.Column);
    EXPECT_EQ(ctx.FrameColor, caller.FrameColor);
    EXPECT_EQ(ctx.TextColor, caller.TextColor);
    EXPECT_EQ(ctx.ShadowSide, caller.ShadowSide);
    EXPECT_EQ(ctx.NoSaveUnder, caller.NoSaveUnder);
    EXPECT_EQ(ctx.ClickOutsideExits, caller.ClickOutsideExits);
}

TEST_F(CalendarPopupTest, HomeAndEndStayInThisYear) {
    sys.Press("Home").Press("Enter");
    EXPECT_TRUE(Open(0));
    EXPECT_EQ(Date(), (DateParts{1, 1, 2026}));
    sys.Press("End").Press("Enter");
    EXPECT_TRUE(Open(0));
    EXPECT_EQ(Date(), (DateParts{12, 31, 2026}));
}

TEST_F(CalendarPopupTest, MarksDoNotSurviveAnOpening) {
    sys.Press("Space");
    EXPECT_FALSE(Open(0));
    // Marking today adds 128 to the highlight attribute.
    EXPECT_EQ(sys.Attr(15, 47), ctx.HighlightColor | 128);
    sys.Press("Esc");
    EXPECT_TRUE(Open(0));
    // Today is the 12th again; it comes back unmarked.
    EXPECT_FALSE(Open(0));
    EXPECT_EQ(sys.Attr(15, 47), ctx.HighlightColor);
}

TEST_F(CalendarPopupTest, ADateScreensCalendarOpensOnItsOwnDateWithoutHelp) {
    ctx.Month = 2;
    ctx.Day = 29;
    ctx.Year = 1996;
    ctx.BaseYear = 1996;
    EXPECT_FALSE(Open(1));
    EXPECT_EQ(sys.Text(10, 30, 18), "February      1996");
    EXPECT_EQ(sys.Text(16, 2, 23), Repeat("P", 23));  // no key help
    // With flag 1, ctx's date is kept. 1 February 1996 is a Thursday, so the 29th falls on the
    // fifth week row (row 18) in Thursday's column, 41.
    EXPECT_EQ(sys.Text(18, 41, 2), "29");
    EXPECT_EQ(sys.Attr(18, 41), ctx.HighlightColor);
}

TEST_F(CalendarPopupTest, EnterReturnsThePickedDate) {
    ctx.Month = 1;
    ctx.Day = 31;
    ctx.Year = 1996;
    ctx.BaseYear = 1996;
    sys.Press("PgDn").Press("Enter");
    EXPECT_TRUE(Open(1));
    EXPECT_TRUE(ScreenUnchanged());
    EXPECT_EQ(ctx.KeyChar, 13);
    // 31 January, paged forward, is cut to the last day of February in the leap year 1996.
    EXPECT_EQ(Date(), (DateParts{2, 29, 1996}));
}

TEST_F(CalendarPopupTest, ClicksOutsideOrRightClickCloseIt) {
    // SetUp left ClickOutsideExits at 0, yet this left click outside the window still closes the
    // popup and restores the screen.
    sys.Click(3, 3);
    EXPECT_TRUE(Open(0));
    EXPECT_TRUE(ScreenUnchanged());
    EXPECT_EQ(ctx.KeyCode, 0);
    EXPECT_EQ(ctx.KeyChar, 3);
    EXPECT_TRUE(sys.ScriptDone());  // the release was taken before returning

    sys.Click(12, 40, true);
    EXPECT_TRUE(Open(0));
    EXPECT_TRUE(ScreenUnchanged());
    EXPECT_EQ(ctx.KeyChar, 27);
    EXPECT_TRUE(sys.ScriptDone());
}

}  // namespace
}  // namespace zentavo
