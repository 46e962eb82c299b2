/*
 * Checks the three present-value formulas and their screens. The formulas are tested directly for
 * values and refusals. Each screen is then fed typed entries through the shared case runner, and
 * the listed cells are read back. Finally the titles and prompt endings of all three screens are
 * checked. Entries are listed in field order. When there are more entries than fields, they go
 * round the fields again, so a later entry replaces an earlier one.
 */
#include "calculators/present_value.h"

#include <gtest/gtest.h>

#include "calculators/calculator_cases.h"

namespace zentavo {
namespace {

using testing::Blanks;
using testing::ScreenCase;

TEST(PresentValueFormulas, BeginningOfPeriodIsOnePeriodLessDiscounted) {
    // The arguments are payment 100, 12 % a year paid monthly, and 1 year, which gives 1 % on each
    // of 12 payments: 100 × (1 − 1.01^−12) / 0.01 ≈ 1125.5077. Paying at the start of each period
    // saves one period of discounting, so the beginning value is 1.01 times the end value.
    const auto value = PresentValueEqualPayments(100, 12, 1, true);
    ASSERT_TRUE(value.has_value());
    EXPECT_NEAR(value->EndOfPeriod, 1125.5077, 1e-4);
    EXPECT_NEAR(value->BeginningOfPeriod, 1.01 * value->EndOfPeriod, 1e-9);
    // Each of these three calls gets a zero in one argument, and each must give no value at all
    // instead of a divided result.
    EXPECT_FALSE(PresentValueEqualPayments(100, 0, 1, true).has_value());
    EXPECT_FALSE(PresentValueOnePayment(1000, 10, 0).has_value());
    EXPECT_FALSE(PresentValuePerpetuity(100, 0).has_value());
}

class PresentValueScreens : public testing::CalculatorScreenTest {};

TEST_F(PresentValueScreens, ResultsLimitsAndGuards) {
    // The yearly case reads payment, percent rate and years: 100 × (1 − 1.1^−3) / 0.1 ≈ 248.69,
    // and one period less discounted gives 273.55. One payment: 1000 / 1.1² ≈ 826.45. Perpetuity:
    // 100 / 0.05 = 2000. With 999,999,999 the perpetuity is 19,999,999,980, which is too wide, so
    // the picture shows % and then the trailing digits.
    const ScreenCase cases[] = {
        {"equal payments, monthly",
         PresentValueEqualPaymentsScreen,
         {"100", "12", "1", "m"},
         {{20, 46, "     $1,125.51 "}, {21, 46, "     $1,136.76 "}, {16, 48, "M"}}},
        {"equal payments, yearly",
         PresentValueEqualPaymentsScreen,
         {"100", "10", "3", "Y"},
         {{20, 46, "       $248.69"}, {21, 46, "       $273.55"}}},
        {"equal payments without the yearly/monthly answer",
         PresentValueEqualPaymentsScreen,
         {"100", "10", "3", ""},
         {{20, 46, Blanks(15)}, {21, 46, Blanks(15)}}},
        {"equal payments: a rate above 99 and more than 1000 payments read 0",
         PresentValueEqualPaymentsScreen,
         {"100", "99.5", "1001", "Y"},
         {{14, 48, "0      "}, {15, 48, "0      "}, {20, 46, Blanks(15)}}},
        {"one payment",
         PresentValueOnePaymentScreen,
         {"1000", "10", "2"},
         {{17, 47, "          $826.45 "}}},
        {"one payment at no discount",
         PresentValueOnePaymentScreen,
         {"1000", "0", "2"},
         {{17, 47, Blanks(18)}}},
        {"perpetuity", PresentValuePerpetuityScreen, {"100", "5"}, {{17, 44, "     $2,000.00  "}}},
        {"perpetuity: a rate above 100 empties its field",
         PresentValuePerpetuityScreen,
         {"100", "5", "100", "150"},
         {{14, 45, Blanks(6)}, {17, 44, Blanks(16)}}},
        {"perpetuity too wide for its picture",
         PresentValuePerpetuityScreen,
         {"999999999", "5"},
         {{17, 44, "%999,999,980.00"}}},
        {"perpetuity: the overflow form is blanked entirely",
         PresentValuePerpetuityScreen,
         {"999999999", "5", "999999999", "0"},
         {{17, 44, Blanks(16)}}},
    };
    // Expected cells are row, column and exact text, so trailing blanks in the expected strings
    // count in the check.
    for (const ScreenCase& c : cases) {
        RunCase(c);
    }
}

TEST_F(PresentValueScreens, TitlesAndInputPrompts) {
    // TitleColumn is where the title starts on row 10, and PromptEnd is the column that holds each
    // prompt's closing ": ".
    struct Layout {
        void (*Screen)(UiContext&);
        int TitleColumn;
        std::string Title;
        int PromptRows;  // input prompts from row 13
        int PromptEnd;
    };
    const Layout layouts[] = {
        {PresentValueEqualPaymentsScreen, 13, "Present Value of Equal Future Payments", 4, 46},
        {PresentValueOnePaymentScreen, 20, "Present Value of a Future Payment", 3, 45},
        {PresentValuePerpetuityScreen, 20, "Present Value - Perpetuities", 2, 42},
    };
    for (const Layout& layout : layouts) {
        // A fresh context for each screen keeps one layout's state out of the next.
        ctx = UiContext{};
        // No entries are typed, so only the screen's fixed text is read, and Run must return
        // false.
        EXPECT_FALSE(Run([&] { layout.Screen(ctx); }));
        EXPECT_EQ(sys.Text(10, layout.TitleColumn, static_cast<int>(layout.Title.size())),
                  layout.Title);
        // Prompt rows run consecutively from row 13, one per input field: four, three and two
        // rows.
        for (int row = 13; row < 13 + layout.PromptRows; ++row) {
            EXPECT_EQ(sys.Text(row, layout.PromptEnd, 2), ": ") << layout.Title << " row " << row;
        }
    }
}

}  // namespace
}  // namespace zentavo
