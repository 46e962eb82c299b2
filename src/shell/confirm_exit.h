#pragma once

#include <string>

#include "ui/ui_context.h"

namespace zentavo {

// Looks at the event just read while the main menu is armed: Esc, a right click or a click
// on the "ESC - Exit" label asks "Do you want to Exit Zentavo ? Yes/No". Y ends the run
// (QuitRequested, screen cleared, the event left as Esc so the menu list ends); anything
// else puts the screen back.
void ConfirmExit(UiContext& ctx, std::string& keyString);

}  // namespace zentavo
