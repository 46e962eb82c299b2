#pragma once

#include <optional>

#include "ui/ui_context.h"

namespace zentavo {

// What an investment grows to, and how much of that is growth.
struct FutureValue {
    double Value = 0;
    double Growth = 0;
};

// Rates are yearly percentages; monthly turns them into monthly rates and the years into
// months. Each formula is empty when its inputs fail the screen's guard.

// initial compounded over the years plus addition paid in at the start of every period.
std::optional<FutureValue> FutureValueEqualPayments(double initial, double yearlyRate, double years,
                                                    double addition, bool monthly);
// initial compounded yearly.
std::optional<FutureValue> FutureValueOnePayment(double initial, double yearlyRate, double years);
// How many additions, paid at the end of each period, reach target.
std::optional<double> PaymentsForFutureValue(double target, double yearlyRate, double addition,
                                             bool monthly);
// The yearly rate in percent that turns present into future over the years.
std::optional<double> RateForFutureValue(double future, double present, double years);
// The years present takes to grow into future at the yearly rate.
std::optional<double> YearsForFutureValue(double future, double present, double yearlyRate);

// Menu entries 8-12; each runs until Esc.
void FutureValueEqualPaymentsScreen(UiContext& ctx);
void FutureValueOnePaymentScreen(UiContext& ctx);
void PaymentsForFutureValueScreen(UiContext& ctx);
void RateForFutureValueScreen(UiContext& ctx);
void YearsForFutureValueScreen(UiContext& ctx);

}  // namespace zentavo
