#pragma once

#include <optional>

#include "ui/ui_context.h"

namespace zentavo {

// Today's value of equal payments, the first at the end or at the beginning of a period.
struct AnnuityValue {
    double EndOfPeriod = 0;
    double BeginningOfPeriod = 0;
};

// Discount rates are yearly percentages; monthly turns the rate into a monthly one and the
// count of yearly payments into months. Each formula is empty when its inputs fail the
// screen's guard.
std::optional<AnnuityValue> PresentValueEqualPayments(double payment, double discountRate,
                                                      double count, bool monthly);
std::optional<double> PresentValueOnePayment(double future, double discountRate, double years);
std::optional<double> PresentValuePerpetuity(double yearlyPayment, double discountRate);

// Menu entries 13-15; each runs until Esc.
void PresentValueEqualPaymentsScreen(UiContext& ctx);
void PresentValueOnePaymentScreen(UiContext& ctx);
void PresentValuePerpetuityScreen(UiContext& ctx);

}  // namespace zentavo
