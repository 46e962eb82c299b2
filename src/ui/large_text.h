#pragma once

#include <string_view>

#include "ui/ui_context.h"

namespace zentavo {

// Draws text in the large box-drawing letters from (Row, Column) in TextColor, five rows
// high, wrapping to column 1 five rows lower near the right edge. Option is the letter
// style; only style 1 has glyphs.
void PrintLarge(const UiContext& ctx, std::string_view text);

}  // namespace zentavo
