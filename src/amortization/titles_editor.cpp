/*
 * Runs the report-titles editor over a saved screen. A copy of the context is taken before
 * anything is drawn, so RestoreEditorWindow can put the caller's window fields back once EditText
 * ends. The heading window opens before the edit and closes after it, and clearing KeyCode comes
 * last, after the restore.
 */
#include "amortization/titles_editor.h"

#include "amortization/report_titles.h"
#include "tools/editor/edit_text.h"
#include "tools/editor/notepad.h"
#include "ui/screen_text.h"
#include "ui/window.h"

namespace zentavo {
namespace {

// Frame colour and shadow colour as the screen underneath left them.
constexpr Window Heading = {
    .Top = 9,
    .Left = 20,
    .Bottom = 11,
    .Right = 59,
    .FrameColor = WindowColor,
    .TextColor = WindowColor,
    .ShadowColor = Keep,
    .ShadowSide = ShadowLowerLeft,
    .Title = {10, 22, "Report Titles to Appear on Printouts"},
    .Save = SaveUnder::WholeScreen,
};

constexpr ScreenText LoadNote = {
    22, 6, "(Automatically Loads 'ZTTITLE.ZT' file if Exists on program Startup)"};

}  // namespace

void EditTitles(UiContext& ctx) {
    const UiContext kept = ctx;
    OpenWindow(ctx, Heading);
    SetTextColor(ctx, StatusColor);
    PrintText(ctx, LoadNote);
    SetTitlesWindow(ctx);
    EditText(ctx, TitlesEditorTitle, RunTitles(), EditorExitKeys());
    CloseWindow(Heading);
    RestoreEditorWindow(ctx, kept);
    ctx.KeyCode = 0;
}

}  // namespace zentavo
