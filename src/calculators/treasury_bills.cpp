/*
 * Two Treasury bill screens, earnings and investment rate, plus the formulas they call. Each
 * screen is a constant CalculatorScreen table passed to RunCalculatorScreen. Neither screen has a
 * limits hook, so each Compute hands the three numbers straight to its formula. Compute returns
 * false whenever the formula's guard gives an empty result. Earnings use a 360-day year and the
 * rate a 365-day year, which gives the constants 36000 and 36500 (100 for the percent times the
 * days).
 */
#include "calculators/treasury_bills.h"

#include "calculators/calculator_screen.h"

namespace zentavo {

namespace {

// Both screens: window rows 11-20, columns 4-60; prompts end in column 43, fields start in
// column 46.

// --- Treasury Bills Earnings.

constexpr ScreenText EarningsPrompts[] = {
    {13, 24, "Face Value of Bill :"},
    {14, 20, "Discount Rate for Bill :"},
    {15, 10, "Number of Days since Issued Date :"},
    {17, 17, "Yield or Earnings on Bill :"},
    {18, 7, "Cost to Purchase T-Bill at Discount :"},
    {19, 10, "(Assume 52 Week Maturity)"},
};

constexpr InputField EarningsFields[] = {
    {13, 46, "##########"},  // face value
    {14, 46, "#######"},     // discount rate, percent per year
    {15, 46, "#######"},     // days since the issue date
};

constexpr ResultArea EarningsAreas[] = {{17, 44, 15}, {18, 44, 15}};

constexpr ResultLine EarningsResults[] = {
    {17, 44, AmountPicture},  // earnings
    {18, 44, AmountPicture},  // purchase cost
};

// Both results come from one call and are written in the order of EarningsResults: earnings on row
// 17, cost on row 18.
bool EarningsCompute(const CalculatorInputs& in, CalculatorResults results) {
    const auto bill = TreasuryBillEarnings(in.Number(1), in.Number(2), in.Number(3));
    if (!bill.has_value()) {
        return false;
    }
    results[0] = bill->Earnings;
    results[1] = bill->Cost;
    return true;
}

constexpr CalculatorScreen EarningsScreen = {
    .Top = 11,
    .Bottom = 20,
    .Left = 4,
    .Right = 60,
    .Title = {10, 20, "Treasury Bills Earnings"},
    .Prompts = EarningsPrompts,
    .Fields = EarningsFields,
    .Areas = EarningsAreas,
    .Results = EarningsResults,
    .ApplyLimits = nullptr,
    .Compute = EarningsCompute,
};

// --- Treasury Bills Investment Rate.

constexpr ScreenText RatePrompts[] = {
    {13, 24, "Face Value of Bill :"},
    {14, 16, "Purchased Price for T-Bill :"},
    {15, 14, "Maturity Days for this Issue :"},
    {17, 18, "Annual Investment Rate % :"},
};

constexpr InputField RateFields[] = {
    {13, 46, "##########"},  // face value
    {14, 46, "##########"},  // purchase price
    {15, 46, "#######"},     // days to maturity
};

constexpr ResultArea RateAreas[] = {{17, 46, 13}};

constexpr ResultLine RateResults[] = {{17, 46, "###.####"}};

// No limits hook is set, so TreasuryBillInvestmentRate's guard is the only check on these inputs.
bool RateCompute(const CalculatorInputs& in, CalculatorResults results) {
    results[0] = TreasuryBillInvestmentRate(in.Number(1), in.Number(2), in.Number(3));
    return results[0].has_value();
}

constexpr CalculatorScreen RateScreen = {
    .Top = 11,
    .Bottom = 20,
    .Left = 4,
    .Right = 60,
    .Title = {10, 20, "Treasury Bills Investment Rate"},
    .Prompts = RatePrompts,
    .Fields = RateFields,
    .Areas = RateAreas,
    .Results = RateResults,
    .ApplyLimits = nullptr,
    .Compute = RateCompute,
};

}  // namespace

std::optional<BillEarnings> TreasuryBillEarnings(double face, double discountRate, double days) {
    if (!(face > 0 && discountRate > 0 && days > 0)) {
        return std::nullopt;
    }
    // This is simple discount over a 360-day year. Face 10000 at 5 % for 90 days earns 90 x 50000
    // / 36000 = 125.
    double earnings = days * (face * discountRate) / 36000;
    // The screen notes that it assumes a 52-week bill.
    const double cost = face * (1 - discountRate / 100);
    // Earnings are capped at the whole discount. At 400 days the formula gives 555.56, but cost
    // 9500 plus that exceeds the face value, so earnings become 10000 - 9500 = 500.
    if (cost + earnings > face) {
        earnings = face - cost;
    }
    return BillEarnings{earnings, cost};
}

std::optional<double> TreasuryBillInvestmentRate(double face, double price, double days) {
    // A price at or above face value would give a zero or negative rate, so it is refused along
    // with the other guards.
    if (!(face > 0 && price > 0 && days > 0 && face > price)) {
        return std::nullopt;
    }
    // Example: face 10000 bought at 9800 for 180 days gives 200 / (9800 x 180) x 36500 = 4.1383
    // percent.
    return (face - price) / (price * days) * 36500;
}

void TreasuryBillEarningsScreen(UiContext& ctx) {
    RunCalculatorScreen(ctx, EarningsScreen);
}

void TreasuryBillInvestmentRateScreen(UiContext& ctx) {
    RunCalculatorScreen(ctx, RateScreen);
}

}  // namespace zentavo
