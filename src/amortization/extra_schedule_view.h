#pragma once

#include "amortization/extra_payments.h"
#include "ui/ui_context.h"

namespace zentavo {

// The extra-payment schedule in the full-width list, a summary box above it: F1-F3 open the
// tools, F4 edits the report titles, F5 prints, F6 saves as NAME.ZT, F7 as NAME.CSV, F8
// hides and shows the yearly subtotals. Returns on Esc or a right click.
void ShowExtraSchedule(UiContext& ctx, const ExtraPaymentLoan& loan, const ExtraSchedule& schedule);

}  // namespace zentavo
