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

// A notice that does not stop the user: it takes the bottom row's columns first..last (a
// list's key line; 2-79 unless the line is wider) until the screen draws that row again. The
// text starts in column 2.
inline constexpr int NoticeColumn = 2;
void ShowNotice(std::string_view text, int first = NoticeColumn, int last = 79);

}  // namespace zentavo
