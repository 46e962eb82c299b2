/*
 * Tests the future-value formula functions and then the five screens built on them. Formula tests
 * read the optional results directly: money values carry an added 0.0049, and inputs with no
 * answer give an empty optional. The screen tests pass ScreenCase entries to the fixture's
 * RunCase. Each entry names a screen, the field texts typed and the text expected at given rows
 * and columns. A layout test checks each screen's title and its " : " prompt endings.
 */
#include "calculators/future_value.h"

#include <gtest/gtest.h>

#include "calculators/calculator_cases.h"

namespace zentavo {
namespace {

using testing::Blanks;
using testing::ScreenCase;

TEST(FutureValueFormulas, AdditionsAtTheStartOfEachPeriod) {
    // This is 12 % a year over one year with monthly additions (true): 12 additions of 100 at 1 %
    // a month. Each addition earns from the start of its month.
    const auto value = FutureValueEqualPayments(0, 12, 1, 100, true);
    ASSERT_TRUE(value.has_value());
    // (1.01^13 - 1) x 100 / 0.01 - 100, plus 0.0049 (single) from the initial amount.
    EXPECT_NEAR(value->Value, 1280.932804 + 0.004900000058114529, 1e-6);
    // Growth is the value less the 1,200 added, with the same 0.0049 carried along.
    EXPECT_NEAR(value->Growth, 80.932804 + 0.004900000058114529, 1e-6);
}

TEST(FutureValueFormulas, GuardsRefuseWhatCannotBeWorkedOut) {
    // Each call is refused: no payment added, a present value of 0, a rate of 0, a future value
    // equal to the present one, and a future value below the present one.
    EXPECT_FALSE(FutureValueEqualPayments(1000, 12, 1, 0, true).has_value());
    EXPECT_FALSE(FutureValueOnePayment(0, 10, 2).has_value());
    EXPECT_FALSE(PaymentsForFutureValue(1000, 0, 100, false).has_value());
    EXPECT_FALSE(RateForFutureValue(1000, 1000, 10).has_value());
    EXPECT_FALSE(YearsForFutureValue(1000, 2000, 7).has_value());
}

// The fixture adds nothing to CalculatorScreenTest.
class FutureValueScreens : public testing::CalculatorScreenTest {};

TEST_F(FutureValueScreens, ResultsLimitsAndGuards) {
    // Worked numbers from the cases: 1000 at 10 % for 2 years gives 1,210.00. Reaching 1000 at 12
    // % with 100 a year takes 7.0 payments, or 9.6 monthly, which is 0.8 years. Doubling 1000 to
    // 2000 in 10 years needs 2^(1/10) - 1 = 7.1773 %. Doubling at 7.2 % takes ln 2 / ln 1.072 =
    // 9.97 years. 2000 from 1 in one year is 199,900 %, shown as "%900.0000" with only its
    // lowest-order digits.
    const ScreenCase cases[] = {
        {"equal payments, monthly (typed in small letters)",
         FutureValueEqualPaymentsScreen,
         {"0", "12", "1", "100", "m"},
         {{20, 43, "     $1,280.94  "}, {21, 43, "        $80.94 "}, {17, 48, "M"}}},
        {"equal payments, yearly",
         FutureValueEqualPaymentsScreen,
         {"1000", "10", "2", "100", "Y"},
         // 1000 x 1.1^2 + 0.0049, and 100 x (1.1^3 - 1) / 0.1 - 100.
         {{20, 43, "     $1,441.00"}, {21, 43, "       $241.00"}}},
        {"equal payments without the monthly/yearly answer",
         FutureValueEqualPaymentsScreen,
         {"0", "12", "1", "100", ""},
         {{20, 43, Blanks(16)}, {21, 43, Blanks(16)}}},
        {"equal payments adding nothing",
         FutureValueEqualPaymentsScreen,
         {"1000", "12", "1", "0", "M"},
         {{20, 43, Blanks(16)}}},
        {"equal payments: a rate above 99 and 151 years read 0",
         FutureValueEqualPaymentsScreen,
         {"0", "100", "151", "100", "M"},
         {{14, 48, "0      "}, {15, 48, "0      "}, {20, 43, Blanks(16)}}},
        {"equal payments: a wide result is blanked from its first column",
         FutureValueEqualPaymentsScreen,
         {"9999999999", "10", "10", "100", "Y", "9999999999", "10", "10", "0"},
         {{20, 43, Blanks(16)}, {21, 43, Blanks(16)}}},
        {"one payment",
         FutureValueOnePaymentScreen,
         {"1000", "10", "2"},
         {{17, 43, "     $1,210.00  "}, {18, 43, "       $210.00  "}}},
        {"one payment too wide for its picture",
         FutureValueOnePaymentScreen,
         {"9999999999", "10", "10"},
         // 25,937,424,598.41 keeps its lowest-order digits behind the "%".
         {{17, 43, "%937,424,598.41"}}},
        {"one payment over 0 years",
         FutureValueOnePaymentScreen,
         {"1000", "10", "0"},
         {{17, 43, Blanks(16)}, {18, 43, Blanks(16)}}},
        {"number of payments, yearly: no years line",
         PaymentsForFutureValueScreen,
         {"1000", "12", "100", "Y"},
         {{18, 48, "    7.0     "}, {19, 30, Blanks(30)}}},
        {"number of payments, monthly: the years line and its prompt",
         PaymentsForFutureValueScreen,
         {"1000", "12", "100", "m"},
         {{18, 48, "    9.6"}, {19, 30, "Number of Years :     0.8"}}},
        {"number of payments, monthly then yearly",
         PaymentsForFutureValueScreen,
         {"1000", "12", "100", "M", "1000", "12", "100", "Y"},
         {{18, 48, "    7.0"}, {19, 30, Blanks(30)}}},
        {"number of payments: a rate of 100 reads 0",
         PaymentsForFutureValueScreen,
         {"1000", "100", "100", "M"},
         {{14, 48, "0      "}, {18, 48, Blanks(12)}, {19, 30, Blanks(30)}}},
        {"interest rate, after two fill blanks",
         RateForFutureValueScreen,
         {"2000", "1000", "10"},
         {{17, 47, "    7.1773 "}}},
        {"interest rate: future value equal to present value",
         RateForFutureValueScreen,
         {"2000", "2000", "10"},
         {{17, 47, Blanks(11)}}},
        {"interest rate too wide for its picture",
         RateForFutureValueScreen,
         {"2000", "1", "1"},
         {{17, 47, "  %900.0000"}}},
        {"interest rate: the overflow form is blanked entirely",
         RateForFutureValueScreen,
         {"2000", "1", "1", "2000", "1", "151"},
         {{15, 48, "0     "}, {17, 47, Blanks(11)}}},
        {"time period",
         YearsForFutureValueScreen,
         {"2000", "1000", "7.2"},
         {{17, 47, "  9.97    "}}},
        {"time period: a rate above 150 reads 0",
         YearsForFutureValueScreen,
         {"2000", "1000", "151"},
         {{15, 48, "0     "}, {17, 47, Blanks(10)}}},
    };
    for (const ScreenCase& c : cases) {
        RunCase(c);
    }
}

TEST_F(FutureValueScreens, TitlesAndInputPromptsEndingInColumn46) {
    // Each layout gives the screen function, the column where its title starts, and how many input
    // prompts it shows.
    struct Layout {
        void (*Screen)(UiContext&);
        int TitleColumn;
        std::string Title;
        int PromptRows;  // input prompts from row 13
    };
    const Layout layouts[] = {
        {FutureValueEqualPaymentsScreen, 20, "Future Value (Equal Payments)", 5},
        {FutureValueOnePaymentScreen, 20, "Future Value (One Payment)", 3},
        {PaymentsForFutureValueScreen, 17, "Number of Payments for Future Value", 4},
        {RateForFutureValueScreen, 18, "Interest Rate for Future Value", 3},
        {YearsForFutureValueScreen, 20, "Time Period for Future Value", 3},
    };
    for (const Layout& layout : layouts) {
        // A fresh context for each screen keeps one screen's state out of the next.
        ctx = UiContext{};
        // Nothing is typed, so the screen is still waiting for input and Run returns false.
        EXPECT_FALSE(Run([&] { layout.Screen(ctx); }));
        EXPECT_EQ(sys.Text(10, layout.TitleColumn, static_cast<int>(layout.Title.size())),
                  layout.Title);
        for (int row = 13; row < 13 + layout.PromptRows; ++row) {
            // Each prompt row has " : " in columns 45 to 47, so input fields start in column 48,
            // where the result cases read typed values such as "0      ".
            EXPECT_EQ(sys.Text(row, 45, 3), " : ") << layout.Title << " row " << row;
        }
    }
}

}  // namespace
}  // namespace zentavo
