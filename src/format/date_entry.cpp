/*
 * Reads and writes the dates a user types. ReadTypedDate accepts year-month-day with dashes, or
 * month/day/year with dashes or slashes, and keeps a date only when it exists on the calendar;
 * FormatTypedDate writes the month/day/year form.
 */
#include "format/date_entry.h"

#include <cstdio>

#include "format/text_lines.h"

namespace zentavo {
namespace {

// Reads 1..maxDigits digits from the front of `text`; -1 when there are none or too many.
int TakeNumber(std::string_view& text, size_t minDigits, size_t maxDigits) {
    size_t n = 0;
    int value = 0;
    // All leading digits are read before their count is checked, so a five-digit year is refused
    // rather than split; on failure `text` is left as it was.
    while (n < text.size() && text[n] >= '0' && text[n] <= '9') {
        value = value * 10 + (text[n] - '0');
        ++n;
    }
    if (n < minDigits || n > maxDigits)
        return -1;
    text.remove_prefix(n);
    return value;
}

bool TakeSeparator(std::string_view& text, char separator) {
    if (text.empty() || text.front() != separator)
        return false;
    text.remove_prefix(1);
    return true;
}

bool Exists(const DateParts& date) {
    if (date.Month < 1 || date.Month > 12 || date.Day < 1 || date.Year < 1)
        return false;
    // A day past the month's end runs into the next month, which the round trip shows.
    const std::optional<DateParts> back = FromDayNumber(ToDayNumber(date));
    return back && *back == date;
}

}  // namespace

std::optional<DateParts> ReadTypedDate(std::string_view text) {
    text = TrimBlanks(text);
    DateParts date;
    std::string_view rest = text;
    // A dash in the fifth place marks the year-first form: '2025-03-15' has one, '03-15-2025' does
    // not.
    const bool iso = rest.size() > 4 && rest[4] == '-';
    if (iso) {
        date.Year = TakeNumber(rest, 4, 4);
        if (!TakeSeparator(rest, '-'))
            return std::nullopt;
        date.Month = TakeNumber(rest, 1, 2);
        if (!TakeSeparator(rest, '-'))
            return std::nullopt;
        date.Day = TakeNumber(rest, 1, 2);
    } else {
        date.Month = TakeNumber(rest, 1, 2);
        // The first separator fixes the second: '03/15-2025' is refused.
        const char separator = rest.empty() ? ' ' : rest.front();
        if ((separator != '-' && separator != '/') || !TakeSeparator(rest, separator))
            return std::nullopt;
        date.Day = TakeNumber(rest, 1, 2);
        if (!TakeSeparator(rest, separator))
            return std::nullopt;
        date.Year = TakeNumber(rest, 4, 4);
    }
    // A -1 from a failed number is refused by Exists, and text left after the year refuses the
    // entry too.
    if (!rest.empty() || !Exists(date))
        return std::nullopt;
    return date;
}

std::string FormatTypedDate(const DateParts& date) {
    char text[16];
    // Zero-padded, so 5 March 2025 gives '03/05/2025', which ReadTypedDate reads back.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.Month, date.Day, date.Year);
    return text;
}

}  // namespace zentavo
