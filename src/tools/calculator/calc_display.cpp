// Drawing of the desk calculator from its state. Every piece can be drawn on its own, so the
// screen redraws only what a key changed; the texts are written in their code page 437 form.
#include "tools/calculator/calc_display.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <string>
#include <string_view>

#include "format/number_text.h"
#include "platform/cp437.h"
#include "tools/calculator/calc_format.h"
#include "ui/screen_text.h"

namespace zentavo {

namespace {

// clang-format off
constexpr std::array<std::u32string_view, 11> BodyRows = {
    U"╔═══════════════════════════╗",
    U"║ ┌───────────────────────┐ ║",
    U"║ │ ┌───────────────────┐ │ ║",
    U"║ │ │                   │ │ ║",
    U"║ │ └───────────────────┘ │ ║",
    U"║ └───────────────────────┘ ║",
    U"║  Operators   Memory Help  ║",
    U"║ + * % N T Z  Sn MD  ╓───╖ ║",
    U"║ - / = $ X I  Rn MZ  ║ + ║ ║",
    U"║                     ╙───╜ ║",
    U"╚═══════════════════════════╝",
};

// Thirteen rows as wide as TopEdge; drawn from CalcTop-11, the blank last row lands on CalcTop+1
// and covers the roll row.
constexpr std::array<std::u32string_view, 13> HelpRows = {
    U"│% - Percent Operations │",
    U"│N - Negative Toggle    │",
    U"│$ - Dollar Mode        │",
    U"│Z - Zero all values    │",
    U"│X - Clear Entry        │",
    U"│Sn- Store to Memory n  │",
    U"│Rn- Recall Memory n    │",
    U"│MZ- Erase Calc Memory  │",
    U"│MD- Display Calc Memory│",
    U"│T - Decimal/Hex Toggle │",
    U"│I - Integer Negative   │",
    U"│Alt-F Feed Results     │",
    U"│                       │",
};
// clang-format on

constexpr std::u32string_view TopEdge = U"┌───────────────────────┐";
constexpr std::u32string_view PaperRow = U"│                       │";
// Drawn at left and at left+27 on the roll row, so the two ends frame the 25-column paper at
// left+2 through left+26.
constexpr std::u32string_view RollEnds = U"▓▓";
constexpr std::u32string_view PanelSide = U"│";
constexpr std::u32string_view PressAKey = U"│Press a key to continue│";

// Columns of the paper (and the panels over it) and of its lines, from CalcLeft.
constexpr int PaperOffset = 2;
// The tape text starts one column inside the paper's left edge.
constexpr int LineOffset = 3;
constexpr int PaperWidth = 25;

// The texts above are plain code page 437 glyphs; a character it lacks is a typing mistake.
std::string Cp437(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char32_t ch : text) {
        const int code = UnicodeToCp437(ch);
        assert(code >= 0 && "a calculator text holds a character code page 437 lacks");
        out.push_back(static_cast<char>(code < 0 ? '?' : code));
    }
    return out;
}

void Print(std::u32string_view text, int row, int col, int attr) {
    PrintAtColor(Cp437(text), row, col, attr);
}

// The first paper row lies just below the tape's top edge, but never above row 1: TapeTop 5 gives
// 6, and TapeTop -3 gives 1.
int PaperTopRow(const CalculatorState& state) {
    return std::max(state.TapeTop + 1, 1);
}

}  // namespace

// The body fills rows CalcTop+2 to CalcTop+12, and the roll ends sit on CalcTop+1. The "H" at
// left+22 on row CalcTop+8 recolours the first letter of "Help" in the body text.
void DrawCalculatorBody(const UiContext& ctx, const CalculatorState& state) {
    const int top = state.CalcTop;
    const int left = state.CalcLeft;
    for (std::size_t i = 0; i < BodyRows.size(); ++i) {
        Print(BodyRows[i], top + 2 + static_cast<int>(i), left, ctx.FieldColor);
    }
    Print(RollEnds, top + 1, left, ctx.FieldColor);
    Print(RollEnds, top + 1, left + 27, ctx.FieldColor);
    PrintAtColor("H", top + 8, left + 22, ctx.HighlightColor);
}

// The top edge is drawn only while TapeTop is on screen. Tape lines are looked up by screen row,
// so row 7 shows TapeLines[7], and rows past the end of the vector show blank paper.
void DrawCalculatorTape(const UiContext& ctx, const CalculatorState& state) {
    const int left = state.CalcLeft;
    if (state.TapeTop > 0)
        Print(TopEdge, state.TapeTop, left + PaperOffset, ctx.FrameColor);
    const std::string paper = Cp437(PaperRow);
    for (int row = PaperTopRow(state); row <= state.CalcTop + 1; ++row) {
        PrintAtColor(paper, row, left + PaperOffset, ctx.FrameColor);
        const std::size_t index = static_cast<std::size_t>(row);
        if (index < state.TapeLines.size()) {
            // A line is at most TapeWidth characters, so the right edge stays.
            const std::string_view line = state.TapeLines[index];
            PrintAtColor(line.substr(0, TapeWidth), row, left + LineOffset, ctx.FrameColor);
        }
    }
}

// Row CalcTop+5 is the inside of the innermost box of the body. The number is right-aligned so its
// last digit stays in the same column.
void DrawCalculatorDisplay(const UiContext& ctx, const CalculatorState& state) {
    PrintAtColor(RightAlign(state.Display, DisplayWidth), state.CalcTop + 5, state.CalcLeft + 7,
                 ctx.HighlightColor);
}

// Hex mode wins over dollar mode. When neither is set, a blank in FieldColor erases the letter
// left by an earlier mode.
void DrawModeLetter(const UiContext& ctx, const CalculatorState& state) {
    const int row = state.CalcTop + 5;
    const int col = state.CalcLeft + 5;
    if (state.HexMode) {
        PrintAtColor("H", row, col, ctx.HighlightColor);
    } else if (state.DollarMode) {
        PrintAtColor("$", row, col, ctx.HighlightColor);
    } else {
        PrintAtColor(" ", row, col, ctx.FieldColor);
    }
}

// Column left+24 on row CalcTop+10 is the "+" placeholder inside the small double-lined box, so
// the current operator replaces it.
void DrawOperatorBox(const UiContext& ctx, const CalculatorState& state) {
    PrintAtColor(std::string(1, state.OperatorBox), state.CalcTop + 10, state.CalcLeft + 24,
                 ctx.MarkColor);
}

// The digits are drawn first and the label after them. "Memory: " covers left+2 to left+9, and the
// 18 blanks reach left+19. For example, if only Memory[3] is non-zero, the label appears and "3"
// lands at left+13.
void DrawMemoryIndicator(const UiContext& ctx, const CalculatorState& state) {
    const int row = state.CalcTop + 11;
    bool any = false;
    for (std::size_t n = 0; n < state.Memory.size(); ++n) {
        const bool held = state.Memory[n] != 0.0;
        any = any || held;
        const char digit = held ? static_cast<char>('0' + n) : ' ';
        PrintAtColor(std::string(1, digit), row, state.CalcLeft + 10 + static_cast<int>(n),
                     ctx.FieldColor);
    }
    PrintAtColor(any ? "Memory: " : std::string(18, ' '), row, state.CalcLeft + 2, ctx.FieldColor);
}

void DrawHelpPanel(const UiContext& ctx, const CalculatorState& state) {
    const int col = state.CalcLeft + PaperOffset;
    const int top = state.CalcTop - 12;
    Print(TopEdge, top, col, ctx.FrameColor);
    for (std::size_t i = 0; i < HelpRows.size(); ++i) {
        Print(HelpRows[i], top + 1 + static_cast<int>(i), col, ctx.FrameColor);
    }
}

// Each row is built as side, blank, digit and "= ", padded to 24 characters, then closed by the
// side character at column 25. The value starts at col+5, just after "│ n= ". The prompt goes on
// row CalcTop, just above the roll row.
void DrawMemoryPanel(const UiContext& ctx, const CalculatorState& state) {
    const int col = state.CalcLeft + PaperOffset;
    const int top = state.CalcTop - 11;
    // The mode is read once, so every memory value is formatted the same way.
    const CalcMode mode = ModeOf(state);
    Print(TopEdge, top, col, ctx.FrameColor);
    const std::string side = Cp437(PanelSide);
    for (std::size_t n = 0; n < state.Memory.size(); ++n) {
        const int row = top + 1 + static_cast<int>(n);
        std::string line = side + ' ' + static_cast<char>('0' + n) + "= ";
        line.resize(PaperWidth - 1, ' ');
        PrintAtColor(line + side, row, col, ctx.FrameColor);
        const double value = state.Memory[n];
        PrintAtColor(FormatDisplay(value, NumberText(value), mode).Text, row, col + 5,
                     ctx.FrameColor);
    }
    Print(PressAKey, state.CalcTop, col, ctx.FrameColor);
}

}  // namespace zentavo
