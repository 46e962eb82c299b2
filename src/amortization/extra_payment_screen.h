#pragma once

#include "ui/ui_context.h"

namespace zentavo {

// "Loan with Extra Payments": the loan, its extras and a scrolling table of one-off payments;
// the results and the saving against the same loan without extras are worked out again after
// every field, and a line says why when the loan cannot be repaid. Enter on the last field
// or F9 opens the schedule. Returns on Esc.
void ExtraPaymentScreen(UiContext& ctx);

}  // namespace zentavo
