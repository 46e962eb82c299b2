#pragma once

#include <string>
#include <vector>

#include "amortization/schedule_pages.h"
#include "ui/ui_context.h"

namespace zentavo {

// F5 in the schedule list: the pages (titles, summary, headings and the lines as they stand)
// go to the printer port of the command line, with "Printing..." shown meanwhile.
void PrintSchedule(UiContext& ctx, const ShownSchedule& schedule);

// F6 in the schedule list: asks for a base name and writes the same pages as NAME.ZT in the
// current directory. A refused name beeps and saves nothing; a failed write shows the reason
// and leaves any earlier file of that name as it was. The screen is put back afterwards.
void SaveSchedule(UiContext& ctx, const ShownSchedule& schedule);

}  // namespace zentavo
