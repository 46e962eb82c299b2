/*
 * Checks the calculator's number formatting against tables of cases: the 16-character display in
 * decimal, dollar and hex modes, the display of a typed point, the 16-bit integer-negative view,
 * and reading numbers back from tape lines. Each table row pairs an input with its expected
 * output, and each loop names the failing input beside the assertion.
 */
#include "tools/calculator/calc_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format/number_text.h"

namespace zentavo {
namespace {

// The expected text is compared after left-padding it with blanks to 16 characters, so "12.50 "
// stands for ten blanks, the digits and a blank sign column.
struct DisplayCase {
    double value;
    const char* text;  // nullptr: the value's NumberText
    CalcMode mode;
    const char* expected;  // without the left padding; nullptr: not showable
};

TEST(CalcFormat, DisplayTexts) {
    constexpr auto Dec = CalcMode::Decimal;
    constexpr auto Usd = CalcMode::Dollar;
    constexpr auto Hex = CalcMode::Hex;
    const std::vector<DisplayCase> cases = {
        {12.5, "12.50", Dec, "12.50 "},  // typed decimals are kept
        {12, "12.", Dec, "12. "},
        {0.25, nullptr, Dec, "0.25 "},
        {-5, nullptr, Dec, "5-"},
        {1.0 / 3, nullptr, Dec, "0.3333333 "},  // more than 6 decimals: seven
        {2.0 / 3, nullptr, Dec, "0.6666667 "},
        {1.0 / 3000, nullptr, Dec, "0.0003333333333 "},  // exponent form: thirteen
        {-1e-20, nullptr, Dec, "0.0000000000000-"},
        {999999999999999, nullptr, Dec, "999999999999999 "},
        {123456789012.5, nullptr, Dec, "123456789012.5 "},
        {1234567890123.45, nullptr, Dec, "1234567890123 "},  // point at the 15th character
        {1e15, nullptr, Dec, nullptr},
        {0, "", Usd, "0.00 "},
        {0.05, nullptr, Usd, "0.05 "},
        {-1234.5, nullptr, Usd, "1234.50-"},
        {0.005, nullptr, Usd, "0.01 "},  // rounded on the text, half away from zero
        {1234567890123.0, nullptr, Usd, "%34567890123.00 "},  // lowest digits that fit
        {255, nullptr, Hex, "FF "},
        {-1, nullptr, Hex, "FFFF "},
        {-2, nullptr, Hex, "FFFE "},
        {-65536, nullptr, Hex, "0000 "},  // still a 16-bit pattern
        {-65537, nullptr, Hex, "FFFEFFFF "},
        {-70000, nullptr, Hex, "FFFEEE90 "},
        {65535, nullptr, Hex, "FFFF "},
        {2.5, nullptr, Hex, "2 "},  // halves to even
        {3.5, nullptr, Hex, "4 "},
        {2147483648.0, nullptr, Hex, "80000000 "},
        {4294967295.0, nullptr, Hex, "FFFFFFFF "},
        {4294967296.0, nullptr, Hex, nullptr},
        {-2147483648.0, nullptr, Hex, "80000000 "},
        {-2147483649.0, nullptr, Hex, nullptr},
        {5000000000.0, nullptr, Hex, nullptr},
    };
    for (const auto& c : cases) {
        // A case with no typed text is formatted from the value's NumberText.
        const std::string text = c.text != nullptr ? std::string(c.text) : NumberText(c.value);
        const DisplayText shown = FormatDisplay(c.value, text, c.mode);
        SCOPED_TRACE("value " + NumberText(c.value) + " text '" + text + "'");
        // Every form, including an unshowable one, must fill exactly 16 characters; this ASSERT
        // ends the whole test at the first wrong width.
        ASSERT_EQ(shown.Text.size(), 16u) << shown.Text;
        EXPECT_EQ(shown.Showable, c.expected != nullptr);
        if (c.expected != nullptr) {
            const std::string expected(c.expected);
            EXPECT_EQ(shown.Text, std::string(16 - expected.size(), ' ') + expected);
        } else {
            // An unshowable value must give the same text as a formatted zero in the same mode.
            EXPECT_EQ(shown.Text, FormatDisplay(0, " 0", c.mode).Text);
        }
    }
}

TEST(CalcFormat, PointDisplayShowsTheTypedText) {
    // The trailing point stays exactly as typed, right-aligned with a blank sign column.
    EXPECT_EQ(PointDisplay("12."), "            12. ");
    EXPECT_EQ(PointDisplay("12345678901234."), "12345678901234. ");
}

TEST(CalcFormat, IntegerNegativeIsA16BitView) {
    // Values inside the 16-bit range switch between their signed and unsigned readings: -1 becomes
    // 65535 (-1 + 65536), and 40000 becomes -25536 (40000 - 65536). Values such as 70000 and
    // -32769 lie outside that range and are returned unchanged.
    const std::vector<std::pair<double, double>> cases = {
        {-1, 65535},     {-32768, 32768}, {-32769, -32769}, {65535, -1},
        {40000, -25536}, {32767, 32767},  {32768, -32768},  {65536, 65536},
        {0, 0},          {70000, 70000},  {-0.5, 65535.5},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(IntegerNegative(value), expected) << value;
    }
}

TEST(CalcFormat, TapeNumbersReadBack) {
    struct Case {
        const char* line;
        double expected;
    };
    // Lines with no readable number read back as 0: messages, a bare operator, a dollar total cut
    // behind '%', and blanks.
    const std::vector<Case> cases = {
        {"                 12.50  +", 12.5},
        {"                  5- +", -5},
        {"      0.0003333333333  =", 0.0003333333333},
        {"   ** Div by Zero **", 0},
        {"                    =", 0},
        {"      %99999999999.00  T", 0},
        {"  ", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadTapeNumber(c.line), c.expected) << '"' << c.line << '"';
    }
}

}  // namespace
}  // namespace zentavo
