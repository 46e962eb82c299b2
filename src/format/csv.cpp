/*
 * Writes tables as comma-separated text and turns screen amounts into plain numbers. CsvText joins
 * the rows that CsvRow builds, quoting only the fields that need it, while CsvNumber strips a
 * screen amount's symbols and CsvAmount writes a number text with two decimals through a picture.
 */
#include "format/csv.h"

#include "format/number_picture.h"
#include "format/text_lines.h"

namespace zentavo {
namespace {

bool NeedsQuotes(std::string_view field) {
    return field.find_first_of(",\"\r\n") != std::string_view::npos;
}

}  // namespace

std::string CsvRow(const std::vector<std::string>& fields) {
    std::string row;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            row += ',';
        const std::string& field = fields[i];
        if (!NeedsQuotes(field)) {
            row += field;
            continue;
        }
        row += '"';
        for (char ch : field) {
            // Each quote is doubled inside the quoted field: a"b becomes "a""b".
            if (ch == '"')
                row += '"';
            row += ch;
        }
        row += '"';
    }
    row += '\n';
    return row;
}

std::string CsvText(const std::vector<std::vector<std::string>>& rows) {
    std::string text;
    for (const std::vector<std::string>& row : rows) text += CsvRow(row);
    return text;
}

std::string CsvNumber(std::string_view screenText) {
    const std::string_view text = TrimBlanks(screenText);
    // Only an amount as a picture writes it is reduced: digits, "$", ",", ".", a sign and
    // blanks ('$ -5.50').
    bool hasDigit = false;
    // This pass only decides: a single other character, as in a period label, keeps the whole
    // trimmed text.
    for (char ch : text) {
        if (ch >= '0' && ch <= '9')
            hasDigit = true;
        else if (ch != '$' && ch != ',' && ch != '.' && ch != '-' && ch != '+' && ch != ' ')
            return std::string(text);
    }
    // Text of symbols alone, such as '-' or '$', is kept rather than reduced to a bare sign.
    if (!hasDigit)
        return std::string(text);
    std::string number;
    for (char ch : text) {
        // The sign and decimal point stay: '$ -5.50' gives '-5.50'.
        if (ch != '$' && ch != ',' && ch != ' ')
            number += ch;
    }
    return number;
}

std::string CsvAmount(std::string_view numberText) {
    return std::string(TrimBlanks(FormatPicture(numberText, "################.##")));
}

}  // namespace zentavo
