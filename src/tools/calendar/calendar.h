#pragma once

#include <span>
#include <string>

#include "tools/calendar/day_table.h"
#include "ui/ui_context.h"

namespace zentavo {

// The month calendar at (Row, Column): shows Month/Year with Day selected and lets the
// user page through months and years, move the selection and mark days (Space, within the
// years of marks, which start at BaseYear). noteNumbers names, per day, the entry of
// noteTexts (numbered from 1; 0 = none) shown on the note line.
//
// Returns on an exit key (a key string of exitKeys), a right click (KeyChar/KeyCode take
// RightClickChar/RightClickCode), or a left click outside the window when
// ClickOutsideExits is set (KeyChar = row, KeyCode = column). Month, Day and Year hold the
// date last selected; CalendarLimit is 0 afterwards.
void ShowCalendar(UiContext& ctx, std::span<const std::string> exitKeys,
                  std::span<const std::string> noteTexts, const DayTable& noteNumbers,
                  DayTable& marks);

}  // namespace zentavo
