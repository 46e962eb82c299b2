#include "finance/tvm.h"

#include <cmath>

#include "finance/root_finder.h"

namespace zentavo {
namespace {

// (1 + r)^n - 1 and its quotient by r, both exact near r = 0 where the plain formulas lose
// every digit.
double GrowthLessOne(double rate, double periods) {
    return std::expm1(periods * std::log1p(rate));
}

double AnnuityFactor(double rate, double periods) {
    return rate == 0 ? periods : GrowthLessOne(rate, periods) / rate;
}

double PaymentTiming(const TvmValues& v) {
    return v.AtBeginning ? 1 + v.Rate : 1;
}

bool RateUsable(double rate) {
    return rate > -1;
}

// The balance equation divided by (1 + r)^N, that is in present values, and its slope in the
// rate: PV + PMT T (1 - D) / r + FV D with D = (1 + r)^-N and T the payment timing. Dividing
// keeps it finite at high rates, where (1 + r)^N overflows; at rates below 0 the equation as
// written (future values) stays finite instead.
ValueAndSlope PresentBalance(const TvmValues& v, double rate) {
    const double n = v.Periods;
    const double discount = std::exp(-n * std::log1p(rate));
    const double discountSlope = -n * discount / (1 + rate);
    const double timing = v.AtBeginning ? 1 + rate : 1;
    const double timingSlope = v.AtBeginning ? 1 : 0;
    // (1 - D) / r, whose limit at r = 0 is N and whose slope there is -N (N + 1) / 2.
    const double annuity = rate == 0 ? n : -std::expm1(-n * std::log1p(rate)) / rate;
    const double annuitySlope = rate == 0 ? -n * (n + 1) / 2 : (-discountSlope - annuity) / rate;
    return {v.PresentValue + v.Payment * timing * annuity + v.FutureValue * discount,
            v.Payment * (timingSlope * annuity + timing * annuitySlope) +
                v.FutureValue * discountSlope};
}

ValueAndSlope FutureBalance(const TvmValues& v, double rate) {
    const double n = v.Periods;
    const double growth = std::exp(n * std::log1p(rate));
    const double timing = v.AtBeginning ? 1 + rate : 1;
    const double annuity = AnnuityFactor(rate, n);
    const double value = v.PresentValue * growth + v.Payment * timing * annuity + v.FutureValue;
    // d growth / dr = N (1 + r)^(N-1); d annuity / dr = (N (1+r)^(N-1) - annuity) / r.
    const double growthSlope = n * growth / (1 + rate);
    const double annuitySlope = (growthSlope - annuity) / rate;
    const double timingSlope = v.AtBeginning ? 1 : 0;
    const double slope =
        v.PresentValue * growthSlope + v.Payment * (timingSlope * annuity + timing * annuitySlope);
    return {value, slope};
}

ValueAndSlope Balance(const TvmValues& v, double rate) {
    return rate >= 0 ? PresentBalance(v, rate) : FutureBalance(v, rate);
}

}  // namespace

FinanceAnswer SolvePresentValue(const TvmValues& v) {
    if (!RateUsable(v.Rate))
        return Refused(NoAnswer::RateTooLow);
    const double growth = std::exp(v.Periods * std::log1p(v.Rate));
    const double annuity = AnnuityFactor(v.Rate, v.Periods);
    return Checked(-(v.FutureValue + v.Payment * PaymentTiming(v) * annuity) / growth);
}

FinanceAnswer SolveFutureValue(const TvmValues& v) {
    if (!RateUsable(v.Rate))
        return Refused(NoAnswer::RateTooLow);
    const double growth = std::exp(v.Periods * std::log1p(v.Rate));
    const double annuity = AnnuityFactor(v.Rate, v.Periods);
    return Checked(-(v.PresentValue * growth + v.Payment * PaymentTiming(v) * annuity));
}

FinanceAnswer SolvePayment(const TvmValues& v) {
    if (!RateUsable(v.Rate))
        return Refused(NoAnswer::RateTooLow);
    if (v.Periods == 0)
        return Refused(NoAnswer::BadPeriods);
    const double growth = std::exp(v.Periods * std::log1p(v.Rate));
    const double annuity = AnnuityFactor(v.Rate, v.Periods) * PaymentTiming(v);
    if (annuity == 0 || !std::isfinite(annuity))
        return Refused(NoAnswer::BadPeriods);
    return Checked(-(v.PresentValue * growth + v.FutureValue) / annuity);
}

FinanceAnswer SolvePeriods(const TvmValues& v) {
    if (!RateUsable(v.Rate))
        return Refused(NoAnswer::RateTooLow);
    if (v.Rate == 0) {
        if (v.Payment == 0)
            return Refused(NoAnswer::NotSolved);
        return Checked(-(v.PresentValue + v.FutureValue) / v.Payment);
    }
    // (1 + r)^N = (PMT' - FV r) / (PMT' + PV r), with PMT' the payment grown by its timing;
    // the quotient less one is -(PV + FV) r / (PMT' + PV r), kept apart so that a quotient
    // near 1 (a rate near 0) keeps its digits.
    const double payment = v.Payment * PaymentTiming(v);
    const double denominator = payment + v.PresentValue * v.Rate;
    const double growthLessOne = -(v.PresentValue + v.FutureValue) * v.Rate / denominator;
    if (denominator == 0 || !(growthLessOne > -1))
        return Refused(NoAnswer::NotSolved);
    return Checked(std::log1p(growthLessOne) / std::log1p(v.Rate));
}

FinanceAnswer SolveRate(const TvmValues& v, double guess) {
    if (!(v.Periods > 0))
        return Refused(NoAnswer::BadPeriods);
    const double pmt = v.Payment;
    const bool anyOut = v.PresentValue < 0 || pmt < 0 || v.FutureValue < 0;
    const bool anyIn = v.PresentValue > 0 || pmt > 0 || v.FutureValue > 0;
    if (!anyOut || !anyIn)
        return Refused(NoAnswer::NoSignChange);
    return SolveRoot([&](double r) { return Balance(v, r); }, guess, -1, HighestRate);
}

}  // namespace zentavo
