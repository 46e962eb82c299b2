#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "format/dates.h"

namespace zentavo {

// A date typed into a field, as MM/DD/YYYY or YYYY-MM-DD (month and day of one or two
// digits, the year of four), or MM-DD-YYYY as a date picked on the calendar is written, with
// blanks around it ignored. Unlike ParseDate the date must exist: 02/29/2023 and 2024-04-31
// give no value, and so does any other form.
std::optional<DateParts> ReadTypedDate(std::string_view text);

// MM/DD/YYYY with leading zeros, the form a date picked on the calendar is written in.
std::string FormatTypedDate(const DateParts& date);

}  // namespace zentavo
