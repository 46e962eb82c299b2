#pragma once

#include "ui/ui_context.h"

namespace zentavo {

// F1: the desk calculator over any screen, in black on green with its paper in blue on grey.
// The screen and the caller's record are put back as they were; KeyChar keeps the closing
// key and KeyCode is 0. Alt-F leaves the total in the keyboard queue for the waiting field.
void CalculatorPopup(UiContext& ctx);

}  // namespace zentavo
