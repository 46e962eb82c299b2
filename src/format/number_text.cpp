#include "format/number_text.h"

#include <charconv>
#include <cmath>
#include <cstddef>

namespace zentavo {
namespace {

// A finite, nonzero value rounded to some significant digits: sign, digits (trailing zeros
// dropped, at least one kept) and the decimal exponent of the first digit.
struct Rounded {
    bool negative = false;
    char digits[24];
    int significant = 0;
    int exponent = 0;
};

// std::to_chars rounds the exact binary value correctly, so a single is rounded from the float
// itself, never from a widened copy.
template <typename Real>
Rounded RoundTo(Real value, int precision) {
    char scientific[64];
    const auto converted = std::to_chars(scientific, scientific + sizeof scientific, value,
                                         std::chars_format::scientific, precision - 1);

    // The scientific text is "[-]d.ddde±xx": collect the digits and the exponent.
    Rounded r;
    const char* pos = scientific;
    r.negative = *pos == '-';
    if (r.negative)
        ++pos;
    for (; *pos != 'e'; ++pos) {
        if (*pos != '.')
            r.digits[r.significant++] = *pos;
    }
    ++pos;
    if (*pos == '+')
        ++pos;
    std::from_chars(pos, converted.ptr, r.exponent);
    while (r.significant > 1 && r.digits[r.significant - 1] == '0') --r.significant;
    return r;
}

// Built in a fixed buffer: the longest text is the sign, 15 digits, a point and a
// five-character exponent.
class ShortText {
   public:
    void Put(char c) {
        text_[length_++] = c;
    }
    void Put(const char* from, int count) {
        for (int i = 0; i < count; ++i) Put(from[i]);
    }
    void Zeros(int count) {
        for (int i = 0; i < count; ++i) Put('0');
    }
    void PutNumber(int value) {
        const auto written = std::to_chars(text_ + length_, text_ + sizeof text_, value);
        length_ = static_cast<int>(written.ptr - text_);
    }
    std::string Str() const {
        return std::string(text_, static_cast<std::size_t>(length_));
    }

   private:
    char text_[32];
    int length_ = 0;
};

// Digits with the point after the first exponent + 1 of them ("123", "12.5", "1200").
void PutWhole(ShortText& text, const Rounded& r) {
    const int wholeDigits = r.exponent + 1;
    if (r.significant <= wholeDigits) {
        text.Put(r.digits, r.significant);
        text.Zeros(wholeDigits - r.significant);
    } else {
        text.Put(r.digits, wholeDigits);
        text.Put('.');
        text.Put(r.digits + wholeDigits, r.significant - wholeDigits);
    }
}

// A value below one: ".00123".
void PutFraction(ShortText& text, const Rounded& r) {
    text.Put('.');
    text.Zeros(-r.exponent - 1);
    text.Put(r.digits, r.significant);
}

// Scientific notation with at least two exponent digits: "1.5E+20", "2D-07".
void PutScientific(ShortText& text, const Rounded& r, char exponentLetter) {
    text.Put(r.digits[0]);
    if (r.significant > 1) {
        text.Put('.');
        text.Put(r.digits + 1, r.significant - 1);
    }
    text.Put(exponentLetter);
    text.Put(r.exponent < 0 ? '-' : '+');
    const int magnitude = r.exponent < 0 ? -r.exponent : r.exponent;
    if (magnitude < 10)
        text.Put('0');
    text.PutNumber(magnitude);
}

// Writes `value` with `precision` significant digits, plainly while they fit and in
// scientific notation otherwise.
template <typename Real>
std::string FormatReal(Real value, int precision, char exponentLetter) {
    if (!std::isfinite(value))
        return {};
    if (value == Real(0))
        return " 0";

    const Rounded r = RoundTo(value, precision);
    ShortText text;
    text.Put(r.negative ? '-' : ' ');
    if (r.exponent >= 0 && r.exponent < precision)
        PutWhole(text, r);
    else if (r.exponent < 0 && -r.exponent - 1 + r.significant <= precision)
        PutFraction(text, r);
    else
        PutScientific(text, r, exponentLetter);
    return text.Str();
}

}  // namespace

std::string NumberText(double value) {
    return FormatReal(value, 15, 'D');
}

std::string NumberText(float value) {
    return FormatReal(value, 7, 'E');
}

}  // namespace zentavo
