#pragma once

#include <string_view>

#include "ui/ui_context.h"

namespace zentavo {

// Writes a number text through a picture at (Row, Column) in TextColor, empty positions
// filled with FillChar. An unusable number or picture writes nothing.
void PrintPicture(const UiContext& ctx, std::string_view numberText, std::string_view picture);

}  // namespace zentavo
