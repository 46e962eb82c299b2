// The desk calculator's screen. It hands every key and click that ReadEvent reports to the
// engine and draws what the key changed. The screen it opened over is kept for the whole
// opening: Z, the help panel and a move put parts of it back, and closing puts all of it
// back. The body and paper are kept as images when it closes, so the next opening shows
// them again exactly as they were.
#include "tools/calculator/calculator.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "platform/keys.h"
#include "platform/platform.h"
#include "tools/calculator/calc_display.h"
#include "tools/calculator/calc_engine.h"
#include "ui/events.h"
#include "ui/screen_text.h"
#include "ui/sound.h"

namespace zentavo {

namespace {

// Keys that put their symbol in the operator box (Enter stands for "=").
constexpr std::string_view SymbolKeys = "+-*/=%XSMRxsmr\r";
// Columns of the body from CalcLeft, and of the paper above it.
constexpr int BodyWidth = 29;
constexpr int PaperLeft = 2;
constexpr int PaperRight = 26;

uint8_t Byte(int16_t value) {
    return static_cast<uint8_t>(value);
}

class CalculatorRun {
   public:
    CalculatorRun(UiContext& caller, std::span<const std::string> exitKeys)
        : caller_(caller), desk_(TheDeskCalculator()), exitKeys_(exitKeys) {}

    std::string Run() {
        Open();
        while (Step()) {
        }
        Close();
        return CalculatorResult(s_);
    }

   private:
    int Top() const {
        return s_.CalcTop;
    }
    int Left() const {
        return s_.CalcLeft;
    }
    // First row of the paper's image: its top edge, or row 1 once the edge left the screen.
    int PaperImageTop() const {
        return std::max(s_.TapeTop, 1);
    }

    void Open();
    void DrawAfresh(bool operatorBox);
    KeyEvent ReadKey(bool& rightClick);
    bool Step();
    bool ShowsSymbol(const KeyEvent& key) const;
    void Move(int oldLeft);
    bool HelpPanel();
    bool MemoryPanel();
    void Close();

    UiContext& caller_;
    UiContext ctx_ = caller_;  // the calculator works on a copy of the caller's record
    DeskCalculator& desk_;
    CalculatorState& s_ = desk_.State;
    std::span<const std::string> exitKeys_;
    ScreenImage opening_;
    std::string typeAhead_;
    int cursorRow_ = 1;
    int cursorColumn_ = 1;
    int cursorTop_ = 0;
    int cursorBottom_ = 0;
};

void CalculatorRun::Open() {
    ctx_.ShadowColor = NoShadow;
    PrepareCalculator(s_, ctx_.ScreenRows, ctx_.ScreenColumns);
    GetCursorPosition(cursorRow_, cursorColumn_);
    cursorTop_ = Sys().CursorTop();
    cursorBottom_ = Sys().CursorBottom();
    opening_.Capture(1, ctx_.ScreenRows, 1, ctx_.ScreenColumns);
    if (!s_.Opened) {
        DrawAfresh(false);
        SetCursorPosition(Top() + 5, Left() + 22);
    } else {
        // Images that do not fit the paper as it stands (dropped, or taken on a screen of
        // another height) give way to a drawing from the state.
        if (desk_.Body.Empty() || desk_.Paper.Empty() || desk_.Paper.Top() != PaperImageTop()) {
            DrawAfresh(true);
        } else {
            desk_.Body.PutAt(Top() + 1, Left());
            desk_.Paper.PutAt(PaperImageTop(), Left() + PaperLeft);
        }
        SetCursorPosition(Top() + 5, Left() + 21);
    }
    s_.Opened = true;
    SetCursorShape(ctx_.CursorTop, ctx_.CursorBottom);
}

// The body's own "+" stands in the operator box until a first symbol is shown.
void CalculatorRun::DrawAfresh(bool operatorBox) {
    DrawCalculatorBody(ctx_, s_);
    DrawCalculatorTape(ctx_, s_);
    DrawCalculatorDisplay(ctx_, s_);
    DrawModeLetter(ctx_, s_);
    DrawMemoryIndicator(ctx_, s_);
    if (operatorBox)
        DrawOperatorBox(ctx_, s_);
}

// The next key; a left click anywhere is Enter and a right click the key it stands for.
KeyEvent CalculatorRun::ReadKey(bool& rightClick) {
    rightClick = false;
    std::string key;
    for (;;) {
        ShowMouse();
        ReadEvent(ctx_, key);
        if (!key.empty())
            return KeyEvent{Byte(ctx_.KeyCode), Byte(ctx_.KeyChar), Byte(ctx_.ShiftState)};
        if (ctx_.LeftButton != 0 || ctx_.RightButton != 0)
            break;
    }
    rightClick = ctx_.RightButton != 0;
    WaitButtonsUp();
    ctx_.KeyCode = rightClick ? ctx_.RightClickCode : static_cast<int16_t>(ScanEnter);
    ctx_.KeyChar = rightClick ? ctx_.RightClickChar : static_cast<int16_t>(CharEnter);
    return KeyEvent{Byte(ctx_.KeyCode), Byte(ctx_.KeyChar), Byte(ctx_.ShiftState)};
}

bool CalculatorRun::ShowsSymbol(const KeyEvent& key) const {
    return key.Char != CharExtended &&
           SymbolKeys.find(static_cast<char>(key.Char)) != std::string::npos;
}

// One key or click and what it changed on the screen; false when the calculator closes.
bool CalculatorRun::Step() {
    bool rightClick = false;
    const KeyEvent key = ReadKey(rightClick);
    // A right click closes at once, unless it answers a memory command.
    if (rightClick && s_.PendingCommand == 0)
        return false;
    const bool secondKey = s_.PendingCommand != 0;
    const int oldTapeTop = s_.TapeTop;
    const int oldLeft = s_.CalcLeft;
    const char oldSymbol = s_.OperatorBox;

    const CalcReaction reaction = CalculatorKey(s_, key, exitKeys_);
    if (reaction.ErrorSound)
        PlaySound(ctx_.ErrorSound);
    if (reaction.TapeCleared) {
        // The old paper comes off the screen; the engine has already moved TapeTop back.
        opening_.RestorePart(std::max(oldTapeTop, 1), Top(), Left() + PaperLeft,
                             Left() + PaperRight);
    }
    if (reaction.TapeCleared || reaction.TapeReformatted || !reaction.Printed.empty())
        DrawCalculatorTape(ctx_, s_);
    if (reaction.Request == CalcRequest::Move)
        Move(oldLeft);
    DrawCalculatorDisplay(ctx_, s_);
    DrawModeLetter(ctx_, s_);
    DrawMemoryIndicator(ctx_, s_);
    if (secondKey || s_.OperatorBox != oldSymbol || (ShowsSymbol(key) && !reaction.ErrorSound))
        DrawOperatorBox(ctx_, s_);

    switch (reaction.Request) {
        case CalcRequest::Close:
            typeAhead_ = reaction.TypeAhead;
            return false;
        case CalcRequest::ShowHelp:
            return !HelpPanel();
        case CalcRequest::ShowMemory:
            return !MemoryPanel();
        default:
            return !rightClick;
    }
}

// The window goes to CalcLeft as the engine set it (the same place at a limit): what lay
// under it comes back and the body and paper are put down at the new place.
void CalculatorRun::Move(int oldLeft) {
    ScreenImage body;
    ScreenImage paper;
    body.Capture(Top() + 1, Top() + 12, oldLeft, oldLeft + BodyWidth - 1);
    paper.Capture(PaperImageTop(), Top(), oldLeft + PaperLeft, oldLeft + PaperRight);
    opening_.RestorePart(1, ctx_.ScreenRows, oldLeft, oldLeft + BodyWidth - 1);
    body.PutAt(Top() + 1, Left());
    paper.PutAt(PaperImageTop(), Left() + PaperLeft);
    SetCursorPosition(Top() + 5, Left() + 21);
}

// The help panel until a key or click, which is used up. True when that was a right click,
// which closes the calculator once the panel is gone.
bool CalculatorRun::HelpPanel() {
    ScreenImage paper;
    paper.Capture(PaperImageTop(), Top(), Left() + PaperLeft, Left() + PaperRight);
    DrawHelpPanel(ctx_, s_);
    bool rightClick = false;
    ReadKey(rightClick);
    opening_.RestorePart(1, Top(), Left(), Left() + BodyWidth - 1);
    paper.Restore();
    return rightClick;
}

bool CalculatorRun::MemoryPanel() {
    ScreenImage covered;
    covered.Capture(Top() - 11, Top(), Left() + PaperLeft, Left() + PaperRight);
    DrawMemoryPanel(ctx_, s_);
    bool rightClick = false;
    ReadKey(rightClick);
    covered.Restore();
    return rightClick;
}

void CalculatorRun::Close() {
    desk_.Body.Capture(Top() + 1, Top() + 12, Left(), Left() + BodyWidth - 1);
    desk_.Paper.Capture(PaperImageTop(), Top(), Left() + PaperLeft, Left() + PaperRight);
    opening_.Restore();
    SetCursorPosition(cursorRow_, cursorColumn_);
    SetCursorShape(cursorTop_, cursorBottom_);
    if (Sys().MouseButtons() != 0)
        HideMouse();
    if (!typeAhead_.empty())
        Sys().TypeAhead(typeAhead_);
    caller_.ShiftState = ctx_.ShiftState;
    caller_.KeyCode = ctx_.KeyCode;
    caller_.KeyChar = ctx_.KeyChar;
}

}  // namespace

DeskCalculator& TheDeskCalculator() {
    static DeskCalculator desk;
    return desk;
}

void RunCalculator(UiContext& ctx, std::span<const std::string> exitKeys, std::string& result) {
    if (ctx.NoSaveUnder == -1) {
        TheDeskCalculator().Body.Clear();
        TheDeskCalculator().Paper.Clear();
        result.clear();
        return;
    }
    CalculatorRun run(ctx, exitKeys);
    result = run.Run();
}

}  // namespace zentavo
