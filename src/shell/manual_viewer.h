#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/ui_context.h"

namespace zentavo {

// The most lines the viewer holds; a longer manual ends with ManualCutNote instead.
inline constexpr size_t ManualLineLimit = 1500;
inline constexpr std::string_view ManualCutNote =
    " (The manual goes on past 1500 lines; the rest cannot be shown.)";

// The manual text as list lines: split at CR LF or LF, an empty line stored as one blank so
// the list shows it, at most ManualLineLimit lines (the last one then being the note).
std::vector<std::string> ManualLines(std::string_view text);

// The "Zentavo Users Manual" entry: the title banner, then the manual full screen in the
// scrolling list. Enter and clicks keep it open; Esc or a right click leave it.
void ShowManual(UiContext& ctx, std::string_view text);

}  // namespace zentavo
