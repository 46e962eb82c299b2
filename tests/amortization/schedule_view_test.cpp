/*
 * Tests the amortization schedule list through the shared fixture. Each test types the five
 * inputs, queues keys or mouse clicks on the fake system, runs the screen and reads back the list
 * text, highlight or attributes. Every run here expects RunScreen to return false. Two fields
 * carry over between runs: the fixture's calculator and notepad counters, and the calendar's
 * today. F2 relabelling goes through the calendar, which opens on that today.
 */
#include "amortization/schedule_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "amortization/amortization_fixture.h"

namespace zentavo {
namespace {

using ScheduleViewTest = testing::AmortizationTest;

TEST_F(ScheduleViewTest, SavingsPlanBlanksThePrincipalColumns) {
    // The negative fifth input makes a savings plan. In period 1 (row 11) the principal columns
    // stay blank, and interest is 1,000 × 6% / 12 = 5.00, so the balance is 1,000 + 100 + 5.00 =
    // 1,105.00.
    TypeInputs("1000", "6", "24", "M", "-100");
    EXPECT_FALSE(RunScreen());
    EXPECT_EQ(ListLine(11),
              "     1                   $5.00                         $5.00      $1,105.00");
}

TEST_F(ScheduleViewTest, ListKeepsItsHighlightAcrossActions) {
    TypeInputs("10000", "12", "30", "M", "");
    // Two Downs from period 1 leave period 3 highlighted.
    sys.Press("Down").Press("Down");
    EXPECT_FALSE(RunScreen());
    EXPECT_EQ(HighlightedPeriod(), "     3");
    TypeInputs("10000", "12", "30", "M", "");
    // F1, Enter and F3 in turn must not move the highlight. The calculator and notepad each count
    // exactly one call.
    sys.Press("Down").Press("Down").Press("F1").Press("Enter").Press("F3");
    EXPECT_FALSE(RunScreen());
    EXPECT_EQ(calculatorCalls, 1);
    EXPECT_EQ(notepadCalls, 1);
    EXPECT_EQ(HighlightedPeriod(), "     3");
    TypeInputs("10000", "12", "30", "M", "");
    // End jumps to the last period, which is 30 for a 30-period term.
    sys.Press("End");
    EXPECT_FALSE(RunScreen());
    EXPECT_EQ(HighlightedPeriod(), "    30");
}

TEST_F(ScheduleViewTest, StatusLineClicksActAsTheirKeys) {
    // Clicks are only queued with mouse buttons set.
    sys.SetMouseButtons(2);
    TypeInputs("10000", "12", "12", "M", "");
    // Above the list a click only shows the list again; on row 25 each label is its key.
    sys.Click(5, 5).Click(25, 1).Click(25, 40).Click(25, 62);
    EXPECT_FALSE(RunScreen());
    EXPECT_EQ(calculatorCalls, 1);
    EXPECT_EQ(notepadCalls, 1);
    // One of the status-line clicks printed. Printed is cleared so the next run starts empty.
    EXPECT_FALSE(sys.Printed[1].empty());
    sys.Printed.clear();
    TypeInputs("10000", "12", "12", "M", "");
    // The label at the right end of row 25 opens the save-copy prompt on row 14.
    sys.Click(25, 80);
    EXPECT_FALSE(RunScreen());
    EXPECT_EQ(sys.Text(14, 10, 15), "[Save Copy As:]");
}

// Labels are compared six cells at column 3 on rows 11 to 13, and Rest is the text from column 9
// on row 12.
struct RelabelCase {
    const char* Name;
    const char* Frequency;
    std::vector<const char*> CalendarKeys;  // today is 12-12-2026
    std::vector<const char*> Labels;        // periods 1, 2, 3 afterwards
    const char* Rest;                       // the amounts of period 2 that follow
};

// Three Rights from today, 12-12-2026, land on day 15. A yearly plan labels the periods by year
// from 2026. With PgUp first, a monthly plan starts at Nov-26. Esc, or Enter on today without
// moving, keeps the numbers.
TEST_F(ScheduleViewTest, F2RelabelsThePeriods) {
    const RelabelCase cases[] = {
        {"yearly, day 15",
         "Y",
         {"Right", "Right", "Right", "Enter"},
         {" 2026 ", " 2027 ", " 2028 "},
         "     $464.09   $1,150.28"},
        {"monthly, day 15 of November",
         "M",
         {"PgUp", "Right", "Right", "Right", "Enter"},
         {"Nov-26", "Dec-26", "Jan-27"},
         "     $796.37      $92.12"},
        {"closed with Esc",
         "M",
         {"Right", "Right", "Right", "Esc"},
         {"     1", "     2", "     3"},
         "     $796.37      $92.12"},
        {"another day", "M", {"Enter"}, {"     1", "     2", "     3"}, "     $796.37      $92.12"},
    };
    for (const RelabelCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TypeInputs("10000", "12", "12", c.Frequency, "");
        sys.Press("F2");
        for (const char* key : c.CalendarKeys) sys.Press(key);
        EXPECT_FALSE(RunScreen());
        for (int k = 0; k < 3; ++k) {
            // Periods 1 to 3 sit on rows 11 to 13. The streamed k + 1 names the failing period.
            EXPECT_EQ(sys.Text(11 + k, 3, 6), c.Labels[static_cast<size_t>(k)]) << k + 1;
        }
        EXPECT_EQ(sys.Text(12, 9, 24), c.Rest);  // the rest of the line stays
    }
}

// A second F2 over relabelled periods shows a hint and a Number Format choice, with attribute 120
// at row 10. Picking with Home then Enter brings back the numbers 1 to 12 on rows 11 to 22.
TEST_F(ScheduleViewTest, F2HintsAndDayOneBringsTheNumbersBack) {
    TypeInputs("10000", "12", "12", "Y", "");
    sys.Press("F2").Press("Right").Press("Right").Press("Right").Press("Enter").Press("F2");
    EXPECT_FALSE(RunScreen());
    EXPECT_EQ(sys.Text(12, 5, 18), "Change Periods to ");
    EXPECT_EQ(sys.Text(13, 60, 13), "Number Format");
    EXPECT_EQ(sys.Attr(10, 5), 120);
    TypeInputs("10000", "12", "12", "Y", "");
    sys.Press("F2").Press("Right").Press("Right").Press("Right").Press("Enter");
    sys.Press("F2").Press("Home").Press("Enter");
    EXPECT_FALSE(RunScreen());
    EXPECT_EQ(sys.Text(11, 3, 6), "     1");
    EXPECT_EQ(sys.Text(22, 3, 6), "    12");
}

TEST_F(ScheduleViewTest, AClickClosingTheCalendarIsNotEnter) {
    // Row 13 is the character code of Enter; a click there outside the calendar must not
    // relabel the periods.
    sys.SetMouseButtons(2);
    TypeInputs("10000", "12", "12", "Y", "");
    // The click lands at row 13, column 5, outside the calendar.
    sys.Press("F2").Press("Right").Press("Right").Press("Right").Click(13, 5);
    EXPECT_FALSE(RunScreen());
    EXPECT_EQ(sys.Text(11, 3, 6), "     1");
}

}  // namespace
}  // namespace zentavo
