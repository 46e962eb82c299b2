#pragma once

#include "ui/ui_context.h"

namespace zentavo {

// F3: the notepad over the screen, which comes back exactly as it was with the caller's
// window fields; KeyCode is 0 afterwards.
void NotepadPopup(UiContext& ctx);

}  // namespace zentavo
