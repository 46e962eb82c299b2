#pragma once

#include "finance/finance_answer.h"

namespace zentavo {

// Time value of money: N periods at the periodic rate Rate (0.01 is 1 %), present value PV,
// a payment PMT each period (at the end, or at the beginning when AtBeginning) and a future
// value FV balance when
//     PV (1 + Rate)^N + PMT (1 + Rate * AtBeginning) ((1 + Rate)^N - 1) / Rate + FV = 0
// and, at a rate of 0, PV + PMT N + FV = 0. Money paid out is negative, money received
// positive. N may be fractional. Each routine solves for one value given the others.
struct TvmValues {
    double Periods = 0;
    double Rate = 0;
    double PresentValue = 0;
    double Payment = 0;
    double FutureValue = 0;
    bool AtBeginning = false;
};

FinanceAnswer SolvePresentValue(const TvmValues& v);
FinanceAnswer SolveFutureValue(const TvmValues& v);
FinanceAnswer SolvePayment(const TvmValues& v);
FinanceAnswer SolvePeriods(const TvmValues& v);
// The periodic rate, searched from `guess` (0.1 when in doubt) above -100 %.
FinanceAnswer SolveRate(const TvmValues& v, double guess);

}  // namespace zentavo
