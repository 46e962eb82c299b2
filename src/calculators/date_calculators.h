#pragma once

#include <string>

#include "ui/ui_context.h"

namespace zentavo {

// A date picked on the calendar as these screens write it: month, day and year without
// leading zeros ('3-5-1994').
std::string PickedDateText(int month, int day, int year);

// Menu entry 22 "Date Calculations": a start date picked on the calendar plus or minus a
// number of days (at most 32000 either way), the result shown on the calendar. Ends on
// Esc, an offset of 0 (or none) or one beyond the limit.
void DateCalculations(UiContext& ctx);

// Menu entry 21 "Days Between Two Dates": two dates picked on the calendar and the days
// from the first to the second (negative when the second is earlier).
void DaysBetweenDates(UiContext& ctx);

}  // namespace zentavo
