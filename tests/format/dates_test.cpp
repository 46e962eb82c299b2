/*
 * Tests the calendar arithmetic. ParseDate reads month-day-year text loosely, and dates convert to
 * and from Julian day numbers from FirstDayNumber to LastDayNumber. AddDays and DaysBetween both
 * work through those numbers. ParseDate does not check month length, so an impossible day such as
 * February 30 rolls forward once it passes through a day number. Failure shows as nullopt, an
 * empty string or a difference of zero.
 */
#include "format/dates.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zentavo {
namespace {

struct ParseCase {
    const char* text;
    std::optional<DateParts> date;
};

TEST(Dates, ParseDateReadsMonthDayYear) {
    // Years 0 to 49 become 20xx and 50 to 99 become 19xx, while three or more digits are taken as
    // written. Blanks anywhere are skipped and '-', '/' and '.' each separate. The day is checked
    // only against 1 to 31, so "02-30-1995" parses.
    const ParseCase cases[] = {
        {"12-25-1993", DateParts{12, 25, 1993}},
        {"12/25/1993", DateParts{12, 25, 1993}},
        {"12.25.93", DateParts{12, 25, 1993}},
        {"1-5-94", DateParts{1, 5, 1994}},
        {"1-5-49", DateParts{1, 5, 2049}},
        {"1-5-50", DateParts{1, 5, 1950}},
        {"1-5-0", DateParts{1, 5, 2000}},
        {"1-5-100", DateParts{1, 5, 100}},
        {" 1 2 - 2 5 - 1 9 9 3 ", DateParts{12, 25, 1993}},
        {"02-30-1995", DateParts{2, 30, 1995}},
        {"12-31-9999", DateParts{12, 31, 9999}},
        {"13-01-1994", std::nullopt},
        {"00-10-1994", std::nullopt},
        {"01-00-1994", std::nullopt},
        {"01-32-1994", std::nullopt},
        {"01-05", std::nullopt},
        {"01-05-1994x", std::nullopt},
        {"01-05-1994-", std::nullopt},
        {"01-05-", std::nullopt},
        {"-05-1994", std::nullopt},
        {"01-05-10000", std::nullopt},
        {"99999999999999999999-05-1994", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseDate(c.text), c.date) << '"' << c.text << '"';
    }
}

struct AddCase {
    const char* date;
    int days;
    const char* result;
};

TEST(Dates, AddDaysStepsAcrossMonthsAndLeapDays) {
    // Adding zero normalizes the date: February 1993 has 28 days, so "02-31-1993" comes out as
    // 03-03-1993. From 01-01-0100, minus 36465 days reaches March 1 of year 0, the first day
    // number, and one day more gives the empty string. So do past 12-31-9999 and an unparsable
    // date.
    const AddCase cases[] = {
        {"12-31-1999", 1, "01-01-2000"},
        {"03-01-1996", -1, "02-29-1996"},
        {"1-31-1996", 29, "02-29-1996"},
        {"03-01-1900", -1, "02-28-1900"},
        {"02-30-1995", 0, "03-02-1995"},
        {"02-31-1993", 0, "03-03-1993"},
        {"01-01-2000", 32767, "09-17-2089"},
        {"01-01-2000", -32768, "04-15-1910"},
        {"03-02-0100", 0, "03-02-0100"},
        {"12-31-9999", 0, "12-31-9999"},
        {"12-31-9999", 1, ""},
        {"01-01-0100", -36465, "03-01-0000"},
        {"01-01-0100", -36466, ""},
        {"13-01-1994", 1, ""},
        {"", 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AddDays(c.date, c.days), c.result) << c.date << " + " << c.days;
    }
}

TEST(Dates, DaysBetweenIsSecondMinusFirst) {
    // DaysBetween is the second date's day number minus the first's, and 0 when either date fails
    // to parse.
    EXPECT_EQ(DaysBetween("02-28-2000", "03-01-2000"), 2);
    EXPECT_EQ(DaysBetween("02-28-1900", "03-01-1900"), 1);
    EXPECT_EQ(DaysBetween("12-25-1993", "1-1-1994"), 7);
    EXPECT_EQ(DaysBetween("1-1-1994", "12-25-1993"), -7);
    EXPECT_EQ(DaysBetween("01-01-0100", "12-31-9999"), 3615899);
    EXPECT_EQ(DaysBetween("01-32-1994", "1-1-1994"), 0);
    EXPECT_EQ(DaysBetween("1-1-1994", ""), 0);
}

TEST(Dates, DayNumbersAreJulianDayNumbers) {
    // The range starts at March 1 of year 0, and year 0 counts as a leap year, so January 1 of
    // year 0 lies 31 + 29 = 60 days earlier.
    EXPECT_EQ(ToDayNumber(1, 1, 2000), 2451545);
    EXPECT_EQ(ToDayNumber(10, 15, 1582), 2299161);  // first day of the Gregorian calendar
    EXPECT_EQ(ToDayNumber(3, 1, 0), FirstDayNumber);
    EXPECT_EQ(ToDayNumber(1, 1, 0), FirstDayNumber - 60);
    EXPECT_EQ(ToDayNumber(12, 31, 9999), LastDayNumber);
    EXPECT_EQ(FromDayNumber(FirstDayNumber), (DateParts{3, 1, 0}));
    EXPECT_EQ(FromDayNumber(FirstDayNumber - 1), std::nullopt);
    EXPECT_EQ(FromDayNumber(LastDayNumber + 1), std::nullopt);
    EXPECT_EQ(FromDayNumber(-2147483647 - 1), std::nullopt);
    EXPECT_EQ(FromDayNumber(2147483647), std::nullopt);
    EXPECT_EQ(FormatDate(3, 5, 994), "03-05-0994");
}

// Walks every day of the count: each maps back to itself, and the dates step through the
// calendar one day at a time with the Gregorian month lengths.
TEST(Dates, EveryDayRoundTrips) {
    // Index 0 is padding so months index from 1; February's 28 becomes 29 in leap years below.
    const int monthDays[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    DateParts expected{3, 1, 0};
    for (std::int32_t n = FirstDayNumber; n <= LastDayNumber; ++n) {
        const std::optional<DateParts> date = FromDayNumber(n);
        ASSERT_EQ(date, expected) << n;
        ASSERT_EQ(ToDayNumber(*date), n);
        const int length =
            expected.Month == 2 && IsLeapYear(expected.Year) ? 29 : monthDays[expected.Month];
        if (++expected.Day > length) {
            expected.Day = 1;
            if (++expected.Month > 12) {
                expected.Month = 1;
                ++expected.Year;
            }
        }
    }
    // After LastDayNumber the expected date has stepped one day past December 31, 9999.
    EXPECT_EQ(expected, (DateParts{1, 1, 10000}));
}

TEST(Dates, LeapYearRule) {
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(1996));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(1995));
    // ExpandTwoDigitYear leaves anything above 99 unchanged.
    EXPECT_EQ(ExpandTwoDigitYear(49), 2049);
    EXPECT_EQ(ExpandTwoDigitYear(50), 1950);
    EXPECT_EQ(ExpandTwoDigitYear(100), 100);
}

}  // namespace
}  // namespace zentavo
