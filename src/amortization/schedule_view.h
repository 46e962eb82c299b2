#pragma once

#include <string_view>

#include "amortization/amortization_solver.h"
#include "ui/ui_context.h"

namespace zentavo {

// The schedule of settled values: the summary box, then the table computed under "Working ..."
// and shown one line per period in a full-width list. F1-F3 open the tools, F2 also relabels
// the periods, F4 edits the report titles, F5 prints, F6 saves. Returns on Esc or a right click,
// or at once with false when no table can be computed for the values (an amount grows past
// the largest single). `frequency` is the frequency field's upper-cased text, which decides
// how periods are relabelled.
bool ShowSchedule(UiContext& ctx, const AmortizationValues& values, std::string_view frequency);

// Why ShowSchedule found no table, in words that fit a line of the input window.
inline constexpr std::string_view ScheduleTooLargeText =
    "The amounts grow too large for a schedule.";

}  // namespace zentavo
