#include "calculators/tax_free_yield.h"

#include "calculators/calculator_screen.h"
#include "calculators/field_limits.h"

namespace zentavo {

namespace {

// Window rows 11-20, columns 4-60; prompts end in column 46, fields start in column 48.

constexpr ScreenText Prompts[] = {
    {13, 21, "Investment Yield Percent :"},
    {14, 17, "Marginal Tax Bracket Percent :"},
    {15, 21, "Is Yield Taxable (Y/N) ? :"},
};

constexpr InputField Fields[] = {
    {13, 48, "#######"},    // yield, percent
    {14, 48, "#####"},      // marginal tax bracket, percent
    {15, 48, "*", "YNyn"},  // is the yield taxable
};

// The label in front of the result names what it is, so it is blanked with it.
constexpr ResultArea Areas[] = {{17, 47, 10}, {17, 11, 36}};

// One place, two labels (both end in column 46): the result shows through the line that
// matches the answer in field 3.
constexpr ResultLine Results[] = {
    {17, 47, "###.####", {17, 11, "    Equivalent to Taxable Yield of :"}},  // answer N
    {17, 47, "###.####", {17, 11, "Equivalent to Non-Taxable Yield of :"}},  // answer Y
};

void Limits(std::span<std::string> values) {
    UpperCaseField(values, 3);
}

bool Compute(const CalculatorInputs& in, CalculatorResults results) {
    const std::string& answer = in.Text(3);
    if (answer != "N" && answer != "Y") {
        return false;
    }
    const bool taxable = answer == "Y";
    const std::optional<double> yield = EquivalentYield(in.Number(1), in.Number(2), taxable);
    if (!yield.has_value()) {
        return false;
    }
    results[taxable ? 1 : 0] = yield;
    return true;
}

constexpr CalculatorScreen Screen = {
    .Top = 11,
    .Bottom = 20,
    .Left = 4,
    .Right = 60,
    .Title = {10, 18, "Tax Free vs. Non-Tax Free Yield"},
    .Prompts = Prompts,
    .Fields = Fields,
    .Areas = Areas,
    .Results = Results,
    .ApplyLimits = Limits,
    .Compute = Compute,
};

}  // namespace

std::optional<double> EquivalentYield(double yield, double bracket, bool taxable) {
    if (!(yield > 0 && bracket > 0)) {
        return std::nullopt;
    }
    if (taxable) {
        return (100 - bracket) * yield / 100;
    }
    if (bracket == 100) {
        return std::nullopt;
    }
    return 100 * yield / (100 - bracket);
}

void TaxFreeYieldScreen(UiContext& ctx) {
    RunCalculatorScreen(ctx, Screen);
}

}  // namespace zentavo
