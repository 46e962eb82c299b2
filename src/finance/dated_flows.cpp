/*
 * Values cash flows on any days, each discounted to the first flow's day over the days elapsed
 * divided by 365. Inputs checks the span, ValueAndSlopeAt sums the discounted flows and their
 * derivative in the rate, and the root solver uses both for Newton's steps.
 */
#include "finance/dated_flows.h"

#include <cmath>

#include "finance/root_finder.h"

namespace zentavo {
namespace {

constexpr double DaysPerYear = 365;

FinanceAnswer Inputs(std::span<const DatedFlow> flows) {
    if (flows.empty())
        return Refused(NoAnswer::MissingInput);
    for (const DatedFlow& flow : flows) {
        // Only the first day is a floor: the later flows may come in any order among themselves.
        if (flow.Day < flows[0].Day)
            return Refused(NoAnswer::DatesOutOfOrder);
    }
    return FinanceAnswer{};
}

ValueAndSlope ValueAndSlopeAt(std::span<const DatedFlow> flows, double rate) {
    const double logGrowth = std::log1p(rate);
    ValueAndSlope at;
    for (const DatedFlow& flow : flows) {
        const double years = (flow.Day - flows[0].Day) / DaysPerYear;
        // exp(-years * log1p(rate)) is (1 + rate)^-years: 730 days at 0.1 give a factor of 1 /
        // 1.21.
        const double discounted = flow.Amount * std::exp(-years * logGrowth);
        at.Value += discounted;
        // The derivative of Amount (1 + r)^-years in r, summed over the flows.
        at.Slope -= years * discounted / (1 + rate);
    }
    return at;
}

}  // namespace

FinanceAnswer DatedNetPresentValue(std::span<const DatedFlow> flows, double rate) {
    if (const FinanceAnswer checked = Inputs(flows); !checked.Ok())
        return checked;
    // The negated test also refuses a NaN rate, which fails every comparison.
    if (!(rate > -1))
        return Refused(NoAnswer::RateTooLow);
    return Checked(ValueAndSlopeAt(flows, rate).Value);
}

FinanceAnswer DatedInternalRateOfReturn(std::span<const DatedFlow> flows, double guess) {
    if (const FinanceAnswer checked = Inputs(flows); !checked.Ok())
        return checked;
    bool out = false;
    bool in = false;
    for (const DatedFlow& flow : flows) {
        out = out || flow.Amount < 0;
        in = in || flow.Amount > 0;
    }
    if (!out || !in)
        return Refused(NoAnswer::NoSignChange);
    return SolveRoot([&](double r) { return ValueAndSlopeAt(flows, r); }, guess, -1, HighestRate);
}

}  // namespace zentavo
