#include "amortization/amortization_solver.h"

#include <array>
#include <cmath>

#include "amortization/single_precision.h"
#include "format/numeric_value.h"

// Every working value is a single. Each expression is evaluated in double and rounded to
// single once, where the result is stored; the constants are single-precision values widened
// to double, so 0.1 here is 0.100000001490116.

namespace zentavo {
namespace {

bool IsGiven(float value) {
    return value != 0.0f;
}

// One phase of the rate search: it steps while the present value stays on the same side of
// the principal, upwards while the value is at least the principal, downwards while it is at
// most the principal.
struct RatePhase {
    bool Upwards;
    float Step;
};

constexpr std::array<RatePhase, 5> RatePhases = {{
    {true, 0.1f},
    {false, 0.1f},
    {true, 0.005f},
    {false, 0.00005f},
    {true, 0.0000005f},
}};

SolveOutcome CheckSettledValues(const AmortizationValues& values) {
    if (!std::isfinite(values.Principal) || !std::isfinite(values.Rate))
        return SolveOutcome::Unusable;
    if (!std::isfinite(values.Payment) || !std::isfinite(values.Payments))
        return SolveOutcome::Unusable;
    if (values.Payments > static_cast<float>(MaxPayments))
        return SolveOutcome::TooManyPayments;
    return values.Payments >= 1.0f ? SolveOutcome::Solved : SolveOutcome::Unusable;
}

}  // namespace

AmortizationValues ReadAmortizationValues(std::string_view principal, std::string_view rate,
                                          std::string_view payments, std::string_view frequency,
                                          std::string_view payment) {
    AmortizationValues values;
    values.Monthly = frequency == "M" || frequency == "m";
    values.Principal = ToSingle(NumericValue(principal));
    // The percent is divided by a double-precision 100, the yearly rate by a single 12.
    values.Rate = ToSingle(NumericValue(rate) / 100.0);
    if (values.Monthly)
        values.Rate = ToSingle(Wide(values.Rate) / Wide(12.0f));
    values.Payments = ToSingle(NumericValue(payments));
    values.Payment = ToSingle(NumericValue(payment));
    return values;
}

bool AcceptValues(const AmortizationValues& values, int currentField) {
    const int given = int{IsGiven(values.Principal)} + int{IsGiven(values.Rate)} +
                      int{IsGiven(values.Payments)} + int{IsGiven(values.Payment)};
    return values.Rate < 1.0f && given >= 3 && currentField == 6 && values.Payments < 500.0f;
}

float RoundUpPayments(float payments) {
    if (payments != std::trunc(payments))
        payments = ToSingle(Wide(payments) + 1.0);
    return std::trunc(payments);
}

float PresentValue(float rate, float payments, float payment) {
    const double r = Wide(rate);
    return ToSingle((1.0 - std::pow(1.0 + r, -Wide(payments))) * Wide(payment) / r);
}

RateSearch SolveRate(float principal, float payments, float payment) {
    RateSearch search;
    float rate = 0.001f;
    float value = PresentValue(rate, payments, payment);
    for (const RatePhase& phase : RatePhases) {
        while (phase.Upwards ? value >= principal : value <= principal) {
            if (search.Steps == MaxRateSteps)
                return search;
            const double change = Wide(rate) * Wide(phase.Step);
            rate = ToSingle(phase.Upwards ? Wide(rate) + change : Wide(rate) - change);
            ++search.Steps;
            if (!std::isfinite(rate) || rate <= 0.0f)
                return search;
            value = PresentValue(rate, payments, payment);
        }
    }
    search.Found = true;
    search.Rate = rate;
    return search;
}

SolveOutcome SolveUnknown(AmortizationValues& values) {
    // Every formula divides by the rate or by 1 - (1 + rate)^-n, which such a rate makes 0.
    if (IsGiven(values.Rate) && 1.0 + Wide(values.Rate) == 1.0)
        return SolveOutcome::RateTooSmall;
    if (!IsGiven(values.Principal)) {
        const double i = Wide(values.Rate);
        values.Principal =
            ToSingle((1.0 - std::pow(1.0 + i, -Wide(values.Payments))) * Wide(values.Payment) / i);
    }
    if (!IsGiven(values.Rate)) {
        if (Wide(values.Principal) / Wide(values.Payments) >= Wide(values.Payment)) {
            return SolveOutcome::PaymentsBelowPrincipal;
        }
        const RateSearch search = SolveRate(values.Principal, values.Payments, values.Payment);
        if (!search.Found)
            return SolveOutcome::NoRateFound;
        values.Rate = search.Rate;
    }
    if (!IsGiven(values.Payments)) {
        const double i = Wide(values.Rate);
        // One period's interest plus 0.3 % of it must be covered, or the plan never ends.
        const float interest = ToSingle(Wide(values.Principal) * i);
        if (Wide(interest) + Wide(interest) * Wide(0.003f) > Wide(values.Payment)) {
            return SolveOutcome::NeverRepaid;
        }
        const double share = Wide(values.Principal) * i / Wide(values.Payment);
        values.Payments = ToSingle(std::log(-1.0 / (share - 1.0)) / std::log(1.0 + i));
    }
    values.Payments = RoundUpPayments(values.Payments);
    if (!IsGiven(values.Payment)) {
        const double i = Wide(values.Rate);
        values.Payment = ToSingle(Wide(values.Principal) /
                                  (1.0 - std::pow(1.0 + i, -Wide(values.Payments))) * i);
        if (values.Payment < 0.01f)
            values.Payment = 0.0f;
    }
    return CheckSettledValues(values);
}

std::string_view SolveFailureText(SolveOutcome outcome) {
    switch (outcome) {
        case SolveOutcome::Solved:
            return {};
        case SolveOutcome::PaymentsBelowPrincipal:
            return "The payments add up to no more than the principal.";
        case SolveOutcome::NoRateFound:
            return "No interest rate fits these values.";
        case SolveOutcome::NeverRepaid:
            return "These payments never repay the loan: raise the payment.";
        case SolveOutcome::TooManyPayments:
            return "More than 32,767 payments needed: raise the payment.";
        case SolveOutcome::RateTooSmall:
            return "The interest rate is too small to work with.";
        case SolveOutcome::Unusable:
            break;
    }
    return "These values give no schedule: check the amounts.";
}

}  // namespace zentavo
