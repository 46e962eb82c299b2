#pragma once

#include "ui/ui_context.h"

namespace zentavo {

// Menu entries 5-7. Leaving the life field with valid inputs (also with Esc) shows the
// year-by-year schedule in a list; closing it brings the input screen back with the same
// values. Each runs until Esc.
void StraightLineScreen(UiContext& ctx);
void DoubleDecliningBalanceScreen(UiContext& ctx);
void SumOfTheYearsDigitsScreen(UiContext& ctx);

}  // namespace zentavo
