/*
 * Checks the treasury bill earnings and investment-rate formulas and the tax-free yield
 * conversion. It then checks their screens: results, labels, guards, titles, prompt endings and
 * the attributes of the yield label and its number. On the tax screen the third entry chooses the
 * direction of the conversion. The label on row 17 changes with it.
 */
#include <gtest/gtest.h>

#include "calculators/calculator_cases.h"
#include "calculators/tax_free_yield.h"
#include "calculators/treasury_bills.h"

namespace zentavo {
namespace {

using testing::Blanks;
using testing::ScreenCase;

// Both labels are 36 characters long and start at column 11, so the result follows at column 47. A
// changed answer overwrites the whole label.
constexpr const char* TaxableLabel = "    Equivalent to Taxable Yield of :";
constexpr const char* TaxFreeLabel = "Equivalent to Non-Taxable Yield of :";

TEST(TreasuryFormulas, EarningsNeverExceedTheWholeDiscount) {
    // A face of 10000 at a 5 % discount is a 500 discount and a 9500 cost. Over 400 days the
    // earnings would be 10000 × 0.05 × 400 / 360 ≈ 555.56, so they stop at the 500 discount.
    const auto bill = TreasuryBillEarnings(10000, 5, 400);
    ASSERT_TRUE(bill.has_value());
    EXPECT_DOUBLE_EQ(bill->Earnings, 500);
    EXPECT_DOUBLE_EQ(bill->Cost, 9500);
    // A zero discount gives no earnings, and a price equal to the face value gives no investment
    // rate.
    EXPECT_FALSE(TreasuryBillEarnings(10000, 0, 91).has_value());
    EXPECT_FALSE(TreasuryBillInvestmentRate(10000, 10000, 91).has_value());
}

TEST(TaxFormulas, BracketOf100HasNoTaxableEquivalent) {
    // The taxable equivalent divides by 1 − bracket/100, so a bracket of 100 divides by zero. The
    // tax-free direction multiplies instead and gets 0. A bracket of 200 gives 6 / (1 − 2) = −6. A
    // bracket of 0 is refused in the tax-free direction.
    EXPECT_FALSE(EquivalentYield(6, 100, false).has_value());
    EXPECT_DOUBLE_EQ(*EquivalentYield(6, 100, true), 0);
    // Above 100 the sign turns, as the formula gives it.
    EXPECT_DOUBLE_EQ(*EquivalentYield(6, 200, false), -6);
    EXPECT_FALSE(EquivalentYield(6, 0, true).has_value());
}

class TreasuryAndTaxScreens : public testing::CalculatorScreenTest {};

TEST_F(TreasuryAndTaxScreens, ResultsLabelsAndGuards) {
    // Earnings over 91 days are 500 × 91 / 360 ≈ 126.39. A 150 % discount earns 15000 × 91 / 360 ≈
    // 3791.67 and costs 10000 − 15000. Investment rate is 125 / 9875 × 365 / 91 ≈ 5.0772 %. Tax: 6
    // / 0.72 ≈ 8.3333 and 8 × 0.72 = 5.76. The six-entry cases fill the three fields twice, and
    // the second round replaces the first.
    const ScreenCase cases[] = {
        {"earnings over 91 days",
         TreasuryBillEarningsScreen,
         {"10000", "5", "91"},
         {{17, 44, "       $126.39 "},
          {18, 44, "     $9,500.00 "},
          {19, 10, "(Assume 52 Week Maturity)"}}},
        {"earnings capped at the whole discount",
         TreasuryBillEarningsScreen,
         {"10000", "5", "400"},
         {{17, 44, "       $500.00"}, {18, 44, "     $9,500.00"}}},
        {"a discount above 100 gives a negative cost",
         TreasuryBillEarningsScreen,
         {"10000", "150", "91"},
         {{17, 44, "     $3,791.67"}, {18, 44, "    -$5,000.00"}}},
        {"earnings without days",
         TreasuryBillEarningsScreen,
         {"10000", "5", "0"},
         {{17, 44, Blanks(15)}, {18, 44, Blanks(15)}}},
        {"investment rate",
         TreasuryBillInvestmentRateScreen,
         {"10000", "9875", "91"},
         {{17, 46, "  5.0772     "}}},
        {"investment rate at the face value",
         TreasuryBillInvestmentRateScreen,
         {"10000", "10000", "91"},
         {{17, 46, Blanks(13)}}},
        {"tax-free yield to taxable",
         TaxFreeYieldScreen,
         {"6", "28", "N"},
         {{17, 11, std::string(TaxableLabel) + "  8.3333"}}},
        {"taxable yield to tax-free",
         TaxFreeYieldScreen,
         {"8", "28", "Y"},
         {{17, 11, std::string(TaxFreeLabel) + "  5.7600"}}},
        {"a small n counts as N",
         TaxFreeYieldScreen,
         {"6", "28", "n"},
         {{15, 48, "N"}, {17, 11, TaxableLabel}}},
        {"no answer: no label and no result",
         TaxFreeYieldScreen,
         {"6", "28", ""},
         {{17, 11, Blanks(36)}, {17, 47, Blanks(10)}}},
        {"the answer changed from N to Y replaces the whole label",
         TaxFreeYieldScreen,
         {"6", "28", "N", "8", "28", "Y"},
         {{17, 11, std::string(TaxFreeLabel) + "  5.7600"}}},
        {"a bracket of 100 with N fails the guard",
         TaxFreeYieldScreen,
         {"6", "28", "N", "6", "100", "N"},
         {{17, 11, Blanks(36)}, {17, 47, Blanks(10)}}},
        {"a bracket of 100 with Y leaves nothing taxable",
         TaxFreeYieldScreen,
         {"6", "100", "Y"},
         {{17, 11, std::string(TaxFreeLabel) + "  0.0000"}}},
    };
    for (const ScreenCase& c : cases) {
        RunCase(c);
    }
}

TEST_F(TreasuryAndTaxScreens, TitlesPromptsAndLabelColours) {
    // PromptEnd is the column of each prompt's closing ": ". The earnings screen has two result
    // rows, 17 and 18, each with a prompt.
    struct Layout {
        void (*Screen)(UiContext&);
        int TitleColumn;
        std::string Title;
        int PromptEnd;
        std::vector<int> PromptRows;
    };
    const Layout layouts[] = {
        {TreasuryBillEarningsScreen, 20, "Treasury Bills Earnings", 43, {13, 14, 15, 17, 18}},
        {TreasuryBillInvestmentRateScreen,
         20,
         "Treasury Bills Investment Rate",
         43,
         {13, 14, 15, 17}},
        {TaxFreeYieldScreen, 18, "Tax Free vs. Non-Tax Free Yield", 46, {13, 14, 15}},
    };
    for (const Layout& layout : layouts) {
        // A fresh context for each screen keeps one layout's state out of the next.
        ctx = UiContext{};
        EXPECT_FALSE(Run([&] { layout.Screen(ctx); }));
        EXPECT_EQ(sys.Text(10, layout.TitleColumn, static_cast<int>(layout.Title.size())),
                  layout.Title);
        for (int row : layout.PromptRows) {
            EXPECT_EQ(sys.Text(row, layout.PromptEnd, 2), ": ") << layout.Title << " row " << row;
        }
    }

    // Column 11 is the label's first character, and column 50 falls inside the result that starts
    // at column 47, so the two attributes are compared for label and number.
    RunCase({"label colours", TaxFreeYieldScreen, {"6", "28", "N"}, {}});
    EXPECT_EQ(sys.Attr(17, 11), 30);
    EXPECT_EQ(sys.Attr(17, 50), 31);
}

}  // namespace
}  // namespace zentavo
