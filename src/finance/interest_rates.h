#pragma once

#include "finance/finance_answer.h"

namespace zentavo {

// Compounding periods per year run 1-365; ContinuousCompounding stands for "C".
constexpr int ContinuousCompounding = 0;
constexpr int MostCompoundingPeriods = 365;

// Rates are fractions a year (0.06 is 6 %). With m periods a year the effective rate is
// (1 + nominal / m)^m - 1; compounded continuously it is e^nominal - 1. Nominal is the inverse.
FinanceAnswer EffectiveRate(double nominal, int periodsPerYear);
FinanceAnswer NominalRate(double effective, int periodsPerYear);

}  // namespace zentavo
