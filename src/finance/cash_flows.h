#pragma once

#include <span>

#include "finance/finance_answer.h"

namespace zentavo {

// One row of a cash-flow table: an amount repeated Count times in consecutive periods. The
// first row is CF0, at time 0 (its count is taken as 1); each later row follows the periods
// of the rows before it.
struct CashFlow {
    double Amount = 0;
    int Count = 1;
};

// Highest count of one row, as the screen allows.
constexpr int MostRepeats = 99;

// CF0 plus every later flow discounted at the periodic `rate` (0.1 is 10 %): CF0 is not
// discounted, as financial calculators count it.
FinanceAnswer NetPresentValue(std::span<const CashFlow> flows, double rate);

// The periodic rate at which the net present value is 0, searched from `guess`.
FinanceAnswer InternalRateOfReturn(std::span<const CashFlow> flows, double guess);

// True when the running sign of the non-zero flows changes more than once: then the IRR may
// have several values and the one shown is the one found from the guess.
bool SeveralSignChanges(std::span<const CashFlow> flows);

// Modified IRR: outflows discounted to time 0 at `financeRate`, inflows grown to the last
// period at `reinvestRate`, and the rate that turns the one into the other over the periods.
FinanceAnswer ModifiedInternalRateOfReturn(std::span<const CashFlow> flows, double financeRate,
                                           double reinvestRate);

// Periods until the running total of the flows (discounted at `rate` for the discounted
// payback) turns non-negative for good, each period's flow counted as spread evenly over it:
// -100, 60, 60 pays back in 1 + 40/60 periods. 0 when the total is never negative.
FinanceAnswer Payback(std::span<const CashFlow> flows);
FinanceAnswer DiscountedPayback(std::span<const CashFlow> flows, double rate);

}  // namespace zentavo
