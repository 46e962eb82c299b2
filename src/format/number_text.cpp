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

    char scientific[64];
    const auto converted = std::to_chars(scientific, scientific + sizeof scientific, value,
                                         std::chars_format::scientific, precision - 1);

    // The scientific text is "[-]d.ddde±xx": collect the digits and the exponent.
    char digits[24];
    int significant = 0;
    const char* pos = scientific;
    const bool negative = *pos == '-';
    if (negative) ++pos;
    for (; *pos != 'e'; ++pos) {
        if (*pos != '.') digits[significant++] = *pos;
    }
    ++pos;
    if (*pos == '+') ++pos;
    int exponent = 0;
    std::from_chars(pos, converted.ptr, exponent);
    while (significant > 1 && digits[significant - 1] == '0') --significant;

    // Built in a fixed buffer: the longest text is the sign, 15 digits, a point and a
    // five-character exponent.
    char text[32];
    int length = 0;
    text[length++] = negative ? '-' : ' ';
    const auto put = [&text, &length](const char* from, int count) {
        for (int i = 0; i < count; ++i) text[length++] = from[i];
    };
    const auto zeros = [&text, &length](int count) {
        for (int i = 0; i < count; ++i) text[length++] = '0';
    };
    const bool wholeFits = exponent >= 0 && exponent < precision;
    const bool fractionFits = exponent < 0 && -exponent - 1 + significant <= precision;
    if (wholeFits) {
        const int wholeDigits = exponent + 1;
        if (significant <= wholeDigits) {
            put(digits, significant);
            zeros(wholeDigits - significant);
        } else {
            put(digits, wholeDigits);
            text[length++] = '.';
            put(digits + wholeDigits, significant - wholeDigits);
        }
    } else if (fractionFits) {
        text[length++] = '.';
        zeros(-exponent - 1);
        put(digits, significant);
    } else {
        text[length++] = digits[0];
        if (significant > 1) {
            text[length++] = '.';
            put(digits + 1, significant - 1);
        }
        text[length++] = exponentLetter;
        text[length++] = exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) text[length++] = '0';
        const auto written = std::to_chars(text + length, text + sizeof text, magnitude);
        length = static_cast<int>(written.ptr - text);
    }
    return std::string(text, static_cast<std::size_t>(length));
}

}  // namespace

std::string NumberText(double value) {
    return FormatReal(value, 15, 'D');
}

std::string NumberText(float value) {
    return FormatReal(value, 7, 'E');
}

}  // namespace zentavo
