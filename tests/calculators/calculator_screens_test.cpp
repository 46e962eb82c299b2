/*
 * Runs each of the 17 calculator screens with the fake pop-up tools. Each check is that the hot
 * keys F1, F2, F3 and a status-line click open their tools without moving the input field, and
 * that Esc ends the screen. The tool counters and ctx are reset before each screen. The same ctx
 * is then reused for the Esc run.
 */
#include <gtest/gtest.h>

#include "calculators/calculator_cases.h"
#include "calculators/depreciation.h"
#include "calculators/future_value.h"
#include "calculators/present_value.h"
#include "calculators/stock_calculators.h"
#include "calculators/tax_free_yield.h"
#include "calculators/treasury_bills.h"

namespace zentavo {
namespace {

class EveryCalculatorScreen : public testing::CalculatorScreenTest {};

// F1, F2, F3 and their status-line labels open the tools and come back to the same field;
// Esc leaves.
TEST_F(EveryCalculatorScreen, HotKeysOpenTheToolsAndEscLeaves) {
    // Every screen listed here is expected to have a second field on row 14.
    void (*const screens[])(UiContext&) = {
        FutureValueEqualPaymentsScreen,
        FutureValueOnePaymentScreen,
        PaymentsForFutureValueScreen,
        RateForFutureValueScreen,
        YearsForFutureValueScreen,
        PresentValueEqualPaymentsScreen,
        PresentValueOnePaymentScreen,
        PresentValuePerpetuityScreen,
        StockDividendYieldScreen,
        StockDiscountRateScreen,
        StockValuePerShareScreen,
        TreasuryBillEarningsScreen,
        TreasuryBillInvestmentRateScreen,
        TaxFreeYieldScreen,
        StraightLineScreen,
        DoubleDecliningBalanceScreen,
        SumOfTheYearsDigitsScreen,
    };
    for (size_t i = 0; i < std::size(screens); ++i) {
        SCOPED_TRACE(i);
        testing::toolCalls = {};
        ctx = UiContext{};
        // Enter moves to field 2. The click at row 25, column 20 is expected to open the
        // calculator, so it counts twice.
        sys.Press("Enter").Press("F1").Press("F2").Press("F3").Click(25, 20);
        EXPECT_FALSE(Run([&] { screens[i](ctx); }));
        EXPECT_EQ(testing::toolCalls.Calculator, 2);
        EXPECT_EQ(testing::toolCalls.Calendar, 1);
        EXPECT_EQ(testing::toolCalls.Notepad, 1);
        // After all four tools, the form is still in field 2 with the cursor on row 14.
        EXPECT_EQ(ctx.CurrentField, 2);
        EXPECT_EQ(sys.CursorRow(), 14);
        sys.Press("Esc");
        // A true result means the screen ended.
        EXPECT_TRUE(Run([&] { screens[i](ctx); }));
    }
}

}  // namespace
}  // namespace zentavo
