#include "amortization/titles_editor.h"

#include "amortization/report_titles.h"
#include "tools/editor/edit_text.h"
#include "tools/editor/notepad.h"
#include "ui/draw_box.h"
#include "ui/save_rect.h"
#include "ui/screen_text.h"

namespace zentavo {
namespace {

void DrawHeading(UiContext& ctx) {
    ctx.Row = 9;
    ctx.Column = 20;
    ctx.LastRow = 11;
    ctx.LastColumn = 59;
    ctx.FrameStyle = 5;
    ctx.FrameColor = 31;
    ctx.ShadowSide = 1;
    ctx.TextColor = 31;
    ApplyMonoOverride(ctx);
    DrawBox(ctx);
    ctx.Row = 10;
    ctx.Column = 22;
    PrintAt(ctx, "Report Titles to Appear on Printouts");
    ctx.TextColor = 112;
    ApplyMonoOverride(ctx);
    ctx.Row = 22;
    ctx.Column = 6;
    PrintAt(ctx, "(Automatically Loads 'ZTTITLE.ZT' file if Exists on program Startup)");
}

}  // namespace

void EditTitles(UiContext& ctx) {
    SaveScreen();
    const UiContext kept = ctx;
    DrawHeading(ctx);
    SetTitlesWindow(ctx);
    EditText(ctx, TitlesEditorTitle, RunTitles(), EditorExitKeys());
    RestoreScreen();
    RestoreEditorWindow(ctx, kept);
    ctx.KeyCode = 0;
}

}  // namespace zentavo
