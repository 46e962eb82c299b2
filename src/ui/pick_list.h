#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "ui/ui_context.h"

namespace zentavo {

// Shows items (entry 1 = items[0]; the list ends at the first empty text) in the framed
// window of ctx and lets the user move the highlight with keys or mouse. Marking is on
// when marks has exactly as many entries as the list. Ends on an exit key (a key string
// of exitKeys), Enter-like clicks, a right click, or a click outside when
// ClickOutsideExits; Selection holds the highlighted entry and the event fields the event
// that ended it.
void PickList(UiContext& ctx, std::span<std::string> items, std::span<int16_t> marks,
              std::span<const std::string> exitKeys);

// The program's list window: the rectangle, the solid block frame in bright white on blue,
// a dark shadow on `shadowSide`, the bar in yellow on red; then the monochrome override.
void SetListWindow(UiContext& ctx, int top, int left, int bottom, int right, int shadowSide = 0);

// The 16-bit CRC (polynomial 0x1021) of the list's texts: its signature.
uint16_t ListCrc(std::span<const std::string> items, int count);

}  // namespace zentavo
