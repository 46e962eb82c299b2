#pragma once

#include <string_view>

#include "format/dates.h"

namespace zentavo {

// The years the calendar can show; paging past either end stays on the end year.
inline constexpr int FirstCalendarYear = 1;
inline constexpr int LastCalendarYear = 9999;

// Days in a month of the Gregorian calendar (February 29 in leap years).
int MonthLength(int month, int year);

// Weekday of the month's first day: 1 = Sunday ... 7 = Saturday.
int WeekdayOfFirst(int month, int year);

// The month's name, blank-padded to 9 characters ("May      ").
std::string_view MonthName(int month);

// Where a day stands in the month grid: week row 0-5 below the weekday names and weekday
// column 0-6 (Sunday first).
struct DayPlace {
    int Week = 0;
    int Weekday = 0;
};
DayPlace PlaceOfDay(int day, int weekdayOfFirst);

// The moves of the calendar's paging and cursor keys.
enum class CalendarStep {
    NextMonth,
    PreviousMonth,
    NextYear,
    PreviousYear,
    NextDay,
    PreviousDay,
    NextWeek,
    PreviousWeek,
};

// The date one step away. After a change of month the day is cut to the new month's
// length; the year is kept within FirstCalendarYear..LastCalendarYear.
DateParts StepDate(const DateParts& date, CalendarStep step);

// A caller's date made showable: month 1-12, year within the calendar's years, day within
// the month.
DateParts ClampDate(const DateParts& date);

}  // namespace zentavo
