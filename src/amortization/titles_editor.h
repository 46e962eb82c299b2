#pragma once

#include "ui/ui_context.h"

namespace zentavo {

// F4 in the amortization screens: the five report titles in the text editor, one paragraph
// each, under a note on the titles file. The screen and the caller's window fields come back
// as they were, with KeyCode 0 so the key that closed the editor is not acted on.
void EditTitles(UiContext& ctx);

}  // namespace zentavo
