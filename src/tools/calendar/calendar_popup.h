#pragma once

#include "ui/ui_context.h"

namespace zentavo {

// The calendar opened over any screen (F2, the Calendar menu entry, the date screens).
// dateFlag 0: today's date, BaseYear this year, with the paging keys' help panel below;
// nonzero: the Month, Day and Year already in ctx. Marks live only while it is open. The
// screen is put back as it was; KeyChar keeps the closing key, KeyCode is 0.
void CalendarPopup(UiContext& ctx, int dateFlag);

}  // namespace zentavo
