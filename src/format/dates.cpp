#include "format/dates.h"

#include <cassert>
#include <cstddef>
#include <cstdint>

namespace zentavo {
namespace {

constexpr std::int32_t CountOrigin = 1721119;  // the day before 1 March of year 0
// Any part that grows past this is invalid whatever follows, so reading stops growing it.
constexpr int PartCap = 100000;

// Division rounding towards minus infinity; the same as truncation for non-negative values.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - (a % b < 0 ? 1 : 0);
}

// The day number arithmetic in 64 bits, so that any int parts are safe to pass in. Floor
// division keeps January and February of year 0 (shifted year -1) on the count; for every
// later date it is the same as the truncating division of the usual formula.
constexpr std::int64_t DayNumberOf(std::int64_t month, std::int64_t day, std::int64_t year) {
    if (month <= 2) {
        month += 12;
        year -= 1;
    }
    month -= 3;  // March is 0, February 11
    const std::int64_t century = FloorDiv(year, 100);
    const std::int64_t yearOfCentury = year - century * 100;
    return FloorDiv(153 * month + 2, 5) + day + FloorDiv(century * 146097, 4) +
           yearOfCentury * 1461 / 4 + CountOrigin;
}

static_assert(DayNumberOf(1, 1, 2000) == 2451545);
static_assert(DayNumberOf(3, 1, 0) == FirstDayNumber);
static_assert(DayNumberOf(2, 29, 0) == CountOrigin);
static_assert(DayNumberOf(12, 31, 9999) == LastDayNumber);

// One part of a date text: digits with blanks skipped, ended by the end of the text or by
// any other character, which is consumed as the separator.
struct DatePart {
    int Value = 0;
    bool HasDigits = false;
    bool EndedBySeparator = false;
};

DatePart ReadPart(std::string_view text, std::size_t& pos) {
    DatePart part;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == ' ') continue;
        if (c < '0' || c > '9') {
            part.EndedBySeparator = true;
            ++pos;
            break;
        }
        part.HasDigits = true;
        if (part.Value < PartCap) part.Value = part.Value * 10 + (c - '0');
    }
    return part;
}

}  // namespace

std::optional<DateParts> ParseDate(std::string_view text) {
    std::size_t pos = 0;
    const DatePart month = ReadPart(text, pos);
    if (!month.HasDigits || !month.EndedBySeparator || month.Value < 1 || month.Value > 12) {
        return std::nullopt;
    }
    const DatePart day = ReadPart(text, pos);
    if (!day.HasDigits || !day.EndedBySeparator || day.Value < 1 || day.Value > 31) {
        return std::nullopt;
    }
    // An empty year would otherwise read as 0 and pass for 2000.
    const DatePart year = ReadPart(text, pos);
    if (!year.HasDigits || year.EndedBySeparator) return std::nullopt;
    const int fullYear = ExpandTwoDigitYear(year.Value);
    if (fullYear > 9999) return std::nullopt;
    return DateParts{month.Value, day.Value, fullYear};
}

int ExpandTwoDigitYear(int year) {
    if (year >= 0 && year <= 49) return year + 2000;
    if (year >= 50 && year <= 99) return year + 1900;
    return year;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

std::int32_t ToDayNumber(int month, int day, int year) {
    return static_cast<std::int32_t>(DayNumberOf(month, day, year));
}

std::int32_t ToDayNumber(const DateParts& date) {
    return ToDayNumber(date.Month, date.Day, date.Year);
}

std::optional<DateParts> FromDayNumber(std::int32_t dayNumber) {
    // Day number CountOrigin itself would come out as 1 March of year 0 a second time, so the
    // count starts one day later.
    if (dayNumber < FirstDayNumber || dayNumber > LastDayNumber) return std::nullopt;
    const std::int32_t f = 4 * (dayNumber - CountOrigin) - 1;
    const std::int32_t century = f / 146097;
    const std::int32_t e = (f % 146097) | 3;
    const std::int32_t yearInCentury = e / 1461;
    const std::int32_t dayOfYear = (e % 1461) / 4 + 1;  // from 1 March
    const std::int32_t h = 5 * dayOfYear - 3;
    const std::int32_t monthIndex = h / 153;  // March is 0
    DateParts date;
    date.Day = (h % 153 + 5) / 5;
    date.Year = 100 * century + yearInCentury;
    if (monthIndex < 10) {
        date.Month = monthIndex + 3;
    } else {
        date.Month = monthIndex - 9;
        date.Year += 1;
    }
    return date;
}

std::string FormatDate(int month, int day, int year) {
    assert(month >= 0 && day >= 0 && year >= 0 && year <= 9999);
    const auto twoDigits = [](int value, std::string& text) {
        text += static_cast<char>('0' + value / 10 % 10);
        text += static_cast<char>('0' + value % 10);
    };
    std::string text;
    twoDigits(month, text);
    text += '-';
    twoDigits(day, text);
    text += '-';
    twoDigits(year / 100, text);
    twoDigits(year % 100, text);
    return text;
}

std::string FormatDate(const DateParts& date) {
    return FormatDate(date.Month, date.Day, date.Year);
}

std::string AddDays(std::string_view dateText, int days) {
    const std::optional<DateParts> date = ParseDate(dateText);
    if (!date) return {};
    const std::int64_t target = DayNumberOf(date->Month, date->Day, date->Year) + days;
    if (target < FirstDayNumber || target > LastDayNumber) return {};
    const std::optional<DateParts> result = FromDayNumber(static_cast<std::int32_t>(target));
    return result ? FormatDate(*result) : std::string();
}

std::int32_t DaysBetween(std::string_view first, std::string_view second) {
    const std::optional<DateParts> from = ParseDate(first);
    const std::optional<DateParts> to = ParseDate(second);
    if (!from || !to) return 0;
    return ToDayNumber(*to) - ToDayNumber(*from);
}

}  // namespace zentavo
