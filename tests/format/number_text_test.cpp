/*
 * Tests NumberText. A double is written with up to fifteen significant digits and a float with up
 * to seven, led by a blank or '-' and with no zero before the point. Some values switch to
 * exponent form, with 'D' for doubles and 'E' for floats. Non-finite values give the empty text,
 * and NumericValue reads both forms back.
 */
#include "format/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "format/numeric_value.h"

namespace zentavo {
namespace {

struct DoubleCase {
    double value;
    const char* text;
};

TEST(NumberText, DoublesKeepFifteenDigitsAndSwitchToD) {
    // -0.0 prints as " 0" without a minus, and 123456789012345.67 rounds at the fifteenth digit to
    // ...346. Exponents keep at least two digits, as in D-04, and trailing zeros are dropped, as
    // in 1D+15.
    const DoubleCase cases[] = {
        {0.0, " 0"},
        {-0.0, " 0"},
        {0.25, " .25"},
        {-0.25, "-.25"},
        {1.0, " 1"},
        {-42.0, "-42"},
        {1234.567, " 1234.567"},
        {0.1 + 0.2, " .3"},
        {1.0 / 3.0, " .333333333333333"},
        {2.0 / 3.0, " .666666666666667"},
        {-888.49279, "-888.49279"},
        {999999999999999.0, " 999999999999999"},
        {123456789012345.67, " 123456789012346"},
        {1e15, " 1D+15"},
        {-1.5e20, "-1.5D+20"},
        {123456789012345678.0, " 1.23456789012346D+17"},
        {1e300, " 1D+300"},
        {1e-5, " .00001"},
        {0.000333, " .000333"},
        {1.0 / 3000.0, " 3.33333333333333D-04"},
        {-1e-20, "-1D-20"},
        {std::numeric_limits<double>::denorm_min(), " 4.94065645841247D-324"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText(c.value), c.text) << c.text;
    }
}

struct FloatCase {
    float value;
    const char* text;
};

TEST(NumberText, SinglesKeepSevenDigitsAndSwitchToE) {
    // Float digits come from the float's own precision rather than its double value, so 0.0049f
    // prints ".0049". 12345678.0f rounds to seven digits as 1.234568E+07.
    const FloatCase cases[] = {
        {0.0f, " 0"},
        {0.0049f, " .0049"},  // 0.004900000058114529 as a double
        {0.01f, " .01"},
        {0.0099f, " .0099"},
        {-0.0045f, "-.0045"},
        {100.0f, " 100"},
        {149876.546875f, " 149876.5"},
        {1234567.0f, " 1234567"},
        {12345678.0f, " 1.234568E+07"},
        {1e7f, " 1E+07"},
        {1.0f / 3.0f, " .3333333"},
        {0.00123456789f, " 1.234568E-03"},
        {1e-8f, " 1E-08"},
        {-888.4928f, "-888.4928"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText(c.value), c.text) << c.text;
    }
}

TEST(NumberText, NonFiniteValuesGiveTheEmptyText) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(NumberText(inf), "");
    EXPECT_EQ(NumberText(-inf), "");
    EXPECT_EQ(NumberText(std::numeric_limits<double>::quiet_NaN()), "");
    EXPECT_EQ(NumberText(std::numeric_limits<float>::infinity()), "");
    EXPECT_EQ(NumberText(std::numeric_limits<float>::quiet_NaN()), "");
}

// Reading a number text back gives the value rounded to the text's precision, whichever form
// the text took.
TEST(NumberText, ReadsBackThroughNumericValue) {
    // A fixed seed; exponents from -320 to 300 reach into subnormals and toward the top of the
    // double range.
    std::mt19937_64 random(20240601);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-320, 300);
    for (int i = 0; i < 20000; ++i) {
        const double value = mantissa(random) * std::pow(10.0, exponent(random));
        char rounded[64];
        // "%.14e" rounds to fifteen significant digits, the precision NumberText keeps, so the
        // expected value is the input as the text should round it.
        std::snprintf(rounded, sizeof rounded, "%.14e", value);
        double expected = 0.0;
        std::from_chars(rounded, rounded + sizeof rounded, expected);
        ASSERT_EQ(NumericValue(NumberText(value)), expected) << NumberText(value);

        const auto single = static_cast<float>(value);
        // Values beyond float range become infinite and are skipped, and "%.6e" gives the seven
        // digits a float keeps.
        if (!std::isfinite(single)) continue;
        std::snprintf(rounded, sizeof rounded, "%.6e", static_cast<double>(single));
        float expectedSingle = 0.0f;
        std::from_chars(rounded, rounded + sizeof rounded, expectedSingle);
        ASSERT_EQ(static_cast<float>(NumericValue(NumberText(single))), expectedSingle)
            << NumberText(single);
    }
}

}  // namespace
}  // namespace zentavo
