#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zentavo {

// Comma-separated values as spreadsheets read them: fields holding a comma, a double quote
// or a line break are quoted, with quotes doubled; each row ends with a line feed.
std::string CsvRow(const std::vector<std::string>& fields);
std::string CsvText(const std::vector<std::vector<std::string>>& rows);

// A schedule amount as its screen text shows it, reduced to a plain number: the "$", the
// thousands commas and the blanks dropped (' $1,234.50' gives '1234.50'). Any other text,
// such as a period label, only loses its surrounding blanks.
std::string CsvNumber(std::string_view screenText);

// A number text (as NumberText writes it) as a plain amount with two decimals, rounded as
// the schedule pictures round it: on its text, halves away from zero ('1234.5' -> '1234.50').
std::string CsvAmount(std::string_view numberText);

}  // namespace zentavo
