#pragma once

namespace zentavo {

// The schedule works in single precision: each expression is evaluated in double and
// rounded to single once, where the result is stored. These name the two steps.
inline float ToSingle(double value) {
    return static_cast<float>(value);
}

inline double Wide(float value) {
    return static_cast<double>(value);
}

}  // namespace zentavo
