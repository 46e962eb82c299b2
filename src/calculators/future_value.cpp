#include "calculators/future_value.h"

#include <cmath>

#include "calculators/calculator_screen.h"
#include "calculators/field_limits.h"

namespace zentavo {

namespace {

// Added to a compounded amount, as on the loan screen: 0.0049 single is 0.004900000058114529.
constexpr double CentRaise = static_cast<double>(0.0049f);

constexpr std::string_view CountPicture = "#,###.#";

// Rates above 99 percent and more than 150 years read "0"; the answer field is kept in
// capitals so "m" counts as monthly.
constexpr double RateLimit = 99;
constexpr double YearLimit = 150;

bool IsMonthly(const CalculatorInputs& in, int field) {
    return in.Text(field) == "M";
}

// --- Future Value (Equal Payments). Prompts end in column 46; fields start in column 48.

constexpr ScreenText EqualPrompts[] = {
    {13, 20, "Initial Investment Amount :"},
    {14, 25, "Annual Interest Rate :"},
    {15, 7, "Number of Years to Compound Investment :"},
    {16, 8, "Amount added to Investment per Period :"},
    {17, 7, "Amount added Monthly or Yearly (M\\Y) ? :"},
    {20, 13, "Future Value of Investment :"},
    {21, 13, "Growth from Compounding -> :"},
};

constexpr InputField EqualFields[] = {
    {13, 48, "##########", "", "0"},  // initial amount, may stay 0
    {14, 48, "#######"},              // yearly rate, percent
    {15, 48, "#######"},              // years
    {16, 48, "##########"},           // amount added per period
    {17, 48, "*", "YMym"},            // M monthly, Y yearly
};

// The amounts start in column 43, so the areas do too: a wide result blanked from column
// 44 would leave its first character behind.
constexpr ResultArea EqualAreas[] = {{20, 43, 16}, {21, 43, 16}};

constexpr ResultLine EqualResults[] = {
    {20, 43, AmountPicture},  // future value
    {21, 43, AmountPicture},  // growth
};

void EqualLimits(std::span<std::string> values) {
    ZeroAbove(values, 2, RateLimit);
    ZeroAbove(values, 3, YearLimit);
    UpperCaseField(values, 5);
}

bool EqualCompute(const CalculatorInputs& in, CalculatorResults results) {
    if (in.Text(5).empty()) {
        return false;
    }
    const auto value = FutureValueEqualPayments(in.Number(1), in.Number(2), in.Number(3),
                                                in.Number(4), IsMonthly(in, 5));
    if (!value.has_value()) {
        return false;
    }
    results[0] = value->Value;
    results[1] = value->Growth;
    return true;
}

constexpr CalculatorScreen EqualScreen = {
    .Top = 11,
    .Bottom = 23,
    .Left = 4,
    .Right = 60,
    .Title = {10, 20, "Future Value (Equal Payments)"},
    .Prompts = EqualPrompts,
    .Fields = EqualFields,
    .Areas = EqualAreas,
    .Results = EqualResults,
    .ApplyLimits = EqualLimits,
    .Compute = EqualCompute,
};

// --- Future Value (One Payment).

constexpr ScreenText OnePrompts[] = {
    {13, 20, "Initial Investment Amount :"},
    {14, 25, "Annual Interest Rate :"},
    {15, 7, "Number of Years to Compound Investment :"},
    {17, 13, "Future Value of Investment :"},
    {18, 13, "Growth from Compounding -> :"},
};

constexpr InputField OneFields[] = {
    {13, 48, "##########"},  // initial amount
    {14, 48, "#######"},     // yearly rate, percent
    {15, 48, "#######"},     // years
};

constexpr ResultArea OneAreas[] = {{17, 43, 16}, {18, 43, 16}};

constexpr ResultLine OneResults[] = {
    {17, 43, AmountPicture},  // future value
    {18, 43, AmountPicture},  // growth
};

void OneLimits(std::span<std::string> values) {
    ZeroAbove(values, 2, RateLimit);
    ZeroAbove(values, 3, YearLimit);
}

bool OneCompute(const CalculatorInputs& in, CalculatorResults results) {
    const auto value = FutureValueOnePayment(in.Number(1), in.Number(2), in.Number(3));
    if (!value.has_value()) {
        return false;
    }
    results[0] = value->Value;
    results[1] = value->Growth;
    return true;
}

constexpr CalculatorScreen OneScreen = {
    .Top = 11,
    .Bottom = 20,
    .Left = 4,
    .Right = 60,
    .Title = {10, 20, "Future Value (One Payment)"},
    .Prompts = OnePrompts,
    .Fields = OneFields,
    .Areas = OneAreas,
    .Results = OneResults,
    .ApplyLimits = OneLimits,
    .Compute = OneCompute,
};

// --- Number of Payments for Future Value.

constexpr ScreenText PaymentsPrompts[] = {
    {13, 26, "Future Value Amount :"},
    {14, 25, "Annual Interest Rate :"},
    {15, 8, "Amount added to Investment per Period :"},
    {16, 7, "Amount added Monthly or Yearly (M\\Y) ? :"},
    {18, 27, "Number of Payments :"},
};

constexpr InputField PaymentsFields[] = {
    {13, 48, "##########"},  // target future value
    {14, 48, "#######"},     // yearly rate, percent
    {15, 48, "##########"},  // amount added per period
    {16, 48, "*", "YMym"},   // M monthly, Y yearly
};

// The second area also takes away the years prompt, which only monthly additions show.
constexpr ResultArea PaymentsAreas[] = {{18, 48, 12}, {19, 30, 30}};

constexpr ResultLine PaymentsResults[] = {
    {18, 48, CountPicture},                                 // payments
    {19, 48, CountPicture, {19, 30, "Number of Years :"}},  // years, monthly only
};

void PaymentsLimits(std::span<std::string> values) {
    ZeroAbove(values, 2, RateLimit);
    UpperCaseField(values, 4);
}

bool PaymentsCompute(const CalculatorInputs& in, CalculatorResults results) {
    if (in.Text(4).empty()) {
        return false;
    }
    const bool monthly = IsMonthly(in, 4);
    const auto count = PaymentsForFutureValue(in.Number(1), in.Number(2), in.Number(3), monthly);
    if (!count.has_value()) {
        return false;
    }
    results[0] = *count;
    if (monthly) {
        results[1] = *count / 12;
    }
    return true;
}

constexpr CalculatorScreen PaymentsScreen = {
    .Top = 11,
    .Bottom = 20,
    .Left = 4,
    .Right = 60,
    .Title = {10, 17, "Number of Payments for Future Value"},
    .Prompts = PaymentsPrompts,
    .Fields = PaymentsFields,
    .Areas = PaymentsAreas,
    .Results = PaymentsResults,
    .ApplyLimits = PaymentsLimits,
    .Compute = PaymentsCompute,
};

// --- Interest Rate for Future Value.

constexpr ScreenText RatePrompts[] = {
    {13, 22, "Future Investment Value :"},
    {14, 21, "Present Investment Value :"},
    {15, 7, "Number of Years to Compound Investment :"},
    {17, 15, "Annual Interest Rate Percent :"},
};

constexpr InputField RateFields[] = {
    {13, 48, "##########"},  // future value
    {14, 48, "##########"},  // present value
    {15, 48, "######"},      // years
};

// Eleven columns, so a rate too wide for its picture ("%" and 8 more) is blanked entirely.
constexpr ResultArea RateAreas[] = {{17, 47, 11}};

constexpr ResultLine RateResults[] = {{17, 49, "###.####"}};

void RateLimits(std::span<std::string> values) {
    ZeroAbove(values, 3, YearLimit);
}

bool RateCompute(const CalculatorInputs& in, CalculatorResults results) {
    results[0] = RateForFutureValue(in.Number(1), in.Number(2), in.Number(3));
    return results[0].has_value();
}

constexpr CalculatorScreen RateScreen = {
    .Top = 11,
    .Bottom = 20,
    .Left = 4,
    .Right = 60,
    .Title = {10, 18, "Interest Rate for Future Value"},
    .Prompts = RatePrompts,
    .Fields = RateFields,
    .Areas = RateAreas,
    .Results = RateResults,
    .ApplyLimits = RateLimits,
    .Compute = RateCompute,
};

// --- Time Period for Future Value.

constexpr ScreenText YearsPrompts[] = {
    {13, 22, "Future Investment Value :"},
    {14, 21, "Present Investment Value :"},
    {15, 25, "Annual Interest Rate :"},
    {17, 7, "Number of Years to Compound Investment :"},
};

constexpr InputField YearsFields[] = {
    {13, 48, "##########"},  // future value
    {14, 48, "##########"},  // present value
    {15, 48, "######"},      // yearly rate, percent
};

constexpr ResultArea YearsAreas[] = {{17, 47, 10}};

constexpr ResultLine YearsResults[] = {{17, 47, "###.##"}};

void YearsLimits(std::span<std::string> values) {
    ZeroAbove(values, 3, YearLimit);
}

bool YearsCompute(const CalculatorInputs& in, CalculatorResults results) {
    results[0] = YearsForFutureValue(in.Number(1), in.Number(2), in.Number(3));
    return results[0].has_value();
}

constexpr CalculatorScreen YearsScreen = {
    .Top = 11,
    .Bottom = 20,
    .Left = 4,
    .Right = 60,
    .Title = {10, 20, "Time Period for Future Value"},
    .Prompts = YearsPrompts,
    .Fields = YearsFields,
    .Areas = YearsAreas,
    .Results = YearsResults,
    .ApplyLimits = YearsLimits,
    .Compute = YearsCompute,
};

}  // namespace

std::optional<FutureValue> FutureValueEqualPayments(double initial, double yearlyRate, double years,
                                                    double addition, bool monthly) {
    const double rate = monthly ? yearlyRate / 100 / 12 : yearlyRate / 100;
    const double periods = monthly ? years * 12 : years;
    if (!(addition > 0 && rate > 0 && periods > 0)) {
        return std::nullopt;
    }
    const double fromInitial = initial * std::pow(1 + rate, periods) + CentRaise;
    // Each addition is made at the start of its period, so it earns one period more.
    const double fromAdditions = (std::pow(1 + rate, periods + 1) - 1) * addition / rate - addition;
    const double growth = (fromInitial - initial) + (fromAdditions - periods * addition);
    return FutureValue{fromAdditions + fromInitial, growth};
}

std::optional<FutureValue> FutureValueOnePayment(double initial, double yearlyRate, double years) {
    const double rate = yearlyRate / 100;
    if (!(initial > 0 && rate > 0 && years > 0)) {
        return std::nullopt;
    }
    const double value = initial * std::pow(1 + rate, years) + CentRaise;
    return FutureValue{value, value - initial};
}

std::optional<double> PaymentsForFutureValue(double target, double yearlyRate, double addition,
                                             bool monthly) {
    const double rate = monthly ? yearlyRate / 100 / 12 : yearlyRate / 100;
    if (!(addition > 0 && rate > 0 && target > 0)) {
        return std::nullopt;
    }
    // Additions at the end of each period.
    return std::fabs(std::log(target * rate / addition + 1) / std::log(1 + rate));
}

std::optional<double> RateForFutureValue(double future, double present, double years) {
    if (!(future > 0 && present > 0 && years > 0 && future > present)) {
        return std::nullopt;
    }
    return (std::pow(future / present, 1 / years) - 1) * 100;
}

std::optional<double> YearsForFutureValue(double future, double present, double yearlyRate) {
    const double rate = yearlyRate / 100;
    if (!(future > 0 && present > 0 && rate > 0 && future > present)) {
        return std::nullopt;
    }
    return std::log(future / present) / std::log(1 + rate);
}

void FutureValueEqualPaymentsScreen(UiContext& ctx) {
    RunCalculatorScreen(ctx, EqualScreen);
}

void FutureValueOnePaymentScreen(UiContext& ctx) {
    RunCalculatorScreen(ctx, OneScreen);
}

void PaymentsForFutureValueScreen(UiContext& ctx) {
    RunCalculatorScreen(ctx, PaymentsScreen);
}

void RateForFutureValueScreen(UiContext& ctx) {
    RunCalculatorScreen(ctx, RateScreen);
}

void YearsForFutureValueScreen(UiContext& ctx) {
    RunCalculatorScreen(ctx, YearsScreen);
}

}  // namespace zentavo
