#include "tools/calendar/calendar.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "format/dates.h"
#include "support/screen_test.h"
#include "tools/calendar/day_table.h"
#include "ui/events.h"
#include "ui/save_rect.h"
#include "ui/screen_text.h"

namespace zentavo {
namespace {

constexpr int Top = 9;
constexpr int Left = 27;
constexpr int Frame = 32;
constexpr int Text = 48;
constexpr int Highlight = 79;
constexpr int Mark = 49;

// The calendar at the pop-up's place over a screen full of dots, on 1 January 2000, with a
// mark table for 2000 and 2001.
class CalendarTest : public testing::ScreenTest {
   protected:
    void SetUp() override {
        for (int row = 1; row <= 25; ++row) {
            PrintAtColor(std::string(80, '.'), row, 1, 7);
        }
        ctx.Row = Top;
        ctx.Column = Left;
        ctx.FrameColor = Frame;
        ctx.TextColor = Text;
        ctx.HighlightColor = Highlight;
        ctx.MarkColor = Mark;
        ctx.ShadowSide = 0;
        ctx.Month = 1;
        ctx.Day = 1;
        ctx.Year = 2000;
        ctx.BaseYear = 2000;
    }
    bool Show() {
        return Run([&] { ShowCalendar(ctx, exitKeys, notes, noteNumbers, marks); });
    }
    // Opens the calendar on a date, plays the keys and closes it with Esc.
    DateParts AfterKeys(DateParts from, const std::vector<std::string>& keys) {
        ctx.Month = static_cast<int16_t>(from.Month);
        ctx.Day = static_cast<int16_t>(from.Day);
        ctx.Year = static_cast<int16_t>(from.Year);
        for (const std::string& key : keys) {
            if (key == "WheelUp" || key == "WheelDown") {
                sys.Wheel(key == "WheelUp" ? -1 : 1);
            } else {
                sys.Press(key);
            }
        }
        sys.Press("Esc");
        EXPECT_TRUE(Show());
        return DateParts{ctx.Month, ctx.Day, ctx.Year};
    }
    // The attribute of a day's number, found by its text in the grid; -1 when not shown.
    int DayAttr(int day) const {
        const std::string digits = std::to_string(day);
        const std::string want = std::string(digits.size() < 2 ? 1 : 0, ' ') + digits;
        for (int row = Top + 5; row <= Top + 10; ++row) {
            for (int col = Left + 2; col <= Left + 20; col += 3) {
                if (sys.Text(row, col, 2) == want) {
                    return sys.Attr(row, col);
                }
            }
        }
        return -1;
    }

    std::array<std::string, 2> exitKeys = {KeyString(0, 27), KeyString(0, 13)};
    std::vector<std::string> notes;
    DayTable noteNumbers{2};
    DayTable marks{2};
};

TEST_F(CalendarTest, JanuaryTwoThousandWithTheMouseLegend) {
    EXPECT_FALSE(Show());
    const char* const expected[] = {
        "╔══════════════════════╗",  //
        "║  January       2000  ║",  //
        "╠══════════════════════╣",  //
        "║ SU MO TU WD TH FR SA ║",  //
        "╟──────────────────────╢",  //
        "║                    1 ║",  // the 1st is a Saturday
        "║  2  3  4  5  6  7  8 ║",  //
        "║  9 10 11 12 13 14 15 ║",  //
        "║ 16 17 18 19 20 21 22 ║",  //
        "║ 23 24 25 26 27 28 29 ║",  //
        "║ 30 31                ║",  //
        "║                      ║",  //
        "╠══════════════════════╣",  //
        "║<+>Month<-> <+>Year<->║",  //
        "╚══════════════════════╝",  //
    };
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(sys.Text(Top + i, Left, 24), expected[i]) << "row " << Top + i;
    }
    EXPECT_EQ(sys.Text(Top + 15, Left, 24), std::string(24, '.'));
    EXPECT_EQ(sys.Attr(Top, Left), Frame);
    EXPECT_EQ(sys.Attr(Top + 4, Left + 10), Frame);
    EXPECT_EQ(sys.Attr(Top + 3, Left + 2), Text);
    EXPECT_EQ(sys.Attr(Top + 5, Left + 20), Highlight);  // the selected 1st
    EXPECT_EQ(sys.Attr(Top + 6, Left + 2), Text);
    EXPECT_EQ(sys.Attr(Top + 11, Left + 2), Mark);  // the note line
    EXPECT_EQ(sys.Attr(Top + 15, Left + 2), 8);     // shadow below the legend box
}

TEST_F(CalendarTest, WithoutAMouseTheWindowEndsBelowTheNoteLine) {
    sys.SetMouseButtons(0);
    ctx.MousePresent = 0;
    EXPECT_FALSE(Show());
    EXPECT_EQ(sys.Text(Top + 12, Left, 24), "╚══════════════════════╝");
    EXPECT_EQ(sys.Text(Top + 13, Left, 24), std::string(24, '.'));
    EXPECT_EQ(sys.Attr(Top + 13, Left + 2), 8);  // shadow band
    EXPECT_EQ(sys.Text(Top + 14, Left, 24), std::string(24, '.'));
    EXPECT_EQ(sys.Attr(Top + 14, Left + 2), 7);
}

TEST_F(CalendarTest, FebruaryLengths) {
    struct Case {
        int Year, LastDay;
    };
    for (const Case c : {Case{1900, 28}, Case{2000, 29}, Case{2004, 29}}) {
        SCOPED_TRACE(c.Year);
        ctx.Month = 2;
        ctx.Year = static_cast<int16_t>(c.Year);
        EXPECT_FALSE(Show());
        EXPECT_EQ(sys.Text(Top + 1, Left + 3, 18), "February      " + std::to_string(c.Year));
        EXPECT_EQ(DayAttr(c.LastDay), Text);
        EXPECT_EQ(DayAttr(c.LastDay + 1), -1);
    }
}

TEST_F(CalendarTest, KeysMoveTheSelection) {
    struct Case {
        DateParts From;
        std::vector<std::string> Keys;
        DateParts To;
    };
    const Case cases[] = {
        {{1, 31, 2000}, {"PgDn"}, {2, 29, 2000}},
        {{1, 31, 1999}, {"PgDn"}, {2, 28, 1999}},
        {{2, 28, 1999}, {"Down"}, {3, 7, 1999}},
        {{3, 3, 1999}, {"Up"}, {2, 24, 1999}},
        {{12, 31, 1999}, {"Right"}, {1, 1, 2000}},
        {{1, 1, 2000}, {"Left"}, {12, 31, 1999}},
        {{1, 15, 2000}, {"PgUp", "PgUp"}, {11, 15, 1999}},
        {{1, 31, 2000}, {"WheelDown"}, {2, 29, 2000}},  // the wheel pages as PgDn and PgUp do
        {{1, 15, 2000}, {"WheelUp", "WheelUp"}, {11, 15, 1999}},
        {{2, 29, 2000}, {"Ctrl-PgDn"}, {2, 28, 2001}},
        {{1, 1, 1}, {"Ctrl-PgUp"}, {1, 1, 1}},
        {{7, 4, 1950}, {"Home"}, {1, 1, 2000}},
        {{7, 4, 1950}, {"End"}, {12, 31, 2001}},           // the last year of the two-year table
        {{5, 5, 2000}, {"x", "F1", "Tab"}, {5, 5, 2000}},  // other keys do nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FormatDate(c.From) + " " + c.Keys.front());
        EXPECT_EQ(AfterKeys(c.From, c.Keys), c.To);
    }
}

TEST_F(CalendarTest, PagingRedrawsTheMonthAndYearOneKeepsItsHeader) {
    ctx.Month = 1;
    ctx.Day = 1;
    ctx.Year = 1;
    sys.Press("Ctrl-PgUp");
    EXPECT_FALSE(Show());
    EXPECT_EQ(sys.Text(Top + 1, Left + 1, 22), "  January       1     ");
    // January of year 1 starts on a Monday.
    EXPECT_EQ(sys.Text(Top + 5, Left + 1, 22), "     1  2  3  4  5  6 ");
    EXPECT_EQ(sys.Attr(Top + 5, Left + 5), Highlight);

    // From a month of six week rows to one of five: the old sixth row is cleared.
    ctx.Month = 12;
    ctx.Day = 31;
    ctx.Year = 2000;  // 31 December 2000 stands on the sixth row
    sys.Press("PgUp");
    EXPECT_FALSE(Show());
    EXPECT_EQ(sys.Text(Top + 1, Left + 3, 18), "November      2000");
    EXPECT_EQ(sys.Text(Top + 10, Left + 1, 22), std::string(22, ' '));
    EXPECT_EQ(DayAttr(30), Highlight);
}

TEST_F(CalendarTest, SpaceTogglesTheBlinkingMarkWithinTheMarkYears) {
    ctx.Month = 3;
    ctx.Day = 10;
    ctx.Year = 2001;
    sys.Press("Space");
    EXPECT_FALSE(Show());
    EXPECT_EQ(DayAttr(10), Highlight | 128);
    EXPECT_EQ(marks.Get(3, 10, 1), 1);

    sys.Press("Right");  // the mark stays on the day left behind
    EXPECT_FALSE(Show());
    EXPECT_EQ(DayAttr(10), Highlight | 128);
    EXPECT_EQ(DayAttr(11), Highlight);

    sys.Press("Left").Press("Space").Press("Esc");
    EXPECT_TRUE(Show());
    EXPECT_EQ(marks.Get(3, 10, 1), 0);

    // Outside the mark table's years Space steps one day on and marks nothing.
    ctx.Year = 2002;
    ctx.Day = 31;
    sys.Press("Space").Press("Esc");
    EXPECT_TRUE(Show());
    EXPECT_EQ((DateParts{ctx.Month, ctx.Day, ctx.Year}), (DateParts{4, 1, 2002}));
}

TEST_F(CalendarTest, NoteLineShowsTheSelectedDaysNote) {
    notes = {"Pay the rent", "Dentist at 3"};
    noteNumbers.Set(1, 2, 0, 2);
    sys.Press("Right");
    EXPECT_FALSE(Show());
    EXPECT_EQ(sys.Text(Top + 11, Left + 2, 21), "Dentist at 3         ");
    sys.Press("Right");
    EXPECT_FALSE(Show());
    EXPECT_EQ(sys.Text(Top + 11, Left + 2, 21), std::string(21, ' '));
}

TEST_F(CalendarTest, ClosingRestoresTheScreenUnderWindowAndShadowOnEitherSide) {
    ctx.Column = 40;
    for (int side : {0, 1}) {
        SCOPED_TRACE(side);
        ctx.ShadowSide = static_cast<int16_t>(side);
        const CellScreen::Cells before = sys.Screen().All();
        ctx.CalendarLimit = 5;
        sys.Press("PgDn").Press("Enter");
        EXPECT_TRUE(Show());
        EXPECT_TRUE(sys.Screen().All() == before);
        EXPECT_EQ(SavedBlockCount(), 0);
        EXPECT_EQ(ctx.KeyChar, 13);
        EXPECT_EQ(ctx.CalendarLimit, 0);
    }
}

TEST_F(CalendarTest, MouseSelectsDaysPagesWithTheLegendArrowsAndClosesOutside) {
    ctx.ClickOutsideExits = 1;
    sys.Click(Top + 7, Left + 9);  // the 11th (Tuesday of the third week)
    EXPECT_FALSE(Show());
    EXPECT_EQ(ctx.Day, 11);
    EXPECT_EQ(DayAttr(11), Highlight);
    EXPECT_EQ(DayAttr(1), Text);

    struct Case {
        int Column;
        DateParts To;
    };
    // Month forward, month back, year forward, year back; the 31st is cut to February's 29.
    const Case arrows[] = {{Left + 2, {2, 29, 2000}},
                           {Left + 10, {12, 31, 1999}},
                           {Left + 15, {1, 31, 2001}},
                           {Left + 22, {1, 31, 1999}},
                           {Left + 6, {1, 31, 2000}}};  // "Month": nothing
    for (const Case& c : arrows) {
        SCOPED_TRACE(c.Column);
        ctx.Month = 1;
        ctx.Day = 31;
        ctx.Year = 2000;
        sys.Click(Top + 13, c.Column).Press("Esc");
        EXPECT_TRUE(Show());
        EXPECT_EQ((DateParts{ctx.Month, ctx.Day, ctx.Year}), c.To);
    }

    // The right frame is still inside; a click beyond it closes and hands over the click.
    sys.Click(Top + 3, Left + 23).Click(Top + 3, Left + 24);
    EXPECT_TRUE(Show());
    EXPECT_EQ(ctx.KeyChar, Top + 3);
    EXPECT_EQ(ctx.KeyCode, Left + 24);
    EXPECT_EQ(ctx.LeftButton, 1);
}

TEST_F(CalendarTest, ClicksOutsideDoNothingUnlessTheyExitAndARightClickIsEsc) {
    ctx.ClickOutsideExits = 0;
    sys.Click(2, 2);
    EXPECT_FALSE(Show());

    sys.Click(2, 2, true);
    EXPECT_TRUE(Show());
    EXPECT_EQ(ctx.KeyChar, 27);
    EXPECT_EQ(ctx.KeyCode, 1);
    EXPECT_TRUE(sys.ScriptDone());  // the release was waited for
}

TEST_F(CalendarTest, CalendarLimitKeepsOrLeavesTheMarkYears) {
    // Positive: paging stops at the table's years.
    ctx.CalendarLimit = 1;
    EXPECT_EQ(AfterKeys({12, 31, 2001}, {"PgDn"}), (DateParts{1, 31, 2001}));
    ctx.CalendarLimit = 1;
    EXPECT_EQ(AfterKeys({3, 1, 2000}, {"Ctrl-PgUp"}), (DateParts{3, 1, 2000}));
    EXPECT_EQ(ctx.CalendarLimit, 0);

    // Negative: leaving the years returns at once with the date reached.
    ctx.CalendarLimit = -1;
    ctx.Month = 12;
    ctx.Day = 31;
    ctx.Year = 2001;
    sys.Press("Right");
    EXPECT_TRUE(Show());
    EXPECT_EQ((DateParts{ctx.Month, ctx.Day, ctx.Year}), (DateParts{1, 1, 2002}));
    EXPECT_EQ(ctx.CalendarLimit, 0);
    EXPECT_EQ(SavedBlockCount(), 0);

    // Negative with a year outside on entry: nothing is drawn.
    const CellScreen::Cells before = sys.Screen().All();
    ctx.CalendarLimit = -1;
    ctx.Year = 1999;
    EXPECT_TRUE(Show());
    EXPECT_TRUE(sys.Screen().All() == before);
    EXPECT_EQ(ctx.KeyCode, 0);
    EXPECT_EQ(ctx.CalendarLimit, 0);
}

TEST_F(CalendarTest, AnUnshowableDateFromTheCallerIsBroughtIntoRange) {
    ctx.Month = 14;
    ctx.Day = 0;
    ctx.Year = -5;
    sys.Press("Esc");
    EXPECT_TRUE(Show());
    EXPECT_EQ((DateParts{ctx.Month, ctx.Day, ctx.Year}), (DateParts{12, 1, 1}));
}

}  // namespace
}  // namespace zentavo
