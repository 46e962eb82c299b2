#include "shell/confirm_exit.h"

#include "platform/keys.h"
#include "platform/platform.h"
#include "shell/shell_state.h"
#include "ui/event_view.h"
#include "ui/events.h"
#include "ui/screen_text.h"
#include "ui/status_line.h"
#include "ui/window.h"

namespace zentavo {

namespace {

constexpr std::string_view Question = "Do you want to Exit Zentavo ? Yes/No";
constexpr int QuestionRow = 15;
constexpr int QuestionColumn = 25;
constexpr int YesColumn = QuestionColumn + 30;
constexpr int NoColumn = QuestionColumn + 34;

// Frame colour and shadow as the screen underneath left them (the main menu's).
constexpr Window QuestionBox = {
    .Top = 14,
    .Left = 23,
    .Bottom = 16,
    .Right = 72,
    .FrameColor = Keep,
    .TextColor = PromptColor,
    .ShadowColor = Keep,
    .ShadowSide = Keep,
    .Save = SaveUnder::WholeScreen,
};

// The question keeps its colour in monochrome; Yes and No stand out as two buttons.
void DrawQuestion(UiContext& ctx) {
    OpenWindow(ctx, QuestionBox);
    PrintAtColor(Question, QuestionRow, QuestionColumn, PromptColor);
    ctx.TextColor = KeyLabelColor;
    ApplyMonoOverride(ctx);
    PrintAtColor("Yes", QuestionRow, YesColumn, ctx.TextColor);
    PrintAtColor("No", QuestionRow, NoColumn, ctx.TextColor);
}

// Waits for a key or a left click; true when the answer is yes.
bool AnswerIsYes(UiContext& ctx) {
    std::string key;
    const EventView event(ctx);
    for (;;) {
        ReadEvent(ctx, key);
        if (!key.empty()) {
            return event.IsChar('Y') || event.IsChar('y');
        }
        if (event.LeftPressed()) {
            const bool onYes = event.At(QuestionRow, YesColumn, YesColumn + 2);
            WaitButtonsUp();
            return onYes;
        }
    }
}

// Esc, a right click, or a left click on the status line's Esc label all ask.
bool AsksToExit(UiContext& ctx) {
    const EventView event(ctx);
    if (event.LeftPressed() && event.OnRow(StatusRow)) {
        if (StatusKeyAt(MainStatusLine(), event.Column()) == ScanEsc) {
            ctx.KeyChar = CharEsc;
        }
        WaitButtonsUp();
    }
    if (event.RightPressed()) {
        ctx.KeyChar = CharEsc;
        WaitButtonsUp();
    }
    return event.IsChar(CharEsc);
}

// The program ends: the screen blank, the event left as Esc so the menu list ends.
void Quit(UiContext& ctx, std::string& keyString) {
    HideMouse();
    Sys().Screen().Fill(Cell{' ', Attr(Grey, Black)});
    Shell().QuitRequested = true;
    ctx.KeyCode = ScanEsc;
    ctx.KeyChar = CharEsc;
    ctx.LeftButton = 0;
    ctx.RightButton = 0;
    keyString = KeyString(ScanEsc, CharEsc);
}

}  // namespace

void ConfirmExit(UiContext& ctx, std::string& keyString) {
    const int16_t textColor = ctx.TextColor, frameStyle = ctx.FrameStyle, row = ctx.Row,
                  lastRow = ctx.LastRow, lastColumn = ctx.LastColumn, column = ctx.Column;
    if (AsksToExit(ctx)) {
        HideMouse();
        Ui().ExitGuard = ExitGuardShown;
        // The question reads its own answer; the event that asked stays in ctx.
        UiContext asking = ctx;
        DrawQuestion(asking);
        ShowMouse();
        if (AnswerIsYes(asking)) {
            Quit(ctx, keyString);
        } else {
            CloseWindow(QuestionBox);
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
