/*
 * Tests depreciation schedules two ways. First through the pure functions, which build the yearly
 * book values and amounts, their total, the list lines and the CSV, and check the inputs. Then
 * through the three calculator screens, where cost, salvage and life are typed in and the schedule
 * opens in a scrolling list. Screen cases go through RunCase, so each starts from a fresh
 * UiContext with the fake tools in place. The monochrome test sets the shared Ui() override and
 * restores it at the end.
 */
#include "calculators/depreciation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/calculator_cases.h"
#include "calculators/depreciation_schedule.h"
#include "ui/ui_context.h"

namespace zentavo {
namespace {

using testing::Blanks;
using testing::ScreenCase;
using Method = DepreciationMethod;

// Book value is the value at the start of each year, so year 1 always shows the full cost.
TEST(DepreciationSchedule, WorkedSchedulesAndTheirTotals) {
    struct Case {
        const char* Name;
        Method How;
        double Cost;
        double Salvage;
        int Life;
        std::vector<double> Book;
        std::vector<double> Amounts;
        double Total;
    };
    // Straight-line takes (1,000 − 100) / 3 = 300 a year. Double-declining takes 40% of book over
    // a 5-year life, giving 400, 240, 144, 86.40. The fifth year's 51.84 is cut to 129.60 − 100 =
    // 29.60. With salvage 0 the 51.84 stays and the total is 922.24. With salvage 500, year 2 is
    // cut to 600 − 500 = 100 and later book values read 0. Sum-of-the-years'-digits takes 5/15,
    // 4/15 and so on of 1,500.
    const Case cases[] = {
        {"straight-line",
         Method::StraightLine,
         1000,
         100,
         3,
         {1000, 700, 400},
         {300, 300, 300},
         900},
        {"double-declining, last year cut to reach the salvage value",
         Method::DoubleDecliningBalance,
         1000,
         100,
         5,
         {1000, 600, 360, 216, 129.6},
         {400, 240, 144, 86.4, 29.6},
         900},
        {"double-declining without salvage: no switch to straight-line",
         Method::DoubleDecliningBalance,
         1000,
         0,
         5,
         {1000, 600, 360, 216, 129.6},
         {400, 240, 144, 86.4, 51.84},
         922.24},
        {"double-declining ending early: later years stay 0",
         Method::DoubleDecliningBalance,
         1000,
         500,
         5,
         {1000, 600, 0, 0, 0},
         {400, 100, 0, 0, 0},
         500},
        {"sum-of-the-years'-digits",
         Method::SumOfTheYearsDigits,
         1500,
         0,
         5,
         {1500, 1000, 600, 300, 100},
         {500, 400, 300, 200, 100},
         1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto years = DepreciationSchedule(c.How, c.Cost, c.Salvage, c.Life);
        // The schedule always has one entry per year of life, even when depreciation ends early.
        ASSERT_EQ(years.size(), static_cast<size_t>(c.Life));
        for (size_t y = 0; y < years.size(); ++y) {
            EXPECT_NEAR(years[y].BookValue, c.Book[y], 1e-9) << "year " << y + 1;
            EXPECT_NEAR(years[y].Depreciation, c.Amounts[y], 1e-9) << "year " << y + 1;
        }
        EXPECT_NEAR(DepreciationTotal(years), c.Total, 1e-9);
    }
}

// The widest amounts the fields allow (a cost of ten digits, a salvage value of -999999)
// still leave a blank between the two amounts of a year line: 9,999,999,999 - (-999,999).
TEST(DepreciationSchedule, WidestAmountsStayApart) {
    // A single year depreciates 9,999,999,999 − (−999,999) = 10,000,999,998.
    const auto years = DepreciationSchedule(Method::StraightLine, 9999999999.0, -999999.0, 1);
    const std::vector<std::string> items = DepreciationListItems(years);
    ASSERT_GE(items.size(), 3u);
    // Item 0 is the heading and item 1 the blank line, so item 2 is year 1. Its amount has no
    // dollar sign, and a blank still separates it from the book value.
    EXPECT_EQ(items[2], "  1 $9,999,999,999.00 10,000,999,998.00");
}

TEST(DepreciationSchedule, CsvHoldsTheYearsWithoutRuleOrTotal) {
    // Double-declining balance, 1000 down to 100 over 5 years (the worked example): the fifth
    // year is cut to 29.60 so the total stays 900.
    const std::string csv =
        DepreciationCsv(DepreciationSchedule(Method::DoubleDecliningBalance, 1000, 100, 5));
    // Plain two-decimal numbers with no dollar signs or thousands separators, one line per year
    // after the header.
    EXPECT_EQ(csv,
              "Year,Book Value,Annual Deprec.\n"
              "1,1000.00,400.00\n"
              "2,600.00,240.00\n"
              "3,360.00,144.00\n"
              "4,216.00,86.40\n"
              "5,129.60,29.60\n");
}

TEST(DepreciationSchedule, InputsThatOpenNoSchedule) {
    // A life of 1 is enough for straight-line, but double-declining needs at least 3. Cost must be
    // above salvage, and a cost of 0 is refused even over a negative salvage.
    EXPECT_TRUE(DepreciationInputsValid(Method::StraightLine, 1000, 100, 1));
    EXPECT_TRUE(DepreciationInputsValid(Method::DoubleDecliningBalance, 1000, 100, 3));
    EXPECT_FALSE(DepreciationInputsValid(Method::DoubleDecliningBalance, 1000, 100, 2));
    EXPECT_FALSE(DepreciationInputsValid(Method::SumOfTheYearsDigits, 1000, 100, 0));
    EXPECT_FALSE(DepreciationInputsValid(Method::StraightLine, 100, 100, 3));
    EXPECT_FALSE(DepreciationInputsValid(Method::StraightLine, 0, -100, 3));
}

class DepreciationScreens : public testing::CalculatorScreenTest {
   protected:
    // List entry i shows on row 9 + i from column 11.
    static testing::Shown Entry(int i, std::string text) {
        // Entry 1 is row 10, the heading.
        return {9 + i, 11, std::move(text)};
    }
    // True when the screen ended rather than waiting for more input.
    bool Open(void (*screen)(UiContext&)) {
        return Run([&] { screen(ctx); });
    }
};

TEST_F(DepreciationScreens, SchedulesInTheirList) {
    const std::string heading = " Year       Book Value     Annual Deprec.";
    const std::string rule = "                           -------------- ";
    // Each list is heading, blank line, one line per year, rule, then total. For 5 years the total
    // lands on entry 9.
    const ScreenCase cases[] = {
        {"straight-line",
         StraightLineScreen,
         {"1000", "100", "3"},
         {Entry(1, heading), Entry(2, Blanks(41)),
          Entry(3, "  1         $1,000.00           $300.00"),
          Entry(4, "  2           $700.00           $300.00"),
          Entry(5, "  3           $400.00           $300.00"), Entry(6, rule),
          Entry(7, "Total Depreciation --->          $900.00")}},
        {"double-declining balance",
         DoubleDecliningBalanceScreen,
         {"1000", "100", "5"},
         {Entry(7, "  5           $129.60            $29.60"),
          Entry(9, "Total Depreciation --->          $900.00")}},
        {"double-declining balance ending early",
         DoubleDecliningBalanceScreen,
         {"1000", "500", "5"},
         {Entry(4, "  2           $600.00           $100.00"),
          Entry(5, "  3             $0.00             $0.00"),
          Entry(9, "Total Depreciation --->          $500.00")}},
        {"double-declining balance without salvage",
         DoubleDecliningBalanceScreen,
         {"1000", "0", "5"},
         {Entry(7, "  5           $129.60            $51.84"),
          Entry(9, "Total Depreciation --->          $922.24")}},
        {"sum-of-the-years'-digits",
         SumOfTheYearsDigitsScreen,
         {"1500", "0", "5"},
         {Entry(3, "  1         $1,500.00           $500.00"),
          Entry(7, "  5           $100.00           $100.00"),
          Entry(9, "Total Depreciation --->        $1,500.00")}},
    };
    for (const ScreenCase& c : cases) {
        RunCase(c);
    }
}

// Refused inputs open no list and return to the form with the cursor in field 1 (row 13, column
// 46). A typed life of 150 is shown as 0.
TEST_F(DepreciationScreens, InputsThatOpenNoScheduleGoBackToField1) {
    const ScreenCase cases[] = {
        {"double-declining balance over 2 years",
         DoubleDecliningBalanceScreen,
         {"1000", "100", "2"},
         {}},
        {"a life of 150 reads 0", StraightLineScreen, {"1000", "100", "150"}, {{15, 46, "0  "}}},
        {"cost not above salvage", SumOfTheYearsDigitsScreen, {"100", "100", "5"}, {}},
    };
    for (const ScreenCase& c : cases) {
        RunCase(c);
        // The window, not the list, and the cursor in field 1.
        EXPECT_EQ(sys.Text(13, 20, 24), "Original Cost of Asset :") << c.Name;
        EXPECT_EQ(sys.CursorRow(), 13) << c.Name;
        EXPECT_EQ(sys.CursorColumn(), 46) << c.Name;
    }
}

// Esc in the life field acts like Enter and opens the schedule. Year 1 is on row 12.
TEST_F(DepreciationScreens, EscInTheLifeFieldShowsTheScheduleAndTheValuesSurvive) {
    const auto typeInputs = [&] {
        sys.Type("1000").Press("Enter").Type("100").Press("Enter").Type("3").Press("Esc");
    };
    typeInputs();
    EXPECT_FALSE(Open(StraightLineScreen));
    EXPECT_EQ(sys.Text(12, 11, 39), "  1         $1,000.00           $300.00");
    // Enter keeps the list up; a second Esc closes it and brings the screen back.
    typeInputs();
    // Inside the list Enter does nothing, and Esc returns to the form with 1000, 100 and 3 still
    // in their fields and the cursor on field 1.
    sys.Press("Enter").Press("Esc");
    EXPECT_FALSE(Open(StraightLineScreen));
    EXPECT_EQ(sys.Text(10, 20, 26), "Straight-Line Depreciation");
    EXPECT_EQ(sys.Text(13, 46, 10), "1000      ");
    EXPECT_EQ(sys.Text(14, 46, 7), "100    ");
    EXPECT_EQ(sys.Text(15, 46, 3), "3  ");
    EXPECT_EQ(sys.CursorRow(), 13);
    // Esc in field 1 or 2 leaves the screen.
    typeInputs();
    // The first Esc closes the list and the second, in field 1, ends the screen.
    sys.Press("Esc").Press("Esc");
    EXPECT_TRUE(Open(StraightLineScreen));
    // Esc in field 2 ends the screen as well.
    sys.Type("1000").Press("Enter").Press("Esc");
    EXPECT_TRUE(Open(SumOfTheYearsDigitsScreen));
}

TEST_F(DepreciationScreens, InvalidInputsLetEscInTheLifeFieldLeave) {
    // With a life of 2 there is no schedule to show, so Esc ends the screen.
    sys.Type("1000").Press("Enter").Type("100").Press("Enter").Type("2").Press("Esc");
    EXPECT_TRUE(Open(DoubleDecliningBalanceScreen));
}

TEST_F(DepreciationScreens, TheListScrollsAndClosesOnAStatusLineClick) {
    // Twenty years at (1,000 − 0) / 20 = 50.00 each give 24 list entries.
    sys.Type("1000").Press("Enter").Type("0").Press("Enter").Type("20").Press("Enter");
    sys.Press("End");
    EXPECT_FALSE(Open(StraightLineScreen));
    // 24 entries, 13 in view: the end shows the last years, the rule and the total.
    EXPECT_EQ(sys.Text(18, 11, 39), " 20            $50.00            $50.00");
    EXPECT_EQ(sys.Text(20, 11, 40), "Total Depreciation --->        $1,000.00");
    // A click on row 25 closes the list and the form comes back.
    sys.Click(25, 5);
    EXPECT_FALSE(Open(StraightLineScreen));
    EXPECT_EQ(sys.Text(10, 20, 26), "Straight-Line Depreciation");
}

TEST_F(DepreciationScreens, OnlyTheDecliningBalanceTitleTakesMonochromeColours) {
    // MonoOverride is shared state and is reset before the test ends. Double-declining's title
    // gets attribute 15, while straight-line keeps 7.
    Ui().MonoOverride = true;
    EXPECT_FALSE(Open(DoubleDecliningBalanceScreen));
    EXPECT_EQ(sys.Attr(10, 15), 15);
    EXPECT_FALSE(Open(StraightLineScreen));
    EXPECT_EQ(sys.Attr(10, 20), 7);
    Ui().MonoOverride = false;
}

}  // namespace
}  // namespace zentavo
