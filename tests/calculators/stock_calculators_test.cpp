/*
 * Checks the three stock formulas and their screens. Value per share, discount rate and dividend
 * yield are tested directly first. Screen cases then run through the shared case runner. Last come
 * the titles and the " : " prompt endings, which all three screens place at column 44.
 */
#include "calculators/stock_calculators.h"

#include <gtest/gtest.h>

#include "calculators/calculator_cases.h"

namespace zentavo {
namespace {

using testing::Blanks;
using testing::ScreenCase;

TEST(StockFormulas, ValuePerShareTakesTheSignOfTheRateGap) {
    // Value per share is the dividend over the gap between rate and growth in percent: 2 / (0.09 −
    // 0.05) = 50. Swapping rate and growth makes the gap, and the value, negative. An equal rate
    // and growth leaves no gap to divide by, so there is no value.
    EXPECT_DOUBLE_EQ(*StockValuePerShare(2, 9, 5), 50);
    EXPECT_DOUBLE_EQ(*StockValuePerShare(2, 5, 9), -50);
    EXPECT_FALSE(StockValuePerShare(2, 5, 5).has_value());
    // A dividend of 0 gives no discount rate, and a price of 0 gives no yield.
    EXPECT_FALSE(StockDiscountRate(0, 50, 5).has_value());
    EXPECT_FALSE(StockDividendYield(3, 0).has_value());
}

class StockScreens : public testing::CalculatorScreenTest {};

TEST_F(StockScreens, ResultsLimitsAndGuards) {
    // Discount rate is yield plus growth: 2 / 50 = 4 %, plus 5 gives 9.0000. An empty growth
    // blanks the result, while a typed 0 gives 4.0000. Dividend yield is 3 / 60 = 5 %. The
    // too-wide case is 999 / (0.05 − 0.0499) ≈ 9,990,000, shown as % and the trailing digits. A
    // fourth entry starts over at field 1, so "150" replaces the dividend on row 13.
    const ScreenCase cases[] = {
        {"discount rate: yield plus growth",
         StockDiscountRateScreen,
         {"2", "50", "5"},
         {{17, 47, "  9.0000     "}}},
        {"discount rate with the growth field empty",
         StockDiscountRateScreen,
         {"2", "50", ""},
         {{17, 47, Blanks(13)}}},
        {"discount rate with a growth of 0 typed",
         StockDiscountRateScreen,
         {"2", "50", "0"},
         {{17, 47, "  4.0000"}}},
        {"discount rate: a dividend above 99 reads 0",
         StockDiscountRateScreen,
         {"2", "50", "5", "150"},
         {{13, 48, "0         "}, {17, 47, Blanks(13)}}},
        {"discount rate: a price above 9999 and a growth above 200 read 0",
         StockDiscountRateScreen,
         {"2", "10000", "201"},
         {{14, 48, "0      "}, {15, 48, "0      "}, {17, 47, Blanks(13)}}},
        {"dividend yield, written from column 48",
         StockDividendYieldScreen,
         {"3", "60"},
         {{17, 47, "   5.0000  "}}},
        {"dividend yield without a price",
         StockDividendYieldScreen,
         {"3", ""},
         {{17, 47, Blanks(10)}}},
        {"value per share", StockValuePerShareScreen, {"2", "9", "5"}, {{17, 47, "    $50.00   "}}},
        {"value per share, growth above the rate: the sign before the dollar",
         StockValuePerShareScreen,
         {"2", "5", "9"},
         {{17, 47, "   -$50.00"}}},
        {"value per share, growth equal to the rate",
         StockValuePerShareScreen,
         {"2", "5", "5"},
         {{17, 47, Blanks(13)}}},
        {"value per share without growth",
         StockValuePerShareScreen,
         {"2", "9", ""},
         {{17, 47, Blanks(13)}}},
        {"value per share too wide for its picture",
         StockValuePerShareScreen,
         {"999", "5", "4.99"},
         {{17, 47, "%990,000.00"}}},
        {"value per share: a dividend above 999 and a rate above 99 read 0",
         StockValuePerShareScreen,
         {"1000", "100", "5"},
         // Field 1 is being edited again, so its empty places show the fill character.
         {{13, 48, "0░░░░░░"}, {14, 48, "0      "}, {17, 47, Blanks(13)}}},
    };
    for (const ScreenCase& c : cases) {
        RunCase(c);
    }
}

TEST_F(StockScreens, TitlesAndPromptsEndingInColumn45) {
    // PromptRows are listed rather than counted because row 16 has no prompt, while the result row
    // 17 has its own " : ".
    struct Layout {
        void (*Screen)(UiContext&);
        int TitleColumn;
        std::string Title;
        std::vector<int> PromptRows;
    };
    const Layout layouts[] = {
        {StockDiscountRateScreen, 20, "Stock Discount Rate Percent", {13, 14, 15, 17}},
        {StockDividendYieldScreen, 23, "Stock Dividend Yield", {13, 14, 17}},
        {StockValuePerShareScreen,
         7,
         "Stock Value per Share (Based on Dividend Payment Only)",
         {13, 14, 15, 17}},
    };
    for (const Layout& layout : layouts) {
        // A fresh context for each screen keeps one layout's state out of the next.
        ctx = UiContext{};
        EXPECT_FALSE(Run([&] { layout.Screen(ctx); }));
        EXPECT_EQ(sys.Text(10, layout.TitleColumn, static_cast<int>(layout.Title.size())),
                  layout.Title);
        for (int row : layout.PromptRows) {
            // Reads three characters from column 44: a space, the colon and a space.
            EXPECT_EQ(sys.Text(row, 44, 3), " : ") << layout.Title << " row " << row;
        }
    }
}

}  // namespace
}  // namespace zentavo
