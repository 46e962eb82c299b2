#pragma once

#include "ui/ui_context.h"

namespace zentavo {

// "Amortization Schedule Plus": five fields (principal, yearly rate, number of payments,
// frequency, payment), any three or four of them filled; the missing one is solved and the
// schedule shown. Esc from the schedule comes back here with the values kept; Esc here (with
// values that cannot be accepted) returns to the main menu, which redraws the banner.
void AmortizationScreen(UiContext& ctx);

}  // namespace zentavo
