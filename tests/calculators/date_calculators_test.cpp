#include "calculators/date_calculators.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/calculator_cases.h"
#include "tools/calendar/calendar_popup.h"
#include "ui/main_screen.h"
#include "ui/popups.h"

namespace zentavo {
namespace {

TEST(PickedDateText, WithoutLeadingZeros) {
    EXPECT_EQ(PickedDateText(3, 5, 1994), "3-5-1994");
    EXPECT_EQ(PickedDateText(12, 25, 1993), "12-25-1993");
}

// The real calendar, so dates are picked with its keys; the calculator and notepad fakes
// stay.
class DateScreens : public testing::CalculatorScreenTest {
   protected:
    void SetUp() override {
        CalculatorScreenTest::SetUp();
        Popups().Calendar = CalendarPopup;
    }
    // The calendar's window starts at row 9, column 27: month name and year on row 10.
    std::string CalendarHeading() const {
        return sys.Text(10, 30, 19);
    }
};

TEST_F(DateScreens, OffsetsFromAPickedStartDate) {
    struct Case {
        const char* Name;
        CalendarDate Today;  // the first calendar opens on it; Enter picks it
        std::string Offset;
        bool Ends;  // the screen ends instead of showing a date
        int Month, Day, Year;
    };
    const Case cases[] = {
        {"29 days into a leap February", {1, 31, 1996}, "29", false, 2, 29, 1996},
        {"one day back over a leap day", {3, 1, 1996}, "-1", false, 2, 29, 1996},
        {"the largest offset", {1, 31, 1996}, "32000", false, 9, 11, 2083},
        {"the largest offset back", {1, 31, 1996}, "-32000", false, 6, 21, 1908},
        {"no offset ends the screen", {1, 31, 1996}, "", true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ctx = UiContext{};
        ClearBand(ctx, 8);  // as the main menu leaves it
        sys.SetToday(c.Today);
        sys.Press("Enter").Type(c.Offset).Press("Enter");
        EXPECT_EQ(Run([&] { DateCalculations(ctx); }), c.Ends);
        EXPECT_EQ(sys.Text(11, 5, 10), "Start Date");
        const std::string start = PickedDateText(c.Today.Month, c.Today.Day, c.Today.Year) + " ";
        EXPECT_EQ(sys.Text(12, 5, static_cast<int>(start.size())), start);
        if (!c.Ends) {
            EXPECT_EQ(ctx.Month, c.Month);
            EXPECT_EQ(ctx.Day, c.Day);
            EXPECT_EQ(ctx.Year, c.Year);
            EXPECT_EQ(ctx.BaseYear, c.Year);
            // Shown without the key help the first calendar had.
            EXPECT_EQ(sys.Text(16, 4, 21), "                     ");
        }
    }
}

// These once ended the screen and lost the start date.
TEST_F(DateScreens, RefusedOffsetsKeepTheScreenAndSayWhatIsAccepted) {
    struct Case {
        const char* offset;
        const char* reason;
    };
    const Case cases[] = {
        {"0", "Enter -32000 to 32000, not 0"},
        {"32001", "Enter -32000 to 32000, not 0"},
        {"-32001", "Enter -32000 to 32000, not 0"},
        {"0.4", "Enter -32000 to 32000, not 0"},  // rounds to 0
        // Before 1 March of year 0 there is no date to show.
        {"-32000", "No calendar date that far off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        const std::string offset = c.offset;
        std::string reason = c.reason;
        reason.resize(29, ' ');
        ctx = UiContext{};
        sys.Sounds.clear();
        // Picked as the start: 32000 days before 2-1-1 is before year 0.
        sys.SetToday(offset == "-32000" ? CalendarDate{2, 1, 1} : CalendarDate{1, 31, 1996});
        sys.Press("Enter").Type(offset).Press("Enter");
        EXPECT_FALSE(Run([&] { DateCalculations(ctx); }));
        EXPECT_EQ(sys.Sounds, (std::vector<std::vector<Note>>{{{884, 1}, {702, 1}}}));
        EXPECT_EQ(sys.Text(18, 40, 29), reason);
        EXPECT_EQ(sys.Text(14, 43, 23), "Days to Add or Subtract");
        EXPECT_EQ(sys.Text(15, 53, static_cast<int>(offset.size())), offset);
    }
    // The start date stays: 29 typed over the refused 0 goes on from 1-31-1996.
    ctx = UiContext{};
    sys.SetToday({1, 31, 1996});
    sys.Press("Enter").Type("0").Press("Enter").Type("29").Press("Enter");
    EXPECT_FALSE(Run([&] { DateCalculations(ctx); }));
    EXPECT_EQ(sys.Text(12, 5, 10), "1-31-1996 ");
    EXPECT_EQ(ctx.Month, 2);
    EXPECT_EQ(ctx.Day, 29);
    EXPECT_EQ(ctx.Year, 1996);
}

TEST_F(DateScreens, TheResultShowsOnTheCalendarAndANewRoundFollows) {
    sys.SetToday({1, 31, 1996});
    sys.Press("Enter").Type("29").Press("Enter");
    EXPECT_FALSE(Run([&] { DateCalculations(ctx); }));
    EXPECT_EQ(CalendarHeading(), "February      1996 ");
    // Closing it asks again, with the field empty; Esc there ends the screen.
    sys.Press("Enter").Type("29").Press("Enter").Press("Esc");
    EXPECT_FALSE(Run([&] { DateCalculations(ctx); }));
    EXPECT_EQ(sys.Text(14, 43, 23), "Days to Add or Subtract");
    EXPECT_EQ(sys.Text(15, 53, 6), "░░░░░░");
    sys.Press("Enter").Type("29").Press("Enter").Press("Esc").Press("Esc");
    EXPECT_TRUE(Run([&] { DateCalculations(ctx); }));
}

TEST_F(DateScreens, HotKeysKeepTheTypedOffset) {
    sys.SetToday({1, 31, 1996});
    sys.Press("Enter").Type("29").Press("F1").Press("F3").Press("F2").Press("Enter");
    EXPECT_FALSE(Run([&] { DateCalculations(ctx); }));
    EXPECT_EQ(testing::toolCalls.Calculator, 1);
    EXPECT_EQ(testing::toolCalls.Notepad, 1);
    // F2 is not one of this field's keys: the day count goes on to the calendar.
    EXPECT_EQ(ctx.Month, 2);
    EXPECT_EQ(ctx.Day, 29);
}

TEST_F(DateScreens, DaysBetweenTwoDatesBothWays) {
    struct Case {
        const char* Name;
        CalendarDate Today;
        std::vector<std::string> Keys;  // on the second calendar, before Enter
        std::string Start, End, Count;
    };
    const Case cases[] = {
        {"forward over the new year",
         {12, 25, 1993},
         {"Right", "Right", "Right", "Right", "Right", "Right", "Right"},
         "12-25-1993",
         "1-1-1994",
         " 7"},
        {"backward",
         {1, 1, 1994},
         {"Left", "Left", "Left", "Left", "Left", "Left", "Left"},
         "1-1-1994",
         "12-25-1993",
         "-7"},
        {"the same day", {1, 1, 1994}, {}, "1-1-1994", "1-1-1994", " 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearBand(ctx, 8);  // as the main menu leaves it
        sys.SetToday(c.Today);
        sys.Press("Enter");
        for (const std::string& key : c.Keys) {
            sys.Press(key);
        }
        sys.Press("Enter");
        EXPECT_FALSE(Run([&] { DaysBetweenDates(ctx); }));
        EXPECT_EQ(sys.Text(11, 5, 10), "Start Date");
        EXPECT_EQ(sys.Text(11, 65, 11), "Ending Date");
        EXPECT_EQ(sys.Text(12, 5, 10), (c.Start + "          ").substr(0, 10));
        EXPECT_EQ(sys.Text(12, 66, static_cast<int>(c.End.size())), c.End);
        EXPECT_EQ(sys.Text(12, 30, 20), "Total Number of Days");
        EXPECT_EQ(sys.Text(13, 39, 3), c.Count + " ");
        EXPECT_EQ(sys.Attr(13, 39), 113);
        // Any key then ends the screen.
        sys.Press("Enter");
        for (const std::string& key : c.Keys) {
            sys.Press(key);
        }
        sys.Press("Enter").Press("x");
        EXPECT_TRUE(Run([&] { DaysBetweenDates(ctx); }));
    }
}

TEST_F(DateScreens, EscOnTheFirstCalendarEndsAtOnce) {
    sys.Press("Esc");
    EXPECT_TRUE(Run([&] { DateCalculations(ctx); }));
    sys.Press("Esc");
    EXPECT_TRUE(Run([&] { DaysBetweenDates(ctx); }));
    EXPECT_EQ(sys.Text(12, 30, 20), "                    ");
    // Esc on the second calendar of Days Between ends it too.
    sys.Press("Enter").Press("Esc");
    EXPECT_TRUE(Run([&] { DaysBetweenDates(ctx); }));
}

}  // namespace
}  // namespace zentavo
