/*
 * Three stock calculator screens built on the constant-growth dividend relation, plus the formulas
 * behind them. Each screen is a constant CalculatorScreen table given to RunCalculatorScreen. Each
 * Compute reads fields by 1-based number and stores into results by the index of its ResultLine;
 * the rate and value screens also pass their raw strings through a limits hook. Those two screens
 * return false on an empty growth field, so a growth of 0 has to be typed. Every formula returns
 * an empty optional when its guard fails.
 */
#include "calculators/stock_calculators.h"

#include "calculators/calculator_screen.h"
#include "calculators/field_limits.h"

namespace zentavo {

namespace {

// All three screens: window rows 11-20, columns 4-60; prompts end in column 45, fields
// start in column 48.

constexpr std::string_view PercentPicture = "###.####";

// --- Stock Discount Rate.

constexpr ScreenText RatePrompts[] = {
    {13, 13, "Stock Dividend Payment per Year :"},
    {14, 25, "Present Stock Price :"},
    {15, 18, "Percent Growth of Dividend :"},
    {17, 21, "Discount Rate for Stock :"},
};

// The numbers Compute reads start at 1: dividend is field 1, price field 2, growth field 3.
constexpr InputField RateFields[] = {
    {13, 48, "##########"},  // dividend per year
    {14, 48, "#######"},     // share price
    {15, 48, "#######"},     // dividend growth, percent
};

constexpr ResultArea RateAreas[] = {{17, 47, 13}};

constexpr ResultLine RateResults[] = {{17, 47, PercentPicture}};

// ZeroAbove bounds the fields: dividend above 99, price above 9999, growth above 200. A dividend
// or price reset this way then fails StockDiscountRate's guard, while a reset growth is simply
// added as 0.
void RateLimits(std::span<std::string> values) {
    ZeroAbove(values, 1, 99);
    ZeroAbove(values, 2, 9999);
    ZeroAbove(values, 3, 200);
}

// A growth of 0 must be typed: an empty growth field leaves the rate blank.
bool RateCompute(const CalculatorInputs& in, CalculatorResults results) {
    if (in.Text(3).empty()) {
        return false;
    }
    // Example: dividend 2, price 50 and growth 3 give 2 / 50 x 100 + 3 = 7 percent.
    results[0] = StockDiscountRate(in.Number(1), in.Number(2), in.Number(3));
    return results[0].has_value();
}

constexpr CalculatorScreen RateScreen = {
    .Top = 11,
    .Bottom = 20,
    .Left = 4,
    .Right = 60,
    .Title = {10, 20, "Stock Discount Rate Percent"},
    .Prompts = RatePrompts,
    .Fields = RateFields,
    .Areas = RateAreas,
    .Results = RateResults,
    .ApplyLimits = RateLimits,
    .Compute = RateCompute,
};

// --- Stock Dividend Yield.

constexpr ScreenText YieldPrompts[] = {
    {13, 13, "Stock Dividend Payment per Year :"},
    {14, 25, "Present Stock Price :"},
    {17, 15, "Annual Dividend Yield Percent :"},
};

constexpr InputField YieldFields[] = {
    {13, 48, "#######"},    // dividend per year
    {14, 48, "#########"},  // share price
};

constexpr ResultArea YieldAreas[] = {{17, 47, 10}};

constexpr ResultLine YieldResults[] = {{17, 48, PercentPicture}};

// There is no empty check, because StockDividendYield already needs both inputs above 0.
bool YieldCompute(const CalculatorInputs& in, CalculatorResults results) {
    results[0] = StockDividendYield(in.Number(1), in.Number(2));
    return results[0].has_value();
}

constexpr CalculatorScreen YieldScreen = {
    .Top = 11,
    .Bottom = 20,
    .Left = 4,
    .Right = 60,
    .Title = {10, 23, "Stock Dividend Yield"},
    .Prompts = YieldPrompts,
    .Fields = YieldFields,
    .Areas = YieldAreas,
    .Results = YieldResults,
    .ApplyLimits = nullptr,
    .Compute = YieldCompute,
};

// --- Stock Value per Share.

constexpr ScreenText ValuePrompts[] = {
    {13, 13, "Stock Dividend Payment per Year :"},
    {14, 23, "Discount Rate Percent :"},
    {15, 18, "Percent Growth of Dividend :"},
    {17, 20, "Value per Share of Stock :"},
};

constexpr InputField ValueFields[] = {
    {13, 48, "#######"},  // dividend per year
    {14, 48, "#######"},  // discount rate, percent
    {15, 48, "#######"},  // dividend growth, percent
};

constexpr ResultArea ValueAreas[] = {{17, 47, 13}};

constexpr ResultLine ValueResults[] = {{17, 47, "$$##,###.##"}};

void ValueLimits(std::span<std::string> values) {
    ZeroAbove(values, 1, 999);
    ZeroAbove(values, 2, 99);
}

bool ValueCompute(const CalculatorInputs& in, CalculatorResults results) {
    // The growth must be typed here too. A discount rate equal to the growth still leaves the
    // result blank, through StockValuePerShare's guard.
    if (in.Text(3).empty()) {
        return false;
    }
    results[0] = StockValuePerShare(in.Number(1), in.Number(2), in.Number(3));
    return results[0].has_value();
}

constexpr CalculatorScreen ValueScreen = {
    .Top = 11,
    .Bottom = 20,
    .Left = 4,
    .Right = 60,
    .Title = {10, 7, "Stock Value per Share (Based on Dividend Payment Only)"},
    .Prompts = ValuePrompts,
    .Fields = ValueFields,
    .Areas = ValueAreas,
    .Results = ValueResults,
    .ApplyLimits = ValueLimits,
    .Compute = ValueCompute,
};

}  // namespace

// Growth has no guard of its own, so any value typed is added as it is.
std::optional<double> StockDiscountRate(double dividend, double price, double growth) {
    if (!(dividend > 0 && price > 0)) {
        return std::nullopt;
    }
    return dividend / price * 100 + growth;
}

std::optional<double> StockDividendYield(double dividend, double price) {
    if (!(dividend > 0 && price > 0)) {
        return std::nullopt;
    }
    return dividend / price * 100;
}

std::optional<double> StockValuePerShare(double dividend, double discountRate, double growth) {
    // Equal rate and growth are refused before the division by their difference, which would be 0.
    if (!(discountRate != growth && dividend > 0 && discountRate > 0)) {
        return std::nullopt;
    }
    // Example: dividend 2 at 7 % with 3 % growth gives 2 / 4 x 100 = 50. With the two rates
    // swapped it gives -50.
    return dividend / (discountRate - growth) * 100;
}

void StockDividendYieldScreen(UiContext& ctx) {
    RunCalculatorScreen(ctx, YieldScreen);
}

void StockDiscountRateScreen(UiContext& ctx) {
    RunCalculatorScreen(ctx, RateScreen);
}

void StockValuePerShareScreen(UiContext& ctx) {
    RunCalculatorScreen(ctx, ValueScreen);
}

}  // namespace zentavo
