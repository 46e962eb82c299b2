#pragma once

#include <optional>
#include <string_view>

namespace zentavo {

// The number at the start of a text, as every screen reads its input fields. Blanks, tabs
// and line feeds are skipped anywhere in the text. Read in order: an optional sign, digits
// with at most one decimal point, and an optional exponent (the letter E or D in either case,
// an optional sign, digits), so that NumberText's output reads back. Reading stops at the
// first character that cannot continue the number ('7.5%' reads 7.5); a text with no digit
// before that point reads 0, and an exponent letter without digits after it is not part of
// the number ('5E' reads 5).
//
// The result is always finite: a magnitude beyond the largest double reads as the largest
// double with the text's sign, one below the smallest subnormal reads as 0.
double NumericValue(std::string_view text);

// The whole text as a whole number in decimal (a "-" may lead), or nothing when anything else
// is in it or it does not fit an int: for text that must be exactly a number, such as a date's
// parts or a command-line value.
std::optional<int> ReadInteger(std::string_view text);

}  // namespace zentavo
