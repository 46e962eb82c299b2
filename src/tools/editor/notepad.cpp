#include "tools/editor/notepad.h"

#include <array>

#include "tools/editor/edit_text.h"

namespace zentavo {

namespace {

// What both windows share: the solid block frame, shadow to the lower left, white on blue.
void SetEditorColors(UiContext& ctx) {
    ctx.FrameStyle = 5;
    ctx.ShadowSide = 1;
    ctx.FrameColor = 31;
    ctx.TextColor = 31;
    ctx.TitleColor = 31;
    ApplyMonoOverride(ctx);
}

}  // namespace

std::span<std::string> NotepadText() {
    static std::array<std::string, NotepadLineCount> text;
    return text;
}

std::span<const std::string> EditorExitKeys() {
    static const std::array<std::string, 3> keys = {std::string(1, '\x1B'), "", ""};
    return keys;
}

void SetNotepadWindow(UiContext& ctx) {
    ctx.Row = 3;
    ctx.Column = 35;
    ctx.LastRow = 17;
    ctx.LastColumn = 77;
    ctx.WrapSetting = 41;
    SetEditorColors(ctx);
}

void SetTitlesWindow(UiContext& ctx) {
    ctx.Row = 14;
    ctx.Column = 1;
    ctx.LastRow = 20;
    ctx.LastColumn = 80;
    ctx.WrapSetting = 79;
    SetEditorColors(ctx);
}

void RestoreEditorWindow(UiContext& ctx, const UiContext& kept) {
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
}

void EditNotepad(UiContext& ctx) {
    SetNotepadWindow(ctx);
    EditText(ctx, NotepadTitle, NotepadText(), EditorExitKeys());
}

}  // namespace zentavo
