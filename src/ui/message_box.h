#pragma once

#include <string_view>

#include "ui/ui_context.h"

namespace zentavo {

// A failure said in words: a red box over rows 14-18 from column 7 with the first line ("Cannot
// save LOAN.ZT"), the reason and "Press any key"; it waits for a key or a click and puts back
// what it covered.
void ShowProblem(UiContext& ctx, std::string_view first, std::string_view reason);

// A question answered with one key in a box like ShowProblem's: true for Y (or y).
bool AskYesNo(UiContext& ctx, std::string_view question);

// A notice that does not stop the user: it takes the bottom row (a list's key line) until the
// screen draws that row again.
void ShowNotice(std::string_view text);

}  // namespace zentavo
