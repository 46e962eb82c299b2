#include "shell/notepad_popup.h"

#include "tools/editor/notepad.h"
#include "ui/save_rect.h"

namespace zentavo {

void NotepadPopup(UiContext& ctx) {
    const UiContext kept = ctx;
    SaveScreen();
    EditNotepad(ctx);
    RestoreScreen();
    ctx.Row = kept.Row;
    ctx.Column = kept.Column;
    ctx.LastRow = kept.LastRow;
    ctx.LastColumn = kept.LastColumn;
    ctx.FrameStyle = kept.FrameStyle;
    ctx.FrameColor = kept.FrameColor;
    ctx.TextColor = kept.TextColor;
    ctx.TitleColor = kept.TitleColor;
    ctx.ShadowSide = kept.ShadowSide;
    ctx.WrapSetting = kept.WrapSetting;
    ApplyMonoOverride(ctx);
    // The Esc that closed the notepad is not the calling screen's Esc.
    ctx.KeyCode = 0;
}

}  // namespace zentavo
