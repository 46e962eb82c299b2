/*
 * Bond price, yield, accrued interest and duration, all computed from a Bond record. Every public
 * function first calls ReadTerms, which checks frequency, basis, dates and amounts and reduces the
 * bond to a per-period coupon, the coupons left and two day fractions. A failed check comes back
 * as Refused. PriceAndSlope gives the clean price and its derivative in the yield: BondPrice uses
 * it directly, and BondYield passes it to SolveRoot. LowestYield bounds the yields for which the
 * discounting stays defined.
 */
#include "finance/bonds.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "finance/coupon_days.h"
#include "finance/root_finder.h"

namespace zentavo {
namespace {

// This is the top of BondYield's search range. Negated, it is also the floor when the single
// remaining coupon is due at settlement.
constexpr double HighestYield = 1e4;

// What every formula needs: the coupon per period, the coupons left and the day fractions.
struct BondTerms {
    double Coupon = 0;
    int Remaining = 0;
    double Accrued = 0;  // days since the last coupon / days in the period
    double ToNext = 0;   // days to the next coupon / days in the period
};

// Fills terms and returns the first failed check. Terms is only written once every check has
// passed. Coupon is per 100 per period, so 0.05 paid twice a year gives 2.5.
NoAnswer ReadTerms(const Bond& bond, BondTerms& terms) {
    const std::optional<DayBasis> basis = ToDayBasis(bond.Basis);
    if (!basis || (bond.Frequency != 1 && bond.Frequency != 2 && bond.Frequency != 4))
        return NoAnswer::BadBasis;
    // The date order is checked before FindCouponPeriod is asked for the period containing
    // settlement.
    if (bond.Settlement >= bond.Maturity)
        return NoAnswer::DatesOutOfOrder;
    if (!(bond.CouponRate >= 0) || !(bond.Redemption > 0))
        return NoAnswer::BadAmount;
    const std::optional<CouponPeriod> period =
        FindCouponPeriod(bond.Settlement, bond.Maturity, bond.Frequency);
    if (!period)
        return NoAnswer::DatesOutOfOrder;
    const CouponDays days = CountCouponDays(*period, bond.Settlement, bond.Frequency, *basis);
    terms.Coupon = 100 * bond.CouponRate / bond.Frequency;
    terms.Remaining = period->Remaining;
    // Both fractions share the period length as denominator. For example, 60 days since the last
    // coupon in a 180-day period gives Accrued 1/3, and AccruedInterest then returns 2.5 / 3 =
    // 0.833.
    terms.Accrued = days.SinceLast / days.InPeriod;
    terms.ToNext = days.ToNext / days.InPeriod;
    return NoAnswer::None;
}

// The yields the formulas can take: the discount factor must stay positive, over a period
// or, with one coupon left, over the part period to it (simple interest).
double LowestYield(const Bond& bond, const BondTerms& terms) {
    // With one coupon left, the denominator 1 + ToNext x yield / f must stay positive. At f 2 and
    // ToNext 0.5 the floor is -4; at ToNext 0 every yield works, so -HighestYield is used.
    if (terms.Remaining == 1)
        return terms.ToNext > 0 ? -bond.Frequency / terms.ToNext : -HighestYield;
    // Otherwise log1p(yield / f) needs yield / f above -1.
    return -bond.Frequency;
}

// Clean price and its slope in the yield.
ValueAndSlope PriceAndSlope(const Bond& bond, const BondTerms& terms, double yield) {
    const double f = bond.Frequency;
    const double c = terms.Coupon;
    const double accrued = c * terms.Accrued;
    if (terms.Remaining == 1) {
        const double denominator = 1 + terms.ToNext * yield / f;
        const double dirty = (bond.Redemption + c) / denominator;
        // The slope is the derivative of (R + c) / denominator, which is -(R + c) x ToNext / f /
        // denominator squared. It is written through dirty so the division is done once.
        return {dirty - accrued, -dirty * terms.ToNext / f / denominator};
    }
    const double logGrowth = std::log1p(yield / f);
    ValueAndSlope at;
    for (int k = 1; k <= terms.Remaining; ++k) {
        const double periods = k - 1 + terms.ToNext;
        const double flow = c + (k == terms.Remaining ? bond.Redemption : 0);
        // exp(-periods x logGrowth) is (1 + yield / f) to the -periods, which handles the
        // fractional first period. The slope term is this factor's derivative in the yield.
        const double discounted = flow * std::exp(-periods * logGrowth);
        at.Value += discounted;
        at.Slope -= periods * discounted / (f * (1 + yield / f));
    }
    // The accrued coupon is subtracted once, after the sum, to turn the dirty price into the clean
    // one.
    at.Value -= accrued;
    return at;
}

}  // namespace

FinanceAnswer BondPrice(const Bond& bond, double yield) {
    BondTerms terms;
    if (const NoAnswer reason = ReadTerms(bond, terms); reason != NoAnswer::None)
        return Refused(reason);
    if (!(yield > LowestYield(bond, terms)))
        return Refused(NoAnswer::RateTooLow);
    return Checked(PriceAndSlope(bond, terms, yield).Value);
}

FinanceAnswer BondYield(const Bond& bond, double price) {
    BondTerms terms;
    if (const NoAnswer reason = ReadTerms(bond, terms); reason != NoAnswer::None)
        return Refused(reason);
    if (!(price > 0))
        return Refused(NoAnswer::BadAmount);
    return SolveRoot(
        [&](double y) {
            // The root is the yield where the clean price minus the given price is 0. The slope
            // passes through unchanged because the price is a constant.
            ValueAndSlope at = PriceAndSlope(bond, terms, y);
            at.Value -= price;
            return at;
        },
        std::max(bond.CouponRate, 0.01), LowestYield(bond, terms), HighestYield);
}

FinanceAnswer AccruedInterest(const Bond& bond) {
    BondTerms terms;
    if (const NoAnswer reason = ReadTerms(bond, terms); reason != NoAnswer::None)
        return Refused(reason);
    return Checked(terms.Coupon * terms.Accrued);
}

FinanceAnswer MacaulayDuration(const Bond& bond, double yield) {
    BondTerms terms;
    if (const NoAnswer reason = ReadTerms(bond, terms); reason != NoAnswer::None)
        return Refused(reason);
    // Only the log1p limit is checked here, not LowestYield, because duration uses the per-period
    // formula even with one coupon left.
    if (!(yield > -bond.Frequency))
        return Refused(NoAnswer::RateTooLow);
    const double logGrowth = std::log1p(yield / bond.Frequency);
    double weighted = 0;
    double total = 0;
    for (int k = 1; k <= terms.Remaining; ++k) {
        const double periods = k - 1 + terms.ToNext;
        const double flow = terms.Coupon + (k == terms.Remaining ? bond.Redemption : 0);
        const double discounted = flow * std::exp(-periods * logGrowth);
        weighted += periods * discounted;
        total += discounted;
    }
    // PV-weighted periods divided by total PV give a time in periods; dividing by the frequency
    // turns it into years. For example, one flow half a period away at f 2 gives 0.25 years.
    return Checked(weighted / total / bond.Frequency);
}

FinanceAnswer ModifiedDuration(const Bond& bond, double yield) {
    const FinanceAnswer duration = MacaulayDuration(bond, yield);
    if (!duration.Ok())
        return duration;
    // Divides by one period's growth, so yield 0.06 at f 2 divides by 1.03. A refused duration is
    // returned as it is.
    return Checked(duration.Value / (1 + yield / bond.Frequency));
}

}  // namespace zentavo
