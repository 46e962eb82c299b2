#pragma once

#include <optional>

#include "ui/ui_context.h"

namespace zentavo {

struct BillEarnings {
    double Earnings = 0;  // the discount earned so far, never more than the whole discount
    double Cost = 0;      // the price of a one-year bill
};

// A bill of face value bought at the yearly discount rate (percent), held for days of a
// 360-day year. Empty unless all three are above 0.
std::optional<BillEarnings> TreasuryBillEarnings(double face, double discountRate, double days);
// The yearly rate in percent (365-day year) of a bill bought at price that matures in days.
// Empty unless all are above 0 and the price is below the face value.
std::optional<double> TreasuryBillInvestmentRate(double face, double price, double days);

// Menu entries 19 and 20; each runs until Esc.
void TreasuryBillEarningsScreen(UiContext& ctx);
void TreasuryBillInvestmentRateScreen(UiContext& ctx);

}  // namespace zentavo
