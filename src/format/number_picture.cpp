#include "format/number_picture.h"

#include <cstddef>
#include <optional>

namespace zentavo {
namespace {

// Longest number text, and the length from which a picture is refused.
constexpr std::size_t TextLimit = 255;
// An exponent beyond this only moves digits past anything a picture shorter than TextLimit
// can show (all-zero low-order digits, or a fraction that rounds to zero), so it is clamped
// before the text is spelled out in plain digits.
constexpr int ExponentClamp = 1000;

enum class DollarKind { None, Fixed, Floating };

// A picture read into its positions: WholePositions left of the point (digits, the grouping
// comma's, the floating dollar's and a leading sign's), then the point, then Decimals.
struct PictureTemplate {
    int WholePositions = 0;
    int Decimals = 0;
    bool HasPoint = false;
    bool Grouping = false;
    bool PlusSign = false;
    bool TrailingSign = false;
    DollarKind Dollar = DollarKind::None;
};

PictureTemplate ReadPicture(std::string_view picture) {
    PictureTemplate tmpl;
    std::size_t firstDollar = std::string_view::npos;
    const auto addPosition = [&tmpl] {
        if (tmpl.HasPoint) {
            ++tmpl.Decimals;
        } else {
            ++tmpl.WholePositions;
        }
    };
    for (std::size_t i = 0; i < picture.size(); ++i) {
        const char c = picture[i];
        switch (c) {
            case '.':
                tmpl.HasPoint = true;  // a later point takes no position
                break;
            case ',':
                if (!tmpl.HasPoint) {
                    tmpl.Grouping = true;
                    addPosition();
                }
                break;
            case '$':
                if (firstDollar == std::string_view::npos) {
                    firstDollar = i;
                    tmpl.Dollar = DollarKind::Fixed;
                } else if (i == firstDollar + 1) {
                    tmpl.Dollar = DollarKind::Floating;
                    addPosition();
                }
                break;
            case '+':
            case '-':
                // Once a "+" has set the sign, later sign characters are ignored entirely.
                if (tmpl.PlusSign) break;
                tmpl.PlusSign = c == '+';
                if (i + 1 == picture.size()) {
                    tmpl.TrailingSign = true;
                } else {
                    addPosition();
                }
                break;
            default:
                addPosition();
                break;
        }
    }
    return tmpl;
}

// A number text in plain decimals: the sign, the whole digits without leading zeros (at
// least "0") and the fraction digits.
struct DecimalText {
    bool Negative = false;
    std::string Whole;
    std::string Fraction;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Moves the point of digits[0, pointIndex) . digits[pointIndex, end) by `shift` places.
void ShiftPoint(DecimalText& number, int shift) {
    // Appends rather than operator+ on strings: GCC 12 at -O3 warns falsely (-Wrestrict)
    // about the latter.
    std::string digits = number.Whole;
    digits += number.Fraction;
    const long point = static_cast<long>(number.Whole.size()) + shift;
    const auto length = static_cast<long>(digits.size());
    if (point <= 0) {
        number.Whole.assign(1, '0');
        number.Fraction.assign(static_cast<std::size_t>(-point), '0');
        number.Fraction += digits;
    } else if (point >= length) {
        number.Whole = digits;
        number.Whole.append(static_cast<std::size_t>(point - length), '0');
        number.Fraction.clear();
    } else {
        number.Whole = digits.substr(0, static_cast<std::size_t>(point));
        number.Fraction = digits.substr(static_cast<std::size_t>(point));
    }
}

// Reads a number text: blanks anywhere, one optional sign, digits with at most one point
// (at least one digit), and an optional exponent (E or D, optional sign, digits). Anything
// else (a second point or sign, a stray character) makes the text unusable.
std::optional<DecimalText> ReadNumberText(std::string_view text) {
    std::size_t pos = 0;
    const auto next = [&text, &pos] {
        while (pos < text.size() && text[pos] == ' ') ++pos;
        return pos < text.size() ? text[pos] : '\0';
    };
    DecimalText number;
    if (next() == '+' || next() == '-') {
        number.Negative = text[pos] == '-';
        ++pos;
    }
    bool sawPoint = false;
    for (char c = next(); IsDigit(c) || (c == '.' && !sawPoint); c = next()) {
        ++pos;
        if (c == '.') {
            sawPoint = true;
        } else {
            (sawPoint ? number.Fraction : number.Whole).push_back(c);
        }
    }
    if (number.Whole.empty() && number.Fraction.empty()) return std::nullopt;

    const char letter = next();
    if (letter == 'E' || letter == 'e' || letter == 'D' || letter == 'd') {
        ++pos;
        bool exponentNegative = false;
        if (next() == '+' || next() == '-') {
            exponentNegative = text[pos] == '-';
            ++pos;
        }
        if (!IsDigit(next())) return std::nullopt;
        int exponent = 0;
        for (char c = next(); IsDigit(c); c = next()) {
            ++pos;
            if (exponent < ExponentClamp) exponent = exponent * 10 + (c - '0');
        }
        if (exponent > ExponentClamp) exponent = ExponentClamp;
        ShiftPoint(number, exponentNegative ? -exponent : exponent);
    }
    if (next() != '\0') return std::nullopt;

    const std::size_t firstSignificant = number.Whole.find_first_not_of('0');
    number.Whole.erase(0, firstSignificant == std::string::npos ? number.Whole.size()
                                                                : firstSignificant);
    if (number.Whole.empty()) number.Whole.push_back('0');
    return number;
}

// Adds one unit in the last place of `digits`; true when the carry runs out of digits.
bool Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    return true;
}

// Rounds to `decimals` places on the digits, halves away from zero: the next digit decides,
// and a carry runs through the point and may add a leading "1".
void RoundDecimals(DecimalText& number, std::size_t decimals) {
    const bool roundUp = number.Fraction.size() > decimals && number.Fraction[decimals] >= '5';
    number.Fraction.resize(decimals, '0');
    if (roundUp && Increment(number.Fraction) && Increment(number.Whole)) {
        number.Whole.insert(0, 1, '1');
    }
}

// Places the whole digits right to left, units first, into `free` positions, appending to
// `reversed`; true when digits remain after the positions are used up. A lone "0" with no
// position at all is simply dropped (0.5 through ".##" is ".50").
bool PlaceWholeDigits(const std::string& whole, bool grouping, int& free, std::string& reversed) {
    if (whole == "0" && free == 0) return false;
    for (std::size_t k = 0; k < whole.size(); ++k) {
        // The separator goes in before the 4th, 7th... digit and takes a position of its own.
        if (grouping && k > 0 && k % 3 == 0 && free > 0) {
            reversed += ',';
            --free;
        }
        if (free == 0) return true;
        reversed += whole[whole.size() - 1 - k];
        --free;
    }
    return false;
}

char FillCharacter(int fillCode) {
    const int code = fillCode & 0xFF;
    return code == 0 ? ' ' : static_cast<char>(code);
}

}  // namespace

std::string FormatPicture(std::string_view numberText, std::string_view picture, int fillCode) {
    if (picture.empty() || picture.size() >= TextLimit) return {};
    if (numberText.empty() || numberText.size() > TextLimit) return {};
    const PictureTemplate tmpl = ReadPicture(picture);
    if (tmpl.WholePositions + tmpl.Decimals == 0 && !tmpl.HasPoint) return {};
    std::optional<DecimalText> read = ReadNumberText(numberText);
    if (!read) return {};
    DecimalText& number = *read;
    RoundDecimals(number, static_cast<std::size_t>(tmpl.Decimals));

    std::string tail;
    if (tmpl.HasPoint) tail += '.';
    tail += number.Fraction;
    if (tmpl.TrailingSign) tail += number.Negative ? '-' : (tmpl.PlusSign ? '+' : ' ');

    std::string reversed;
    int free = tmpl.WholePositions;
    const bool overflow = PlaceWholeDigits(number.Whole, tmpl.Grouping, free, reversed);
    // A leading "-" with no room left would show a negative amount as positive.
    const bool leadingMinus = number.Negative && !tmpl.TrailingSign;
    if (overflow || (leadingMinus && free == 0)) {
        std::string field(1, '%');
        field.append(reversed.rbegin(), reversed.rend());
        field += tail;
        return field;
    }

    if (tmpl.Dollar == DollarKind::Floating && free > (leadingMinus ? 1 : 0)) {
        reversed += '$';
        --free;
    }
    if (!tmpl.TrailingSign && (number.Negative || tmpl.PlusSign) && free > 0) {
        reversed += number.Negative ? '-' : '+';
        --free;
    }
    reversed.append(static_cast<std::size_t>(free), FillCharacter(fillCode));

    std::string field = tmpl.Dollar == DollarKind::Fixed ? "$" : "";
    field.append(reversed.rbegin(), reversed.rend());
    field += tail;
    return field;
}

std::string FormatPicture(std::string_view numberText, std::string_view picture) {
    return FormatPicture(numberText, picture, 0);
}

}  // namespace zentavo
