/*
 * Tests FormatPicture, which lays a number text in NumberText's form into a picture. '#' and 'X'
 * are digit places, '.' is the point and ',' groups, while '$' is a dollar that floats when
 * doubled and '+' or '-' gives the sign a place. Values are rounded half away from zero on their
 * decimal digits. A value too wide for its field loses its leading digits and shows '%' in front.
 * Unparsable text or an unusable picture gives the empty string.
 */
#include "format/number_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "format/number_text.h"
#include "format/numeric_value.h"

namespace zentavo {
namespace {

struct PictureCase {
    std::string number;
    const char* picture;
    const char* expected;
};

void ExpectAll(const std::vector<PictureCase>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(FormatPicture(c.number, c.picture), c.expected)
            << "'" << c.number << "' through \"" << c.picture << '"';
    }
}

TEST(NumberPicture, WorkedExamples) {
    // "$$" takes one place and floats the dollar next to the first digit, while a single leading
    // "$" stays at the left edge with the sign after it. A trailing '-' shows the minus at the end
    // and a blank for a positive value.
    ExpectAll({
        {NumberText(1234.567), "$$###,###.##", "  $1,234.57"},
        {NumberText(-5.5), "$###.##", "$ -5.50"},
        {NumberText(0.0), "$$##,###,###.##", "         $0.00"},
        {NumberText(12.5), "###.####", " 12.5000"},
        {NumberText(-2.345), "##.##-", " 2.35-"},
    });
}

TEST(NumberPicture, RoundsTheTextHalfAwayFromZeroWithCarry) {
    // Rounding works on the text's digits: " 2.344999" stays 2.34 while 9.996 carries into a new
    // digit as 10.00, and -0.001 keeps its minus as "-0.00".
    ExpectAll({
        {NumberText(2.345), "##.##", " 2.35"},
        {NumberText(-2.345), "##.##", "-2.35"},
        {NumberText(-0.001), "##.##", "-0.00"},
        {NumberText(9.996), "##.##", "10.00"},
        {NumberText(7.5), "###", "  8"},
        {NumberText(-99.995), "####.##", "-100.00"},
        {NumberText(1.25), "XX.X", " 1.3"},
        {NumberText(0.5), ".##", ".50"},
        {" 2.344999", "##.##", " 2.34"},
        {" 007.5", "###", "  8"},
        {"12", "###.", " 12."},
    });
}

TEST(NumberPicture, ReadsEveryPictureCharacter) {
    // A leading '-' place shows only a minus, "+" shows either sign, and a sign after the digits
    // is written at the end.
    ExpectAll({
        {" 5", "+###", "  +5"},
        {"-5", "+###", "  -5"},
        {" 5", "###+", "  5+"},
        {"-5", "###+", "  5-"},
        {" 5", "###-", "  5 "},
        {" 5", "-###", "   5"},
        {" 5", "+#-##", "  +5"},        // a sign after "+" is ignored, position and all
        {" 1.234", "##.#.#", " 1.23"},  // a later point takes no position
        {" 1.234", "##.#,#", " 1.23"},  // so does a comma right of the point
        {" 1234", "###,#", "1,234"},    // grouping counts digits, wherever the comma stands
        {" 7", "$#$##", "$  7"},        // a "$" not right after the first is ignored
        {" 7", "$$$##", " $7"},         // so is a third one
        {"-5.5", "$$###.##", " -$5.50"},
        {" 5", "#", "5"},
    });
}

TEST(NumberPicture, PicturesOfTheCalculatorScreens) {
    // 999999.995 rounds to 1,000,000.00, one digit more than the six-digit field holds, so the 1
    // is dropped and '%' stands in front. "1.5D+09" shows the exponent form expanded to full
    // digits.
    ExpectAll({
        {NumberText(888.49279), "$$###,###.##", "    $888.49"},
        {NumberText(0.0), "$$###,###.##", "      $0.00"},
        {NumberText(-888.49279), "$$###,###.##", "   -$888.49"},
        {NumberText(999999.99), "$$###,###.##", "$999,999.99"},
        // The dollar gives way so that the sign still shows.
        {NumberText(-999999.99), "$$###,###.##", "-999,999.99"},
        {NumberText(999999.995), "$$###,###.##", "%,000,000.00"},
        {NumberText(661.91344), "$$#,###,###.##", "      $661.91"},
        {NumberText(1280.9377), "$$##,###,###.##", "     $1,280.94"},
        {" 1.5D+09", "$$#,###,###,###.##", "$1,500,000,000.00"},
        {NumberText(12.345), "$$##,###.##", "    $12.35"},
        {NumberText(-1234567.891), "$$#,###########.##", "   -$1,234,567.89"},
        {NumberText(7.25), "###.####", "  7.2500"},
        {NumberText(2.5), "###.##", "  2.50"},
        {NumberText(360.0), "#,###.#", "  360.0"},
        {NumberText(1234.56), "#,###.#", "1,234.6"},
    });
}

TEST(NumberPicture, PicturesOfTheAmortizationSchedule) {
    // Floats come through NumberText's seven-digit form, so 12345678.0f arrives as "1.234568E+07"
    // and shows as 12,345,680.00. A comma before all the '#' still groups by threes.
    ExpectAll({
        {NumberText(12.0f), "######", "    12"},
        {NumberText(888.49f), "$$,#######.##", "     $888.49"},
        {NumberText(149876.546875f), "$$,##########.##", "    $149,876.50"},
        {NumberText(12345678.0f), "$$,##########.##", " $12,345,680.00"},
        {" 5.5E-03", "$$,#######.##", "       $0.01"},
        {" 4.5E-03", "$$,#######.##", "       $0.00"},
        {NumberText(-3.5f), "$$,#######.##", "      -$3.50"},
        {NumberText(12.0f), "########.#####", "      12.00000"},
        {NumberText(360.0f), "##############", "           360"},
        {NumberText(0.0f), "$$,##########.##", "          $0.00"},
    });
}

TEST(NumberPicture, PicturesOfTheDeskCalculatorDisplay) {
    // 1234567890123.45 needs 13 integer digits against 12, and 1e15 needs 16 against 15, so both
    // overflow.
    ExpectAll({
        {NumberText(1234.5), "############.##-", "        1234.50 "},
        {NumberText(-5.0), "############.##-", "           5.00-"},
        {NumberText(1234567890123.45), "############.##-", "%234567890123.45 "},
        {NumberText(1.0 / 3000.0), "#.#############-", "0.0003333333333 "},
        {NumberText(-1e-20), "#.#############-", "0.0000000000000-"},
        {NumberText(999999999999999.0), "###############", "999999999999999"},
        {NumberText(1e15), "###############", "%000000000000000"},
        {NumberText(10.0), "#", "%0"},
    });
}

TEST(NumberPicture, NegativeWithoutRoomForItsSignOverflows) {
    ExpectAll({
        {"-5", "#", "%5"},
        {"-1234", "####", "%1234"},
        {"-.5", ".##", "%.50"},
        {"-5", "$$#", "-5"},  // the dollar gives way to the sign
        {"-55", "$$#", "%55"},
        {"-5", "##-", " 5-"},  // a trailing sign needs no position
    });
}

TEST(NumberPicture, FillsWithTheGivenCharacter) {
    // The fill takes the place of the blanks in front of the value, and a fill of 0 gives blanks.
    EXPECT_EQ(FormatPicture(" 5", "####", '*'), "***5");
    EXPECT_EQ(FormatPicture("12.5", "$$###.##", '*'), "*$12.50");
    EXPECT_EQ(FormatPicture(" 5", "####", 0), "   5");
    EXPECT_EQ(FormatPicture(" 5", "$##", 250),
              "$\xFA"
              "5");
}

TEST(NumberPicture, HugeExponentsStayCheap) {
    // With exponents in the tens of thousands the field still comes out: large values overflow as
    // '%' over zeros, and tiny ones round to zero and keep their sign.
    ExpectAll({
        {" 1D+99999", "###", "%000"},
        {"-1.5E+400", "#,###", "%0,000"},
        {" 5D-99999", "##.##", " 0.00"},
        {"-5D-99999", "##.##", "-0.00"},
        {" 9.99D-03", "#.##", "0.01"},
    });
}

TEST(NumberPicture, UnusableInputGivesTheEmptyText) {
    // A 254-character picture is used while 255 is refused, and a 256-character number text is
    // refused while 255 digits are read and overflow a one-digit field.
    const std::string longPicture(255, '#');
    const std::string longNumber = " " + std::string(255, '1');
    EXPECT_EQ(FormatPicture(" 1", longPicture.substr(0, 254)).size(), 254u);
    EXPECT_EQ(FormatPicture(longNumber.substr(1), "#"), "%1");
    const std::string infinity = NumberText(std::numeric_limits<double>::infinity());
    ExpectAll({
        {" 1", "", ""},          {" 1", longPicture.c_str(), ""},
        {" 1", "$", ""},         {" 1", "+", ""},
        {" 1", "$-", ""},        {"", "###", ""},
        {longNumber, "###", ""}, {"1.2.3", "###", ""},
        {"--5", "###", ""},      {"+-5", "###", ""},
        {"5-", "###", ""},       {" ", "###", ""},
        {".", "###", ""},        {"1E", "###", ""},
        {"1E+", "###", ""},      {"1.5x", "###", ""},
        {"Inf", "###", ""},      {"NaN", "###", ""},
        {infinity, "###", ""},
    });
}

// Whatever the value, the field keeps its width and shows the value to within half a cent.
TEST(NumberPicture, TwoDecimalFieldsHoldTheirValue) {
    // With a fixed seed every run sees the same values, and every other value is divided by 10000
    // to bring in small fractions.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> amount(-99999999.0, 99999999.0);
    for (int i = 0; i < 20000; ++i) {
        const double value = amount(random) / (i % 2 == 0 ? 1.0 : 10000.0);
        const std::string field = FormatPicture(NumberText(value), "###########.##");
        ASSERT_EQ(field.size(), 14u) << value;
        // The 1e-7 beyond half a cent leaves room for rounding in writing the text and in reading
        // the field back.
        ASSERT_LE(std::fabs(NumericValue(field) - value), 0.005 + 1e-7) << value << field;
    }
}

}  // namespace
}  // namespace zentavo
