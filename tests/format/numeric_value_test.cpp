/*
 * Tests NumericValue, which reads the number at the start of a text. It skips blanks, tabs and
 * newlines anywhere and takes a D or E exponent. Huge magnitudes clamp to the largest double and
 * tiny ones to zero, and a text that starts without digits gives 0. It also tests ReadInteger,
 * which takes only a whole text of an optional '-' and digits within int range.
 */
#include "format/numeric_value.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace zentavo {
namespace {

constexpr double Largest = std::numeric_limits<double>::max();

struct TextAndValue {
    const char* text;
    double value;
};

TEST(NumericValue, ReadsTheNumberAtTheStart) {
    // Reading stops at the first character that cannot continue the number, so "1,000" gives 1 and
    // "12-25-1993" gives 12. A sign with no digits reads as 0.
    const TextAndValue cases[] = {
        {"", 0.0},          {"   ", 0.0},         {"abc", 0.0},          {"$5", 0.0},
        {"-", 0.0},         {".", 0.0},           {"--5", 0.0},          {"7.5%", 7.5},
        {" 1 2 3 ", 123.0}, {"\t-\n4.5", -4.5},   {"+3", 3.0},           {"-.25", -0.25},
        {" .25", 0.25},     {"5.", 5.0},          {"007", 7.0},          {"1.2.3", 1.2},
        {"1,000", 1.0},     {"12-25-1993", 12.0}, {"10000.00", 10000.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumericValue(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(NumericValue, ReadsBothExponentLetters) {
    const TextAndValue cases[] = {
        {"1E3", 1000.0},
        {"1e+3", 1000.0},
        {" 2.5D-02", 0.025},
        {"1d2", 100.0},
        {"-1.234568E+07", -12345680.0},
        {" 3.33333333333333D-04", 3.33333333333333e-4},
        {"1 E 2", 100.0},
        {"5E", 5.0},
        {"5E+", 5.0},
        {"5Ex", 5.0},
        {"5E1.5", 50.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumericValue(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(NumericValue, HugeAndTinyMagnitudesStayFinite) {
    const TextAndValue cases[] = {
        {"1E400", Largest},
        {"-1E400", -Largest},
        {"1.8e308", Largest},
        {"1.7976931348623157e308", Largest},
        {"1e99999999999999999999999", Largest},
        {"0.0000000001e309", 1e299},
        {"1E-400", 0.0},
        {"1e-99999999999999999999999", 0.0},
        {"100000000000000000000e-330", 1e-310},
        {"0E999999", 0.0},
        {" 4.94065645841247D-324", std::numeric_limits<double>::denorm_min()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumericValue(c.text), c.value) << '"' << c.text << '"';
    }
}

// Only a text that is exactly a whole number reads: no blank, sign "+", fraction or overflow.
TEST(ReadInteger, TakesOnlyTheWholeText) {
    struct Reading {
        const char* text;
        std::optional<int> value;
    };
    const Reading cases[] = {
        {"12", 12},
        {"007", 7},
        {"-3", -3},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {" 12", std::nullopt},
        {"12 ", std::nullopt},
        {"1.5", std::nullopt},
        {"+5", std::nullopt},
        {"12a", std::nullopt},
        {"-", std::nullopt},
    };
    for (const Reading& c : cases) {
        EXPECT_EQ(ReadInteger(c.text), c.value) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace zentavo
