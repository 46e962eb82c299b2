#include "format/numeric_value.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>
#include <utility>

namespace zentavo {
namespace {

// Decimal magnitudes past these are far outside the double range, so the value is decided
// without handing a huge exponent to the converter.
constexpr std::int64_t MagnitudeOverflow = 400;
constexpr std::int64_t MagnitudeUnderflow = -400;
// Exponent digits stop accumulating here; any larger exponent already over- or underflows.
constexpr std::int64_t ExponentCap = 1'000'000'000'000;

bool IsSkipped(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Walks the text, skipping blanks, tabs and line feeds wherever they stand.
class Reader {
   public:
    explicit Reader(std::string_view text) : text_(text) {}

    // The next character that is not skipped, or NUL at the end (without consuming it).
    char Peek() {
        while (pos_ < text_.size() && IsSkipped(text_[pos_])) ++pos_;
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    void Take() {
        ++pos_;
    }

   private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// An optional sign; true for a minus.
bool ReadSign(Reader& reader) {
    const char c = reader.Peek();
    if (c != '+' && c != '-')
        return false;
    reader.Take();
    return c == '-';
}

// The digits before the exponent, as significant digits (leading zeros dropped) and the
// place of the point among them: value = 0.significant x 10^magnitude.
struct Mantissa {
    std::string significant;
    std::int64_t magnitude = 0;
    bool sawDigit = false;
};

Mantissa ReadMantissa(Reader& reader) {
    Mantissa m;
    bool sawPoint = false;
    for (char c = reader.Peek(); IsDigit(c) || (c == '.' && !sawPoint); c = reader.Peek()) {
        reader.Take();
        if (c == '.') {
            sawPoint = true;
            continue;
        }
        m.sawDigit = true;
        if (m.significant.empty() && c == '0') {
            if (sawPoint)
                --m.magnitude;
            continue;
        }
        m.significant.push_back(c);
        if (!sawPoint)
            ++m.magnitude;
    }
    return m;
}

// An exponent after E or D (either case), or 0 when there is none or it has no digits.
std::int64_t ReadExponent(Reader& reader) {
    const char letter = reader.Peek();
    if (letter != 'E' && letter != 'e' && letter != 'D' && letter != 'd')
        return 0;
    reader.Take();
    const bool negative = ReadSign(reader);
    std::int64_t exponent = 0;
    for (char c = reader.Peek(); IsDigit(c); c = reader.Peek()) {
        reader.Take();
        if (exponent < ExponentCap)
            exponent = exponent * 10 + (c - '0');
    }
    return negative ? -exponent : exponent;
}

// (-)0.significant x 10^magnitude as a double, saturating at the largest finite value. Zero
// stays unsigned except when the converter itself underflows.
double Compose(bool negative, std::string significant, std::int64_t magnitude) {
    while (!significant.empty() && significant.back() == '0') significant.pop_back();
    if (significant.empty())
        return 0.0;
    const double largest = std::numeric_limits<double>::max();
    if (magnitude > MagnitudeOverflow)
        return negative ? -largest : largest;
    if (magnitude < MagnitudeUnderflow)
        return 0.0;

    std::string canonical = "0." + significant + "e";
    char exponentText[24];
    const auto written = std::to_chars(exponentText, exponentText + sizeof exponentText, magnitude);
    canonical.append(exponentText, written.ptr);
    double value = 0.0;
    const auto result =
        std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        value = magnitude > 0 ? largest : 0.0;
    return negative ? -value : value;
}

}  // namespace

double NumericValue(std::string_view text) {
    Reader reader(text);
    const bool negative = ReadSign(reader);
    Mantissa mantissa = ReadMantissa(reader);
    if (!mantissa.sawDigit)
        return 0.0;
    mantissa.magnitude += ReadExponent(reader);
    return Compose(negative, std::move(mantissa.significant), mantissa.magnitude);
}

std::optional<int> ReadInteger(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace zentavo
