/*
 * Converts between nominal and effective yearly rates for 1-365 compounding periods a year or
 * continuous compounding, refusing any other count before doing arithmetic.
 */
#include "finance/interest_rates.h"

#include <cmath>

namespace zentavo {
namespace {

bool PeriodsUsable(int periodsPerYear) {
    return periodsPerYear == ContinuousCompounding ||
           (periodsPerYear >= 1 && periodsPerYear <= MostCompoundingPeriods);
}

}  // namespace

FinanceAnswer EffectiveRate(double nominal, int periodsPerYear) {
    if (!PeriodsUsable(periodsPerYear))
        return Refused(NoAnswer::BadPeriods);
    if (periodsPerYear == ContinuousCompounding)
        return Checked(std::expm1(nominal));
    const double m = periodsPerYear;
    // log1p needs an argument above -1; the negated test also refuses NaN.
    if (!(nominal / m > -1))
        return Refused(NoAnswer::RateTooLow);
    // expm1 and log1p keep digits for tiny rates: 0.12 compounded monthly gives 1.01^12 - 1, about
    // 0.126825.
    return Checked(std::expm1(m * std::log1p(nominal / m)));
}

FinanceAnswer NominalRate(double effective, int periodsPerYear) {
    if (!PeriodsUsable(periodsPerYear))
        return Refused(NoAnswer::BadPeriods);
    if (!(effective > -1))
        return Refused(NoAnswer::RateTooLow);
    if (periodsPerYear == ContinuousCompounding)
        return Checked(std::log1p(effective));
    const double m = periodsPerYear;
    // m ((1 + effective)^(1/m) - 1), the inverse of the above: 0.126825 monthly gives back 0.12.
    return Checked(m * std::expm1(std::log1p(effective) / m));
}

}  // namespace zentavo
