/*
 * Checks the calendar's date arithmetic: month lengths under the Gregorian leap rule, the weekday
 * of each month's first day, padded month names, stepping a date by day, week, month or year, and
 * clamping a caller's date into range. The widest test walks every month of years 1 to 9999 with
 * its own running day count and compares it against WeekdayOfFirst, MonthLength and ToDayNumber.
 * Step tests check that the day is cut to the target month's length and that the year holds at 1
 * and 9999, then that day and week steps equal plain day-number differences.
 */
#include "tools/calendar/calendar_month.h"

#include <gtest/gtest.h>

#include "format/dates.h"

namespace zentavo {
namespace {

TEST(CalendarMonth, MonthLengthsFollowTheGregorianLeapRule) {
    struct Case {
        int Month, Year, Days;
    };
    // The cases cover each branch of the leap rule: 2004 is divisible by 4, 1900 and 2100 by 100
    // but not 400, 1600 and 2000 by 400; the rest cover each 30- and 31-day month.
    const Case cases[] = {
        {2, 1900, 28}, {2, 2000, 29}, {2, 2004, 29}, {2, 1999, 28},  {2, 2100, 28},
        {2, 1600, 29}, {4, 2001, 30}, {6, 2001, 30}, {9, 2001, 30},  {11, 2001, 30},
        {1, 2001, 31}, {7, 2001, 31}, {8, 2001, 31}, {12, 2001, 31},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MonthLength(c.Month, c.Year), c.Days) << c.Month << "/" << c.Year;
    }
}

// Every month of years 1-9999 against a running day count from 1 January of year 1, a
// Monday, and each month's length against the day numbers of the date arithmetic.
TEST(CalendarMonth, WeekdayOfFirstAndLengthMatchAPlainDayCountForEveryMonth) {
    constexpr int Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    long long daysSinceStart = 0;
    int failures = 0;
    // Stops after five failing months so that a systematic error does not produce thousands of
    // reports.
    for (int year = 1; year <= 9999 && failures < 5; ++year) {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        for (int month = 1; month <= 12; ++month) {
            // Weekdays run from 1 for Sunday to 7 for Saturday: on 1 January of year 1 the count
            // is 0, giving (0 + 1) % 7 + 1 = 2, a Monday.
            const int expectedWeekday = static_cast<int>((daysSinceStart + 1) % 7) + 1;
            const int length = Days[month - 1] + (month == 2 && leap ? 1 : 0);
            const int nextMonth = month == 12 ? 1 : month + 1;
            const int nextYear = month == 12 ? year + 1 : year;
            // December is measured to 1 January of the next year, so the day numbering is also
            // checked across every year boundary.
            const int countedLength =
                ToDayNumber(nextMonth, 1, nextYear) - ToDayNumber(month, 1, year);
            if (WeekdayOfFirst(month, year) != expectedWeekday ||
                MonthLength(month, year) != length || countedLength != length) {
                ADD_FAILURE() << month << "/" << year << ": weekday " << WeekdayOfFirst(month, year)
                              << " expected " << expectedWeekday << ", length "
                              << MonthLength(month, year) << " expected " << length
                              << " (day count " << countedLength << ")";
                ++failures;
            }
            // Added only after the checks, because the count must stand at this month's first day
            // while the month is tested.
            daysSinceStart += length;
        }
    }
    EXPECT_EQ(WeekdayOfFirst(1, 2000), 7);  // a Saturday
}

// Nine is the length of "September", the longest name.
TEST(CalendarMonth, MonthNamesArePaddedToNineCharacters) {
    EXPECT_EQ(MonthName(1), "January  ");
    EXPECT_EQ(MonthName(5), "May      ");
    EXPECT_EQ(MonthName(9), "September");
    EXPECT_EQ(MonthName(12), "December ");
}

TEST(CalendarMonth, StepsCutTheDayAndKeepTheYearInRange) {
    using S = CalendarStep;
    struct Case {
        DateParts From;
        CalendarStep Step;
        DateParts To;
    };
    const Case cases[] = {
        {{1, 31, 2000}, S::NextMonth, {2, 29, 2000}},
        {{1, 31, 1999}, S::NextMonth, {2, 28, 1999}},
        {{12, 15, 1999}, S::NextMonth, {1, 15, 2000}},
        {{1, 15, 2000}, S::PreviousMonth, {12, 15, 1999}},
        {{3, 31, 2000}, S::PreviousMonth, {2, 29, 2000}},
        {{2, 29, 2000}, S::NextYear, {2, 28, 2001}},
        {{2, 29, 2000}, S::PreviousYear, {2, 28, 1999}},
        {{2, 28, 1999}, S::NextWeek, {3, 7, 1999}},
        {{3, 3, 1999}, S::PreviousWeek, {2, 24, 1999}},
        {{12, 31, 1999}, S::NextDay, {1, 1, 2000}},
        {{3, 1, 2000}, S::PreviousDay, {2, 29, 2000}},
        // The first and last years hold: a year below 1 becomes 1, above 9999 becomes 9999.
        {{1, 1, 1}, S::PreviousYear, {1, 1, 1}},
        {{1, 10, 1}, S::PreviousMonth, {12, 10, 1}},
        {{12, 31, 9999}, S::NextYear, {12, 31, 9999}},
        {{12, 10, 9999}, S::NextMonth, {1, 10, 9999}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StepDate(c.From, c.Step), c.To)
            << FormatDate(c.From) << " step " << static_cast<int>(c.Step);
    }
}

// Day and week steps are plain day counts wherever they stay inside the years 1-9999.
TEST(CalendarMonth, DayAndWeekStepsAgreeWithDayNumbers) {
    struct Move {
        CalendarStep Step;
        int Days;
    };
    const Move moves[] = {{CalendarStep::NextDay, 1},
                          {CalendarStep::PreviousDay, -1},
                          {CalendarStep::NextWeek, 7},
                          {CalendarStep::PreviousWeek, -7}};
    // From 8 January 1899 to 23 December 2101, a week step either way stays within 1899 to 2101
    // while crossing 1900, 2000 and 2100.
    for (int dayNumber = ToDayNumber(1, 8, 1899); dayNumber < ToDayNumber(12, 24, 2101);
         ++dayNumber) {
        const DateParts date = *FromDayNumber(dayNumber);
        for (const Move& move : moves) {
            const DateParts moved = StepDate(date, move.Step);
            // ASSERT stops at the first mismatch rather than reporting across the whole span.
            ASSERT_EQ(ToDayNumber(moved), dayNumber + move.Days)
                << FormatDate(date) << " step " << static_cast<int>(move.Step);
        }
    }
}

TEST(CalendarMonth, ClampDateMakesACallersDateShowable) {
    // Each field is forced into range, with the day checked against the clamped month: month 0 and
    // year 0 become 1, and day 40 becomes January's 31; below, month 13 becomes 12, day 0 becomes
    // 1, and year 12000 becomes 9999.
    EXPECT_EQ(ClampDate({0, 40, 0}), (DateParts{1, 31, 1}));
    EXPECT_EQ(ClampDate({2, 30, 1999}), (DateParts{2, 28, 1999}));
    EXPECT_EQ(ClampDate({13, 0, 12000}), (DateParts{12, 1, 9999}));
    EXPECT_EQ(ClampDate({6, 15, 1994}), (DateParts{6, 15, 1994}));
}

}  // namespace
}  // namespace zentavo
