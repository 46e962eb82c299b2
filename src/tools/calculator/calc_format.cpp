// How calculator values become text: the 16-character display in its three modes, the tape
// line forms, and reading a tape line's number back when the mode changes. Decimal and dollar
// values go through the number pictures on their decimal text, so rounding is the pictures'
// (halves away from zero); hex shows a 32-bit two's-complement pattern.
#include "tools/calculator/calc_format.h"

#include <cmath>
#include <cstddef>

#include "format/number_picture.h"
#include "format/number_text.h"
#include "format/numeric_value.h"

namespace zentavo {
namespace {

constexpr double TwoTo31 = 2147483648.0;
constexpr double TwoTo32 = 4294967296.0;
constexpr std::string_view DollarPicture = "############.##-";
constexpr std::string_view SmallPicture = "#.#############-";
constexpr std::string_view WholePicture = "###############-";
// Digit places of a decimal picture, the point included; the sign place comes after.
constexpr std::size_t DecimalPlaces = 15;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A display text that outgrew the display (the picture's "%" form): keep the "%" and the
// lowest-order characters that fit, so the display and the tape columns never shift.
std::string FitDisplay(std::string text) {
    if (text.size() > static_cast<std::size_t>(DisplayWidth)) {
        text = "%" + text.substr(text.size() - static_cast<std::size_t>(DisplayWidth) + 1);
    }
    return RightAlign(text, DisplayWidth);
}

std::string HexText(double value, bool& showable) {
    const double whole = HexShownWhole(value);  // halves to even
    // 2^32 itself needs 33 bits, so it is refused like anything above it.
    if (whole >= TwoTo32 || whole < -TwoTo31) {
        showable = false;
        return {};
    }
    const auto pattern = static_cast<uint32_t>(static_cast<int64_t>(whole) & 0xFFFFFFFF);
    static constexpr char HexDigits[] = "0123456789ABCDEF";
    std::string text;
    uint32_t rest = pattern;
    do {
        text.insert(text.begin(), HexDigits[rest % 16]);
        rest /= 16;
    } while (rest != 0);
    text += ' ';
    // Small negatives show their 16-bit pattern: -1 is FFFF, not FFFFFFFF.
    if (text.size() > 5 && whole > -65537.0 && whole < 65536.0 && text.starts_with("FFFF")) {
        text.erase(0, 4);
    }
    return text;
}

// The picture a decimal number text is shown through. Typed entries have no leading blank,
// number texts have one; the point's place decides the number of decimals.
std::string DecimalPicture(std::string_view s) {
    const std::size_t exponent = s.find_first_of("DdEe");
    if (exponent != std::string_view::npos && exponent + 1 < s.size() && s[exponent + 1] == '-') {
        return std::string(SmallPicture);
    }
    const std::size_t point = s.find('.');
    if (point == std::string_view::npos || point + 1 >= DecimalPlaces) {
        return std::string(WholePicture);
    }
    std::size_t wholeDigits = 0;
    for (std::size_t i = 0; i < point; ++i) {
        if (IsDigit(s[i]))
            ++wholeDigits;
    }
    std::size_t typedDecimals = 0;
    while (point + 1 + typedDecimals < s.size() && IsDigit(s[point + 1 + typedDecimals])) {
        ++typedDecimals;
    }
    std::size_t decimals = typedDecimals <= 6 ? typedDecimals : 7;
    // A total with 15 significant digits (33333333.3333333) must keep its whole part: give up
    // decimals rather than show the "%" form.
    const std::size_t wholePlaces = DecimalPlaces - 1;
    if (wholeDigits + decimals > wholePlaces) {
        decimals = wholeDigits < wholePlaces ? wholePlaces - wholeDigits : 0;
    }
    return std::string(wholePlaces - decimals, '#') + "." + std::string(decimals, '#') + "-";
}

std::string PictureText(double value, std::string_view text, CalcMode mode) {
    const std::string own = NumberText(value);
    if (text.empty())
        text = own;
    const auto picture = [&](std::string_view s) {
        return mode == CalcMode::Dollar ? std::string(DollarPicture) : DecimalPicture(s);
    };
    std::string result = FormatPicture(text, picture(text));
    // A typed text the pictures cannot read (a lone "-" left by Backspace) shows its value.
    if (result.empty())
        result = FormatPicture(own, picture(own));
    if (result.empty())
        result = "0 ";
    return FitDisplay(result);
}

}  // namespace

std::string RightAlign(std::string_view text, int width) {
    const auto size = static_cast<std::size_t>(width);
    if (text.size() >= size)
        return std::string(text.substr(text.size() - size));
    return std::string(size - text.size(), ' ') + std::string(text);
}

DisplayText FormatDisplay(double value, std::string_view numberText, CalcMode mode) {
    const auto zero = [mode] { return FormatDisplay(0.0, " 0", mode).Text; };
    if (!std::isfinite(value) || std::fabs(value) > OverflowLimit)
        return {zero(), false};
    if (mode == CalcMode::Hex) {
        bool showable = true;
        std::string text = HexText(value, showable);
        if (!showable)
            return {zero(), false};
        return {RightAlign(text, DisplayWidth), true};
    }
    return {PictureText(value, numberText, mode), true};
}

std::string PointDisplay(std::string_view entryText) {
    return RightAlign(entryText, DisplayWidth - 1) + " ";
}

std::string OperandLine(std::string_view display, char op) {
    return std::string(display) + " " + op;
}

std::string NoEntryOperandLine(char op) {
    return std::string(15, ' ') + " " + op;
}

std::string TotalLine(std::string_view display) {
    return std::string(display) + " T";
}

double IntegerNegative(double value) {
    if (value > -32769.0 && value < 0.0)
        return value + 65536.0;
    if (value > 32767.0 && value < 65536.0)
        return value - 65536.0;
    return value;
}

double ReadTapeNumber(std::string_view line) {
    if (line.size() <= 3)
        return 0.0;
    const std::string_view number = line.substr(0, line.size() - 2);
    const double magnitude = std::fabs(NumericValue(number));
    return number.back() == '-' ? -magnitude : magnitude;
}

double HexShownWhole(double value) {
    return std::nearbyint(value);
}

}  // namespace zentavo
