/*
 * Sets up the two editor windows, the notepad and the report titles, by writing position, wrap
 * width and one shared colour scheme into a UiContext, and runs the editor on the session's
 * notepad text with Esc as its exit key. RestoreEditorWindow writes back each field that
 * SetNotepadWindow, SetTitlesWindow and SetEditorColors change. A caller therefore copies the
 * context first, then calls a Set function and the editor, then restores from the copy.
 */
#include "tools/editor/notepad.h"

#include <array>

#include "platform/keys.h"
#include "tools/editor/edit_text.h"
#include "ui/events.h"

namespace zentavo {

namespace {

// What both windows share: the solid block frame, shadow to the lower left, white on blue.
void SetEditorColors(UiContext& ctx) {
    ctx.FrameStyle = FrameSolid;
    ctx.ShadowSide = ShadowLowerLeft;
    ctx.FrameColor = WindowColor;
    ctx.TextColor = WindowColor;
    ctx.TitleColor = WindowColor;
    // Runs after the colours are set, so the override can replace any of them.
    ApplyMonoOverride(ctx);
}

}  // namespace

std::span<std::string> NotepadText() {
    return CurrentSession().Notepad;
}

std::span<const std::string> EditorExitKeys() {
    // Static, so the span returned keeps pointing at live strings for the whole run.
    static const std::array<std::string, 3> keys = {KeyString(ScanEsc, CharEsc), "", ""};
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
