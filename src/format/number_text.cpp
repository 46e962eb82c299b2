#include "format/number_text.h"

#include <charconv>
#include <cmath>
#include <cstddef>

namespace zentavo {
namespace {

// Writes `value` with `precision` significant digits. std::to_chars rounds the exact binary
// value correctly, so a single is rounded from the float itself, never from a widened copy.
template <typename Real>
std::string FormatReal(Real value, int precision, char exponentLetter) {
    if (!std::isfinite(value)) return {};
    if (value == Real(0)) return " 0";

    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, precision - 1);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));

    // The scientific text is "[-]d.ddde±xx": collect the digits and the exponent.
    std::string digits;
    std::size_t pos = 0;
    const bool negative = scientific[0] == '-';
    if (negative) ++pos;
    while (pos < scientific.size() && scientific[pos] != 'e') {
        if (scientific[pos] != '.') digits.push_back(scientific[pos]);
        ++pos;
    }
    int exponent = 0;
    const char* exponentStart = scientific.data() + pos + 1;
    if (*exponentStart == '+') ++exponentStart;
    std::from_chars(exponentStart, scientific.data() + scientific.size(), exponent);

    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int significant = static_cast<int>(digits.size());

    std::string text(1, negative ? '-' : ' ');
    const bool wholeFits = exponent >= 0 && exponent < precision;
    const bool fractionFits = exponent < 0 && -exponent - 1 + significant <= precision;
    if (wholeFits) {
        const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= wholeDigits) {
            text += digits;
            text.append(wholeDigits - digits.size(), '0');
        } else {
            text.append(digits, 0, wholeDigits);
            text += '.';
            text.append(digits, wholeDigits);
        }
    } else if (fractionFits) {
        text += '.';
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    } else {
        text += digits[0];
        if (digits.size() > 1) {
            text += '.';
            text.append(digits, 1);
        }
        text += exponentLetter;
        text += exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) text += '0';
        char exponentDigits[8];
        const auto written =
            std::to_chars(exponentDigits, exponentDigits + sizeof exponentDigits, magnitude);
        text.append(exponentDigits, written.ptr);
    }
    return text;
}

}  // namespace

std::string NumberText(double value) {
    return FormatReal(value, 15, 'D');
}

std::string NumberText(float value) {
    return FormatReal(value, 7, 'E');
}

}  // namespace zentavo
