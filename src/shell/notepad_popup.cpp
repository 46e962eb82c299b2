#include "shell/notepad_popup.h"

#include "tools/editor/notepad.h"
#include "ui/save_rect.h"

namespace zentavo {

void NotepadPopup(UiContext& ctx) {
    const UiContext kept = ctx;
    SaveScreen();
    EditNotepad(ctx);
    RestoreScreen();
    RestoreEditorWindow(ctx, kept);
    ApplyMonoOverride(ctx);
    // The Esc that closed the notepad is not the calling screen's Esc.
    ctx.KeyCode = 0;
}

}  // namespace zentavo
