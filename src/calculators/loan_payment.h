#pragma once

#include <optional>

#include "ui/ui_context.h"

namespace zentavo {

struct LoanPayment {
    double Payment = 0;  // per month, raised to the next cent
    double TotalInterest = 0;
};

// The monthly payment that pays off amount in months payments at yearly rate percent, and
// the interest paid over the loan's life. Empty unless all three are above 0.
std::optional<LoanPayment> ComputeLoanPayment(double amount, double yearlyRate, double months);

// Menu entry "Loan Payment Amount": runs until Esc.
void LoanPaymentScreen(UiContext& ctx);

}  // namespace zentavo
