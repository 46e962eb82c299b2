#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/status_line.h"
#include "ui/ui_context.h"

namespace zentavo {

// The full-width list both schedules show their lines in (rows 10-23), with its own status
// line on row 25. Enter and clicks above the list keep it up; a function key of `keys`,
// pressed or clicked on its label, goes to `act` (which returns false to leave the list, and
// may leave a notice for the bottom row until the next key); Esc, a right click or any other
// key leaves. The highlighted line stays across actions, also when `act` shortens the list.
void RunScheduleList(UiContext& ctx, std::vector<std::string>& lines, const StatusLine& keys,
                     const std::function<bool(uint8_t scan, std::string& notice)>& act);

}  // namespace zentavo
