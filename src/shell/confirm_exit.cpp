#include "shell/confirm_exit.h"

#include "platform/keys.h"
#include "platform/platform.h"
#include "shell/shell_state.h"
#include "ui/draw_box.h"
#include "ui/events.h"
#include "ui/save_rect.h"
#include "ui/screen_text.h"

namespace zentavo {

namespace {

constexpr std::string_view Question = "Do you want to Exit Zentavo ? Yes/No";
constexpr int QuestionRow = 15;
constexpr int QuestionColumn = 25;
constexpr int YesColumn = QuestionColumn + 30;
constexpr int NoColumn = QuestionColumn + 34;

void DrawQuestion(UiContext& ctx) {
    ctx.Row = 14;
    ctx.LastRow = 16;
    ctx.Column = 23;
    ctx.LastColumn = 72;
    ctx.FrameStyle = 5;
    ctx.TextColor = 30;
    ApplyMonoOverride(ctx);
    DrawBox(ctx);
    ctx.TextColor = 30;
    PrintAtColor(Question, QuestionRow, QuestionColumn, 30);
    ctx.TextColor = 32;
    ApplyMonoOverride(ctx);
    PrintAtColor("Yes", QuestionRow, YesColumn, ctx.TextColor);
    PrintAtColor("No", QuestionRow, NoColumn, ctx.TextColor);
}

// Waits for a key or a left click; true when the answer is yes.
bool AnswerIsYes(UiContext& ctx) {
    std::string key;
    for (;;) {
        ReadEvent(ctx, key);
        if (!key.empty()) {
            return ctx.KeyChar == 'Y' || ctx.KeyChar == 'y';
        }
        if (ctx.LeftButton != 0) {
            const bool onYes = ctx.KeyChar == QuestionRow && ctx.KeyCode >= YesColumn &&
                               ctx.KeyCode < YesColumn + 3;
            WaitButtonsUp();
            return onYes;
        }
    }
}

}  // namespace

void ConfirmExit(UiContext& ctx, std::string& keyString) {
    const int16_t textColor = ctx.TextColor, frameStyle = ctx.FrameStyle, row = ctx.Row,
                  lastRow = ctx.LastRow, lastColumn = ctx.LastColumn, column = ctx.Column;
    if (ctx.LeftButton == 1 && ctx.KeyChar == 25) {
        if (ctx.KeyCode > 63) {
            ctx.KeyChar = 27;
        }
        WaitButtonsUp();
    }
    if (ctx.RightButton == 2) {
        ctx.KeyChar = 27;
        WaitButtonsUp();
    }
    if (ctx.KeyChar == 27) {
        UiShared& ui = Ui();
        HideMouse();
        ui.ExitGuard = -7;
        SaveScreen();
        // The question reads its own answer; the event that asked stays in ctx.
        UiContext asking = ctx;
        DrawQuestion(asking);
        ShowMouse();
        if (AnswerIsYes(asking)) {
            HideMouse();
            Sys().Screen().Fill(Cell{' ', 7});
            Shell().QuitRequested = true;
            ctx.KeyCode = ScanEsc;
            ctx.KeyChar = 27;
            ctx.LeftButton = 0;
            ctx.RightButton = 0;
            keyString.assign(1, static_cast<char>(27));
        } else {
            RestoreScreen();
        }
    }
    ctx.TextColor = textColor;
    ctx.FrameStyle = frameStyle;
    ctx.Row = row;
    ctx.LastRow = lastRow;
    ctx.LastColumn = lastColumn;
    ctx.Column = column;
}

}  // namespace zentavo
