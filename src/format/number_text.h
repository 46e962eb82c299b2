#pragma once

#include <string>

namespace zentavo {

// The decimal text of a number as the picture formatter and the schedule rounding read it:
// a leading blank for zero and positive values, "-" for negative ones, no "0" before the
// point (' .25'), no point for whole numbers, trailing zeros dropped. A double keeps up to
// 15 significant digits, a single up to 7. When the plain digits would need more places than
// that precision (a whole part of 16 digits or more for a double, or leading zeros after the
// point plus significant digits beyond it) the text takes exponent form instead: mantissa,
// "D" for a double or "E" for a single, the exponent's sign and at least two digits
// (' 1D+15', '-1.234568E-08').
//
// NaN and the infinities give the empty text: FormatPicture refuses it and NumericValue
// reads it as 0, so a non-finite result can never pass for a number.
std::string NumberText(double value);
std::string NumberText(float value);

}  // namespace zentavo
