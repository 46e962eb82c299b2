#pragma once

#include <cstdint>
#include <span>

#include "finance/finance_answer.h"

namespace zentavo {

// An amount paid or received on a day (a day number as format/dates.h counts them).
struct DatedFlow {
    std::int32_t Day = 0;
    double Amount = 0;
};

// The flows discounted at the yearly `rate` to the first flow's day, each by
// (1 + rate)^(days since the first / 365), as spreadsheets count XNPV. A flow dated before
// the first is refused.
FinanceAnswer DatedNetPresentValue(std::span<const DatedFlow> flows, double rate);

// The yearly rate at which that value is 0, searched from `guess`.
FinanceAnswer DatedInternalRateOfReturn(std::span<const DatedFlow> flows, double guess);

}  // namespace zentavo
