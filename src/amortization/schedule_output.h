#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "amortization/schedule_lines.h"
#include "amortization/schedule_pages.h"
#include "ui/ui_context.h"

namespace zentavo {

// F5 in a schedule list: the pages (titles, summary, headings and the lines as they stand)
// go to the printer port of the command line, with "Printing..." shown meanwhile.
void PrintSchedule(UiContext& ctx, const std::vector<std::string>& lines, const PageTop& top);
void PrintSchedule(UiContext& ctx, const std::vector<std::string>& lines,
                   const SummaryTexts& summary, bool monthly);

// F6 in a schedule list: asks for a base name (proposing `defaultName`) and writes the same
// pages as NAME.ZT in the current directory, through the save every list shares (SaveToFile).
void SaveSchedule(UiContext& ctx, const std::vector<std::string>& lines, const PageTop& top,
                  std::string_view defaultName);
void SaveSchedule(UiContext& ctx, const std::vector<std::string>& lines,
                  const SummaryTexts& summary, bool monthly);

// The name the amortization schedule's saves propose.
inline constexpr std::string_view AmortizationFileName = "ZTAMORTZ";

}  // namespace zentavo
