/*
 * Three present-value calculator screens and the formulas they call. Each screen is a constant
 * CalculatorScreen table of prompts, input fields, blanking areas and result lines, handed to
 * RunCalculatorScreen. A screen's Compute reads fields by 1-based number: EqualFields has four
 * fields, and EqualCompute reads the Y/M answer as Text(4). Compute calls the matching public
 * formula and stores each value by the index of its ResultLine. ApplyLimits, where set, receives
 * the raw field strings. Every formula takes yearly percentages and returns an empty optional when
 * an input is not above 0.
 */
#include "calculators/present_value.h"

#include <cmath>

#include "calculators/calculator_screen.h"
#include "calculators/field_limits.h"

namespace zentavo {

namespace {

// --- Present Value of Equal Future Payments. Input prompts end in column 46.

constexpr ScreenText EqualPrompts[] = {
    {13, 14, "Equal Future Payment Amounts of :"},
    {14, 30, "Discount Rate % :"},
    {15, 16, "Number of Payments to be made :"},
    {16, 7, "Payment made Yearly or Monthly (Y/M) ? :"},
    {18, 19, "(Present Value)"},
    {20, 11, "1'st Payment made End of Period :"},
    {21, 5, "1'st Payment made Beginning of Period :"},
};

// Field order fixes the numbers Compute reads: the payment is field 1 and the Y/M answer is field
// 4.
constexpr InputField EqualFields[] = {
    {13, 48, "##########"},  // payment
    {14, 48, "#######"},     // discount rate, percent
    {15, 48, "#######"},     // number of payments (years when monthly)
    {16, 48, "*", "YMym"},   // M monthly, Y yearly
};

constexpr ResultArea EqualAreas[] = {{20, 46, 15}, {21, 46, 15}};

constexpr ResultLine EqualResults[] = {
    {20, 46, AmountPicture},  // first payment at the end of a period
    {21, 46, AmountPicture},  // at the beginning
};

// These are the same 1-based numbers EqualCompute uses. Rate (2) and count (3) get their limits,
// and the Y/M answer (4) is upper-cased. Because of that, EqualCompute only has to compare with
// "M", even though the field accepts "m".
void EqualLimits(std::span<std::string> values) {
    ZeroAbove(values, 2, 99);
    ZeroAbove(values, 3, 1000);
    UpperCaseField(values, 4);
}

bool EqualCompute(const CalculatorInputs& in, CalculatorResults results) {
    // An empty Y/M answer leaves both results blank instead of defaulting to yearly.
    if (in.Text(4).empty()) {
        return false;
    }
    const auto value =
        PresentValueEqualPayments(in.Number(1), in.Number(2), in.Number(3), in.Text(4) == "M");
    if (!value.has_value()) {
        return false;
    }
    // Both values come from one call and go in the order of EqualResults: end of period on row 20,
    // beginning on row 21.
    results[0] = value->EndOfPeriod;
    results[1] = value->BeginningOfPeriod;
    return true;
}

constexpr CalculatorScreen EqualScreen = {
    .Top = 11,
    .Bottom = 23,
    .Left = 4,
    .Right = 63,
    .Title = {10, 13, "Present Value of Equal Future Payments"},
    .Prompts = EqualPrompts,
    .Fields = EqualFields,
    .Areas = EqualAreas,
    .Results = EqualResults,
    .ApplyLimits = EqualLimits,
    .Compute = EqualCompute,
};

// --- Present Value of a Future Payment. Prompts end in column 45.

constexpr ScreenText OnePrompts[] = {
    {13, 24, "Future Payment Amount:"},
    {14, 29, "Discount Rate % :"},
    {15, 16, "Number of Year until Payment :"},
    {17, 9, "Present Value of the Future Payment :"},
};

constexpr InputField OneFields[] = {
    {13, 47, "##########"},  // future amount
    {14, 47, "#######"},     // discount rate, percent
    {15, 47, "##########"},  // years
};

constexpr ResultArea OneAreas[] = {{17, 47, 18}};

constexpr ResultLine OneResults[] = {{17, 47, "$$#,###,###,###.##"}};

// There is no limits hook and no empty-field check here; PresentValueOnePayment's guard refuses
// any input not above 0.
bool OneCompute(const CalculatorInputs& in, CalculatorResults results) {
    results[0] = PresentValueOnePayment(in.Number(1), in.Number(2), in.Number(3));
    return results[0].has_value();
}

constexpr CalculatorScreen OneScreen = {
    .Top = 11,
    .Bottom = 20,
    .Left = 6,
    .Right = 65,
    .Title = {10, 20, "Present Value of a Future Payment"},
    .Prompts = OnePrompts,
    .Fields = OneFields,
    .Areas = OneAreas,
    .Results = OneResults,
    .ApplyLimits = nullptr,
    .Compute = OneCompute,
};

// --- Present Value - Perpetuities. Prompts end in column 42.

constexpr ScreenText PerpetuityPrompts[] = {
    {13, 18, "Payment Amount per Year :"},
    {14, 20, "Discount Rate Percent :"},
    {17, 14, "Present Value of Perpetuity :"},
};

constexpr InputField PerpetuityFields[] = {
    {13, 45, "#########"},  // payment per year
    {14, 45, "######"},     // discount rate, percent
};

// The value starts in column 44, so its area does too: one blanked from column 45 would
// leave a wide value's first character behind.
constexpr ResultArea PerpetuityAreas[] = {{17, 44, 16}};

constexpr ResultLine PerpetuityResults[] = {{17, 44, AmountPicture}};

// A rate above 100 empties its field rather than reading 0.
void PerpetuityLimits(std::span<std::string> values) {
    EmptyAbove(values, 2, 100);
}

bool PerpetuityCompute(const CalculatorInputs& in, CalculatorResults results) {
    // An empty rate field, including one emptied by PerpetuityLimits, leaves the result blank
    // before the formula runs.
    if (in.Text(2).empty()) {
        return false;
    }
    results[0] = PresentValuePerpetuity(in.Number(1), in.Number(2));
    return results[0].has_value();
}

constexpr CalculatorScreen PerpetuityScreen = {
    .Top = 11,
    .Bottom = 20,
    .Left = 4,
    .Right = 60,
    .Title = {10, 20, "Present Value - Perpetuities"},
    .Prompts = PerpetuityPrompts,
    .Fields = PerpetuityFields,
    .Areas = PerpetuityAreas,
    .Results = PerpetuityResults,
    .ApplyLimits = PerpetuityLimits,
    .Compute = PerpetuityCompute,
};

}  // namespace

std::optional<AnnuityValue> PresentValueEqualPayments(double payment, double discountRate,
                                                      double count, bool monthly) {
    // Monthly mode divides the yearly percent by 12 and multiplies the count by 12. For example,
    // 12 % over 1 year becomes 0.01 a period over 12 periods.
    const double rate = monthly ? discountRate / 100 / 12 : discountRate / 100;
    const double periods = monthly ? count * 12 : count;
    // Writing the test negated also refuses NaN inputs, since every comparison with NaN is false.
    if (!(payment > 0 && rate > 0 && periods > 0)) {
        return std::nullopt;
    }
    // This is the ordinary annuity factor. Payment 100, monthly, 12 % for 1 year gives (1 -
    // 1.01^-12) x 100 / 0.01 = 1125.51. Paying each amount a period earlier multiplies that by (1
    // + rate), giving 1136.76.
    const double atEnd = (1 - std::pow(1 + rate, -periods)) * payment / rate;
    return AnnuityValue{atEnd, (1 + rate) * atEnd};
}

std::optional<double> PresentValueOnePayment(double future, double discountRate, double years) {
    const double rate = discountRate / 100;
    if (!(future > 0 && rate > 0 && years > 0)) {
        return std::nullopt;
    }
    // Example: 1000 due in 2 years at 10 % is worth 1000 / 1.21 = 826.45. Years may be fractional,
    // since pow takes any exponent.
    return future / std::pow(1 + rate, years);
}

std::optional<double> PresentValuePerpetuity(double yearlyPayment, double discountRate) {
    if (!(yearlyPayment > 0 && discountRate > 0)) {
        return std::nullopt;
    }
    // Dividing by the percent and then multiplying by 100 equals payment / (rate / 100). For
    // example, 500 a year at 5 % is worth 10000.
    return yearlyPayment / discountRate * 100;
}

void PresentValueEqualPaymentsScreen(UiContext& ctx) {
    RunCalculatorScreen(ctx, EqualScreen);
}

void PresentValueOnePaymentScreen(UiContext& ctx) {
    RunCalculatorScreen(ctx, OneScreen);
}

void PresentValuePerpetuityScreen(UiContext& ctx) {
    RunCalculatorScreen(ctx, PerpetuityScreen);
}

}  // namespace zentavo
