#include "amortization/cents_rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zentavo {
namespace {

TEST(RoundToCents, RoundsTheSevenDigitText) {
    struct Case {
        float value;
        float cents;
    };
    const Case cases[] = {
        {100.0f, 100.0f},
        {788.4879f, 788.49f},
        {2.345f, 2.35f},    // stored just below 2.345, but its text is '2.345'
        {-2.345f, -2.35f},  // half away from zero
        {0.005f, 0.01f},    // no leading zero in the text: ' .005'
        {0.0045f, 0.0f},
        {999.995f, 1000.0f},  // the carry runs through the nines and the point
        {-999.995f, -1000.0f},
        {149876.546875f, 149876.5f},  // seven digits leave one decimal
        {12345678.0f, 12345680.0f},   // exponent text ' 1.234568E+07' expanded
        {4.5e-3f, 0.0f},
        {1e-30f, 0.0f},
        {3e38f, 3e38f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundToCents(c.value), c.cents) << c.value;
    }
}

TEST(RoundToCents, NonFiniteValuesPassThrough) {
    const float infinity = std::numeric_limits<float>::infinity();
    EXPECT_EQ(RoundToCents(infinity), infinity);
    EXPECT_TRUE(std::isnan(RoundToCents(std::numeric_limits<float>::quiet_NaN())));
}

}  // namespace
}  // namespace zentavo
