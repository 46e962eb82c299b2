#pragma once

#include "ui/ui_context.h"

namespace zentavo {

// Blanks rows firstRow..25 in the backdrop colour.
void ClearBand(UiContext& ctx, int firstRow);
// The product name in large letters, the trademark and the version line.
void DrawTitleBanner(UiContext& ctx);
// The function-key labels on row 25, with the "ESC - Exit" item when showEsc.
void DrawStatusLine(UiContext& ctx, bool showEsc);
// Turns a click on a row-25 label into the F-key it shows (ScanF1, ScanF2, ScanF3).
void MapStatusClick(UiContext& ctx);

}  // namespace zentavo
