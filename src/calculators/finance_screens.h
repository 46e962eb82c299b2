#pragma once

#include "ui/ui_context.h"

namespace zentavo {

// Menu entry 26 "Time Value of Money (Solve Any One)": N, yearly rate, PV, PMT and FV; the
// one left empty is solved.
void TimeValueOfMoneyScreen(UiContext& ctx);

// Menu entry 27 "Effective and Nominal Interest Rates".
void InterestRateConversionScreen(UiContext& ctx);

// Menu entry 28 "Net Present Value and IRR (Cash Flows)": NPV, IRR, MIRR and paybacks of a
// table of up to 100 flows.
void CashFlowScreen(UiContext& ctx);

// Menu entry 29 "Dated Cash Flows (XNPV and XIRR)".
void DatedCashFlowScreen(UiContext& ctx);

// Menu entry 30 "Bond Price and Yield".
void BondScreen(UiContext& ctx);

}  // namespace zentavo
