/*
 * Checks how the six-character period column of schedule lines is relabelled. NumberedLines builds
 * lines that start with a period number label and end with a fixed amount. RelabelPeriods rewrites
 * that column in place for a chosen day, month, year and frequency, and PeriodColumn cuts the
 * column back out for comparison. Further cases cover choices that leave lines untouched, month
 * labels crossing a century, and labels that stay six characters wide.
 */
#include "amortization/period_labels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zentavo {
namespace {

std::vector<std::string> NumberedLines(int count) {
    std::vector<std::string> lines;
    // The amount text is the same on every line, so a change past the first six characters would
    // show in the last check of the first test.
    for (int k = 1; k <= count; ++k) lines.push_back(PeriodNumberLabel(k) + "     $1.00");
    return lines;
}

std::vector<std::string> PeriodColumn(const std::vector<std::string>& lines) {
    std::vector<std::string> column;
    for (const std::string& line : lines) column.push_back(line.substr(0, 6));
    return column;
}

TEST(PeriodLabels, CalendarChoicesRelabelThePeriodColumn) {
    struct Case {
        const char* name;
        int day, month, year;
        const char* frequency;
        std::vector<std::string> column;
    };
    // From November 1999 the month labels count one month per line, and the two-digit year wraps
    // from 99 to 00; "Y" counts one year per line; day 1 restores the plain numbers.
    const Case cases[] = {
        {"day 15, monthly, from November 1999",
         15,
         11,
         1999,
         "M",
         {"Nov-99", "Dec-99", "Jan-00", "Feb-00"}},
        {"day 15, monthly, a year that ends in 0x",
         15,
         1,
         2005,
         "M",
         {"Jan-05", "Feb-05", "Mar-05", "Apr-05"}},
        {"day 15, yearly, from 1994", 15, 6, 1994, "Y", {" 1994 ", " 1995 ", " 1996 ", " 1997 "}},
        {"day 1 brings the numbers back",
         1,
         3,
         2001,
         "M",
         {"     1", "     2", "     3", "     4"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = NumberedLines(4);
        // Start from months so that day 1 has something to undo.
        RelabelPeriods(lines, 15, 7, 1990, "M");
        EXPECT_TRUE(RelabelPeriods(lines, c.day, c.month, c.year, c.frequency)) << c.name;
        EXPECT_EQ(PeriodColumn(lines), c.column) << c.name;
        EXPECT_EQ(lines[0].substr(6), "     $1.00") << c.name;  // the amounts stay
    }
}

TEST(PeriodLabels, OtherChoicesChangeNothing) {
    struct Case {
        int day;
        const char* frequency;
    };
    // Day 14, day 31 and an empty frequency each return false, and the lines must equal the copy
    // taken before.
    const Case cases[] = {{14, "M"}, {31, "Y"}, {15, ""}};
    for (const Case& c : cases) {
        std::vector<std::string> lines = NumberedLines(3);
        const std::vector<std::string> before = lines;
        EXPECT_FALSE(RelabelPeriods(lines, c.day, 5, 2020, c.frequency)) << c.day;
        EXPECT_EQ(lines, before) << c.day;
    }
}

TEST(PeriodLabels, MonthsRollOverTheCentury) {
    EXPECT_EQ(PeriodMonthLabel(13, 12, 2098), "Dec-99");
    EXPECT_EQ(PeriodMonthLabel(14, 12, 2098), "Jan-00");
    EXPECT_EQ(PeriodMonthLabel(1200, 1, 1994), "Dec-93");
}

TEST(PeriodLabels, LabelsStaySixCharactersWide) {
    // 10000 from 1994 is year 11993, one blank before it; a three-digit year gets one blank before
    // and two after.
    EXPECT_EQ(PeriodNumberLabel(32767), " 32767");
    EXPECT_EQ(PeriodYearLabel(10000, 1994), " 11993");
    EXPECT_EQ(PeriodYearLabel(1, 999), " 999  ");
}

}  // namespace
}  // namespace zentavo
