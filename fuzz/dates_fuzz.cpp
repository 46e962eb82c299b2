// ParseDate, AddDays and DaysBetween on arbitrary texts and day counts: a result always
// parses back, and stepping there and back returns to the same day.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "format/dates.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    std::int16_t days = 0;
    std::memcpy(&days, data, sizeof days);
    const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);

    const std::optional<zentavo::DateParts> date = zentavo::ParseDate(text);
    const std::string later = zentavo::AddDays(text, days);
    if (!date) {
        if (!later.empty() || zentavo::DaysBetween(text, "01-01-2000") != 0)
            std::abort();
        return 0;
    }
    if (date->Month < 1 || date->Month > 12 || date->Day < 1 || date->Day > 31 ||
        date->Year > 9999) {
        std::abort();
    }
    if (later.empty())
        return 0;
    // Years 0-99 read back as two-digit years (1950-2049), so only later ones round-trip.
    if (later.substr(6, 2) == "00")
        return 0;
    const std::optional<zentavo::DateParts> parsed = zentavo::ParseDate(later);
    if (!parsed || zentavo::FormatDate(*parsed) != later)
        std::abort();
    if (zentavo::DaysBetween(text, later) != days)
        std::abort();
    // The canonical text of the same day (an out-of-range day runs into the next month).
    const std::string same = zentavo::AddDays(text, 0);
    if (zentavo::AddDays(later, -days) != same)
        std::abort();
    return 0;
}
