/*
 * Date arithmetic for the month calendar: month lengths, the weekday a month starts on,
 * blank-padded month names, where a day sits in the grid, and one-step moves of a date. StepDate
 * relies on WithMonth to carry a month change into the year, keep the year in range and cut the
 * day to the new month. WeekdayOfFirst and PlaceOfDay together put a day into its grid cell. No
 * state is kept between calls.
 */
#include "tools/calendar/calendar_month.h"

#include <algorithm>

namespace zentavo {

namespace {

// Twelve fields of exactly 9 characters each, so MonthName can slice at 9 * (month - 1).
constexpr std::string_view MonthNames =
    "January  February March    April    May      June     July     August   "
    "SeptemberOctober  November December ";

// For each month, the days by which the months before it exceed 28 days each.
constexpr int LongMonthDays[12] = {0, 3, 3, 6, 8, 11, 13, 16, 19, 21, 24, 26};

// Only a step of one month past either end is carried into the year: 13 becomes January of the
// next year, and 0 becomes December of the previous one.
DateParts WithMonth(int month, int year, int day) {
    if (month > 12) {
        month = 1;
        ++year;
    } else if (month < 1) {
        month = 12;
        --year;
    }
    year = std::clamp(year, FirstCalendarYear, LastCalendarYear);
    return DateParts{month, std::min(day, MonthLength(month, year)), year};
}

}  // namespace

int MonthLength(int month, int year) {
    switch (month) {
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 2:
            return IsLeapYear(year) ? 29 : 28;
        default:
            return 31;
    }
}

int WeekdayOfFirst(int month, int year) {
    // A day count from a fixed Sunday-aligned origin, with each month counted as 28 days
    // plus its surplus, so only the count modulo 7 matters.
    const int y = year;
    int s = 365 * y - (y - 1) / 100 + (y - 1) / 4 + (y - 1) / 400 + 2;
    if (IsLeapYear(y) && month > 2) {
        ++s;
    }
    s += 28 * month + LongMonthDays[month - 1];
    // Maps s % 7 from 0..6 onto 1..7: 0 gives 6, and 3 gives 9 - 7 = 2. For January 2024, s is
    // 739280 and s % 7 is 3, so the month starts on day 2, Monday.
    int w = s % 7 + 6;
    if (w > 7) {
        w -= 7;
    }
    return w;
}

std::string_view MonthName(int month) {
    return MonthNames.substr(static_cast<size_t>(9 * (month - 1)), 9);
}

DayPlace PlaceOfDay(int day, int weekdayOfFirst) {
    // With the first on a Monday (2), day 1 lands in slot 1 (week 0, Monday) and day 7 lands in
    // slot 7 (week 1, Sunday).
    const int slot = weekdayOfFirst + day - 2;
    return DayPlace{slot / 7, slot % 7};
}

DateParts StepDate(const DateParts& date, CalendarStep step) {
    const int length = MonthLength(date.Month, date.Year);
    switch (step) {
        case CalendarStep::NextMonth:
            return WithMonth(date.Month + 1, date.Year, date.Day);
        case CalendarStep::PreviousMonth:
            return WithMonth(date.Month - 1, date.Year, date.Day);
        case CalendarStep::NextYear:
            return WithMonth(date.Month, date.Year + 1, date.Day);
        case CalendarStep::PreviousYear:
            return WithMonth(date.Month, date.Year - 1, date.Day);
        case CalendarStep::NextDay:
            if (date.Day < length) {
                return DateParts{date.Month, date.Day + 1, date.Year};
            }
            return WithMonth(date.Month + 1, date.Year, 1);
        case CalendarStep::PreviousDay:
            if (date.Day > 1) {
                return DateParts{date.Month, date.Day - 1, date.Year};
            }
            return WithMonth(date.Month - 1, date.Year, 31);
        case CalendarStep::NextWeek:
            if (date.Day + 7 <= length) {
                return DateParts{date.Month, date.Day + 7, date.Year};
            }
            return WithMonth(date.Month + 1, date.Year, date.Day + 7 - length);
        case CalendarStep::PreviousWeek: {
            if (date.Day > 7) {
                return DateParts{date.Month, date.Day - 7, date.Year};
            }
            // Day 31 is cut to the previous month's length, so March 3, 2023 gives February 28 + 3
            // - 7 = 24.
            const DateParts before = WithMonth(date.Month - 1, date.Year, 31);
            return DateParts{before.Month, before.Day + date.Day - 7, before.Year};
        }
    }
    return date;
}

DateParts ClampDate(const DateParts& date) {
    const int month = std::clamp(date.Month, 1, 12);
    const int year = std::clamp(date.Year, FirstCalendarYear, LastCalendarYear);
    return DateParts{month, std::clamp(date.Day, 1, MonthLength(month, year)), year};
}

}  // namespace zentavo
