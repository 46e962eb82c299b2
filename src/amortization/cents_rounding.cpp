#include "amortization/cents_rounding.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "format/number_text.h"
#include "format/numeric_value.h"

namespace zentavo {
namespace {

// A number text taken apart: its sign, its significant digits, and how many of them stand
// before the decimal point once any exponent is applied (zero or less for a pure fraction).
struct DecimalDigits {
    bool Negative = false;
    std::string Digits;
    int PointPosition = 0;
};

DecimalDigits SplitNumberText(std::string_view text) {
    DecimalDigits number;
    int point = -1;
    int exponent = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '-') {
            number.Negative = true;
        } else if (c >= '0' && c <= '9') {
            number.Digits.push_back(c);
        } else if (c == '.') {
            point = static_cast<int>(number.Digits.size());
        } else if (c == 'E' || c == 'D') {
            std::size_t start = pos + 1;
            if (start < text.size() && text[start] == '+')
                ++start;
            std::from_chars(text.data() + start, text.data() + text.size(), exponent);
            break;
        }
    }
    if (point < 0)
        point = static_cast<int>(number.Digits.size());
    number.PointPosition = point + exponent;
    return number;
}

char DigitAt(const DecimalDigits& number, int index) {
    if (index < 0 || index >= static_cast<int>(number.Digits.size()))
        return '0';
    return number.Digits[static_cast<std::size_t>(index)];
}

// The digits up to the hundredths, with a "0" in front of a pure fraction; `decider` gets the
// thousandths digit, which decides the rounding.
std::string CentsDigits(const DecimalDigits& number, char& decider) {
    const int whole = number.PointPosition;
    std::string cents;
    if (whole <= 0)
        cents.push_back('0');
    for (int index = 0; index < whole; ++index) cents.push_back(DigitAt(number, index));
    cents.push_back(DigitAt(number, whole));
    cents.push_back(DigitAt(number, whole + 1));
    decider = DigitAt(number, whole + 2);
    return cents;
}

// Adds one to the last digit, carrying through nines; a carry out of the first digit adds a
// new leading "1".
void IncrementDigits(std::string& digits) {
    for (std::size_t pos = digits.size(); pos > 0; --pos) {
        char& digit = digits[pos - 1];
        if (digit != '9') {
            ++digit;
            return;
        }
        digit = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

float RoundToCents(float value) {
    if (!std::isfinite(value))
        return value;
    const DecimalDigits number = SplitNumberText(NumberText(value));
    char decider = '0';
    std::string cents = CentsDigits(number, decider);
    if (decider >= '5')
        IncrementDigits(cents);

    std::string text;
    text.reserve(cents.size() + 2);
    if (number.Negative)
        text.push_back('-');
    text.append(cents, 0, cents.size() - 2);
    text.push_back('.');
    text.append(cents, cents.size() - 2, 2);
    return static_cast<float>(NumericValue(text));
}

}  // namespace zentavo
