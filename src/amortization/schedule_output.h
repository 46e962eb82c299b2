#pragma once

#include <string>
#include <vector>

#include "amortization/schedule_pages.h"
#include "ui/ui_context.h"

namespace zentavo {

// F5 in the schedule list: the pages (titles, summary, headings and the lines as they stand)
// go to the printer port of the command line, with "Printing..." shown meanwhile. Returns the
// notice for the list's bottom row ("Sent 2 pages to the printer"); a job that could not be
// handed over says why in a box ("Cannot print") and returns no notice.
std::string PrintSchedule(UiContext& ctx, const ShownSchedule& schedule);

// F6 in the schedule list: the save dialog (ui/save_dialog.h) writes the same pages as
// NAME.ZT in the current directory. Returns the notice for the list's bottom row ("Saved
// LOAN.ZT"), empty when nothing was saved. The screen is put back afterwards.
std::string SaveSchedule(UiContext& ctx, const ShownSchedule& schedule);

}  // namespace zentavo
