#pragma once

#include <string>
#include <string_view>

namespace zentavo {

// Formats a number text (as NumberText writes it; the exponent forms are accepted) through a
// picture such as "$$###,###.##": "#" and any other character is a digit position, the first
// "." the decimal point, "," left of the point turns on thousands grouping, "$" a dollar sign
// in front of the field, "$$" a dollar sign floating left of the digits, "+" or "-" a sign
// that floats left of the digits or, as the last character, trails the number. The number is
// rounded on its decimal text to the picture's decimals, halves away from zero. Positions left
// over are filled with `fillCode` (0 means a blank).
//
// A number too wide for the picture gives "%" followed by its lowest-order digits that fit;
// so does a negative number whose digits leave no room for its "-".
//
// The empty text means the call was unusable: an empty picture, one of 255 characters or
// more or one without positions, or a number text that is empty, longer than 255
// characters, or not a finite decimal number (two points, two signs, stray characters).
std::string FormatPicture(std::string_view numberText, std::string_view picture, int fillCode);

// The same with blank fill, as the result fields and the schedule lines use it.
std::string FormatPicture(std::string_view numberText, std::string_view picture);

}  // namespace zentavo
