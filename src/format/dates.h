#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zentavo {

// Dates on the proleptic Gregorian calendar, counted as Julian Day Numbers (1 January 2000
// is 2451545). The count starts on 1 March of year 0; texts are MM-DD-YYYY.
struct DateParts {
    int Month = 0;  // 1-12
    int Day = 0;    // 1-31, not checked against the month's length
    int Year = 0;   // 0-9999

    bool operator==(const DateParts&) const = default;
};

// Day numbers of the first and last dates the count can name: 03-01-0000 and 12-31-9999.
constexpr std::int32_t FirstDayNumber = 1721120;
constexpr std::int32_t LastDayNumber = 5373484;

// Reads "month sep day sep year" with any separator that is not a digit or blank ('12/25/1993',
// '12.25.93'); blanks are skipped anywhere. Month 1-12, day 1-31, year up to 9999 with the
// two-digit rule below; each part needs at least one digit and nothing but blanks may follow
// the year. Invalid texts give no value.
std::optional<DateParts> ParseDate(std::string_view text);

// The two-digit year rule: 0-49 are 2000-2049, 50-99 are 1950-1999, others stay as they are.
int ExpandTwoDigitYear(int year);

// Gregorian: divisible by 4 and not by 100, or divisible by 400.
bool IsLeapYear(int year);

// A day past the month's end runs on into the next month (02-31-1993 is 3 March 1993).
std::int32_t ToDayNumber(int month, int day, int year);
std::int32_t ToDayNumber(const DateParts& date);

// The date of a day number, or no value outside FirstDayNumber..LastDayNumber.
std::optional<DateParts> FromDayNumber(std::int32_t dayNumber);

// MM-DD-YYYY with leading zeros.
std::string FormatDate(int month, int day, int year);
std::string FormatDate(const DateParts& date);

// The date `days` later (earlier when negative) as MM-DD-YYYY; the empty text when the date
// text is invalid or the result falls outside FirstDayNumber..LastDayNumber.
std::string AddDays(std::string_view dateText, int days);

// The day number of `second` minus that of `first`; 0 when either text is invalid.
std::int32_t DaysBetween(std::string_view first, std::string_view second);

}  // namespace zentavo
