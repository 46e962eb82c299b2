#include "tools/calculator/calculator.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys.h"
#include "support/screen_test.h"
#include "tools/calculator/calculator_popup.h"
#include "ui/events.h"
#include "ui/form_input.h"
#include "ui/popups.h"
#include "ui/screen_text.h"

namespace zentavo {
namespace {

std::string Repeat(std::string_view glyph, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += glyph;
    return out;
}

const std::string TopEdge = "┌" + Repeat("─", 23) + "┐";
const std::string PaperRow = "│" + std::string(23, ' ') + "│";

// The calculator opened with F1 over a screen of letters in varied colours. Each test starts
// with a calculator that has never been opened.
class CalculatorTest : public testing::ScreenTest {
   protected:
    void SetUp() override {
        Popups().Calculator = CalculatorPopup;
        TheDeskCalculator() = DeskCalculator{};
        PaintBackground();
        background = sys.Screen().All();
        ctx.HighlightColor = 79;
        ctx.MarkColor = 49;
        ctx.FieldColor = 23;
        ctx.FrameColor = 52;
    }
    void TearDown() override {
        Popups().Calculator = nullptr;
        TheDeskCalculator() = DeskCalculator{};
    }
    static void PaintBackground() {
        for (int row = 1; row <= 25; ++row) {
            PrintAtColor(std::string(80, static_cast<char>('a' + row - 1)), row, 1,
                         16 * (row % 8) + 7);
        }
    }
    // Opens the calculator over the script; true when it closed by itself.
    bool Open() {
        return Run([&] { OpenCalculator(ctx); });
    }
    // Key names as the headless platform knows them ("5", "+", "Ctrl-Left", "Esc").
    void Keys(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) sys.Press(name);
    }
    // The screen a fresh calculator shows after the keys, while it waits for the next one.
    CellScreen::Cells ScreenAfter(std::initializer_list<std::string_view> names) {
        TheDeskCalculator() = DeskCalculator{};
        Ui() = UiShared{};
        sys.Screen().All() = background;
        Keys(names);
        EXPECT_FALSE(Open());
        return sys.Screen().All();
    }
    // Whether every cell outside columns left..left + 28 of rows top..25 is the background.
    bool BackgroundOutside(int top, int left) const {
        for (int row = 1; row <= 25; ++row) {
            for (int col = 1; col <= 80; ++col) {
                const bool window = row >= top && col >= left && col <= left + 28;
                const std::size_t at = static_cast<std::size_t>((row - 1) * 80 + col - 1);
                if (!window && sys.Screen().At(row, col) != background[at])
                    return false;
            }
        }
        return true;
    }
    CellScreen::Cells background{};
};

TEST_F(CalculatorTest, FirstOpeningDrawsTheBodyAndAnEmptyTape) {
    EXPECT_FALSE(Open());
    const std::vector<std::string> window = {
        TopEdge,
        PaperRow,
        "╔═══════════════════════════╗",
        "║ ┌───────────────────────┐ ║",
        "║ │ ┌───────────────────┐ │ ║",
        "║ │ │                 0 │ │ ║",
        "║ │ └───────────────────┘ │ ║",
        "║ └───────────────────────┘ ║",
        "║  Operators   Memory Help  ║",
        "║ + * % N T Z  Sn MD  ╓───╖ ║",
        "║ - / = $ X I  Rn MZ  ║ + ║ ║",
        "║                     ╙───╜ ║",
        "╚═══════════════════════════╝",
    };
    EXPECT_EQ(sys.Text(13, 54, 25), window[0]);
    EXPECT_EQ(sys.Text(14, 54, 25), window[1]);
    EXPECT_EQ(sys.Text(14, 52, 2), "▓▓");
    EXPECT_EQ(sys.Text(14, 79, 2), "▓▓");
    for (std::size_t i = 2; i < window.size(); ++i) {
        const int row = 13 + static_cast<int>(i);
        EXPECT_EQ(sys.Text(row, 52, 29), window[i]) << "row " << row;
    }
    EXPECT_TRUE(BackgroundOutside(13, 52));
    EXPECT_EQ(sys.Text(13, 52, 2), "mm");  // beside the paper the screen shows through

    struct Place {
        int Row, Col, Attr;
    };
    for (const Place p :
         {Place{13, 54, 113}, Place{14, 60, 113}, Place{14, 52, 32}, Place{15, 52, 32},
          Place{18, 59, 79}, Place{18, 74, 79}, Place{18, 57, 32}, Place{21, 74, 79},
          Place{21, 73, 32}, Place{23, 76, 32}, Place{25, 80, 32}}) {
        EXPECT_EQ(sys.Attr(p.Row, p.Col), p.Attr) << p.Row << "," << p.Col;
    }
    EXPECT_EQ(sys.CursorRow(), 18);
    EXPECT_EQ(sys.CursorColumn(), 74);
}

TEST_F(CalculatorTest, KeysRedrawDisplayModeLetterOperatorBoxAndMemoryIndicator) {
    Keys({"5", "+", "3", "*", "2", "=", "S", "4", "$"});
    EXPECT_FALSE(Open());
    EXPECT_EQ(sys.Text(18, 57, 18), "$           30.00 ");
    EXPECT_EQ(sys.Attr(18, 57), 79);
    // After a memory command the box shows the last operator again.
    EXPECT_EQ(sys.Text(23, 76, 1), "*");
    EXPECT_EQ(sys.Attr(23, 76), 49);
    EXPECT_EQ(sys.Text(24, 54, 18), "Memory:     4     ");
    EXPECT_EQ(sys.Attr(24, 66), 32);
    // The tape, newest line just above the slot; $ rewrote it in dollar form.
    EXPECT_EQ(sys.Text(8, 54, 25), TopEdge);
    EXPECT_EQ(sys.Text(9, 55, 23), "                5.00  +");
    EXPECT_EQ(sys.Text(12, 55, 23), "               30.00  T");
    EXPECT_EQ(sys.Text(13, 54, 25), PaperRow);
    EXPECT_EQ(sys.Text(14, 54, 25), PaperRow);

    // Hex mode letter; X shows its letter in the box.
    ScreenAfter({"1", "5", "T", "X", "F"});
    EXPECT_EQ(sys.Text(18, 57, 18), "H               F ");
    EXPECT_EQ(sys.Text(23, 76, 1), "X");
    // Back to decimal: a blank in the body colour.
    ScreenAfter({"T", "T"});
    EXPECT_EQ(sys.Text(18, 57, 1), " ");
    EXPECT_EQ(sys.Attr(18, 57), 32);
}

TEST_F(CalculatorTest, PaperGrowsToTheTopAndThenScrolls) {
    struct Case {
        int Lines;
        std::string Row1;  // what row 1 shows
        int Row1Number;    // the tape number on row 1, 0 = none
    };
    for (const Case& c : {Case{12, TopEdge, 0}, Case{13, "", 1}, Case{15, "", 3}}) {
        std::vector<std::string> keys;
        for (int n = 1; n <= c.Lines; ++n) {
            keys.push_back(std::to_string(n));
            keys.push_back("+");
        }
        TheDeskCalculator() = DeskCalculator{};
        sys.Screen().All() = background;
        for (const std::string& key : keys) sys.Type(key);
        EXPECT_FALSE(Open());
        SCOPED_TRACE(c.Lines);
        if (c.Row1Number == 0) {
            EXPECT_EQ(sys.Text(1, 54, 25), c.Row1);
        } else {
            EXPECT_EQ(sys.Text(1, 55, 23),
                      std::string(20 - std::to_string(c.Row1Number).size(), ' ') +
                          std::to_string(c.Row1Number) + "  +");
        }
        // The newest line stands just above the slot row, which stays blank.
        const std::string newest = std::to_string(c.Lines) + "  +";
        EXPECT_EQ(
            sys.Text(13, 78 - static_cast<int>(newest.size()), static_cast<int>(newest.size())),
            newest);
        EXPECT_EQ(sys.Text(14, 54, 25), PaperRow);
        EXPECT_TRUE(BackgroundOutside(1, 52));
    }
}

TEST_F(CalculatorTest, ZTakesThePaperOffAndShowsTheScreenUnderIt) {
    const CellScreen::Cells fresh = ScreenAfter({});
    const CellScreen::Cells zeroed = ScreenAfter({"5", "+", "3", "=", "Z"});
    // Besides the display, only the operator box differs: it keeps the "=" of the total.
    EXPECT_EQ(sys.Text(23, 76, 1), "=");
    // A formatted 0 keeps the sign column blank; the first drawing's 0 stands in it.
    EXPECT_EQ(sys.Text(18, 59, 16), std::string(14, ' ') + "0 ");
    sys.Screen().All() = fresh;
    PrintAtColor("=", 23, 76, 49);
    PrintAtColor(std::string(14, ' ') + "0 ", 18, 59, 79);
    EXPECT_TRUE(sys.Screen().All() == zeroed);
}

TEST_F(CalculatorTest, PanelsPutBackWhatTheyCoveredAndUseUpTheirKey) {
    const CellScreen::Cells before = ScreenAfter({"5", "+", "7", "M", "3"});

    ScreenAfter({"5", "+", "7", "M", "3", "H"});
    EXPECT_EQ(sys.Text(1, 54, 25), TopEdge);
    EXPECT_EQ(sys.Text(2, 54, 25), "│% - Percent Operations │");
    EXPECT_EQ(sys.Text(12, 54, 25), "│I - Integer Negative   │");
    EXPECT_EQ(sys.Text(13, 54, 25), "│Alt-F Feed Results     │");
    EXPECT_EQ(sys.Text(14, 54, 25), PaperRow);
    EXPECT_EQ(sys.Attr(2, 55), 113);

    ScreenAfter({"5", "+", "7", "M", "3", "S", "D"});
    EXPECT_EQ(sys.Text(2, 54, 25), TopEdge);
    EXPECT_EQ(sys.Text(3, 54, 25), "│ 0=               0    │");
    EXPECT_EQ(sys.Text(6, 54, 25), "│ 3=               7    │");
    EXPECT_EQ(sys.Text(12, 54, 25), "│ 9=               0    │");
    EXPECT_EQ(sys.Text(13, 54, 25), "│Press a key to continue│");
    EXPECT_EQ(sys.Text(1, 54, 25), std::string(25, 'a'));

    // The key that closes a panel does nothing else: X would clear the entry, Q would sound.
    for (const std::string_view panel : {"H", "D"}) {
        SCOPED_TRACE(panel);
        const std::size_t sounds = sys.Sounds.size();
        const CellScreen::Cells after = panel == "H"
                                            ? ScreenAfter({"5", "+", "7", "M", "3", "H", "X"})
                                            : ScreenAfter({"5", "+", "7", "M", "3", "S", "D", "Q"});
        EXPECT_TRUE(after == before);
        EXPECT_EQ(sys.Sounds.size(), sounds);
    }
}

TEST_F(CalculatorTest, ARightClickOnAPanelClosesOnceThePanelIsGone) {
    for (const std::string_view panel : {"H", "MD"}) {
        SCOPED_TRACE(panel);
        TheDeskCalculator() = DeskCalculator{};
        sys.Type("5+").Type(panel).Click(3, 60, true);
        EXPECT_TRUE(Open());
        EXPECT_TRUE(sys.Screen().All() == background);
        EXPECT_EQ(ctx.KeyChar, 27);
        EXPECT_EQ(ctx.KeyCode, 0);
    }
}

TEST_F(CalculatorTest, CtrlArrowsMoveTheWindowAndSoundAtTheLimits) {
    const CellScreen::Cells home = ScreenAfter({"5", "+"});
    const CellScreen& screen = sys.Screen();
    struct Case {
        std::vector<std::string_view> Moves;
        int Left;
        int Sounds;
    };
    const std::vector<Case> cases = {
        {{"Ctrl-Left"}, 26, 0},
        {{"Ctrl-Left", "Ctrl-Left"}, 1, 0},
        {{"Ctrl-Left", "Ctrl-Left", "Ctrl-Left"}, 1, 1},
        {{"Ctrl-Left", "Ctrl-Left", "Ctrl-Right"}, 27, 0},
        {{"Ctrl-Left", "Ctrl-Left", "Ctrl-Right", "Ctrl-Right"}, 52, 0},
        {{"Ctrl-Right"}, 52, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Left);
        TheDeskCalculator() = DeskCalculator{};
        Ui() = UiShared{};
        sys.Sounds.clear();
        sys.Screen().All() = background;
        Keys({"5", "+"});
        for (const std::string_view move : c.Moves) sys.Press(move);
        EXPECT_FALSE(Open());
        EXPECT_EQ(ErrorSounds(), c.Sounds);
        // The window, paper included, as it stood at the start; the screen elsewhere.
        for (int row = 12; row <= 25; ++row) {
            for (int col = 0; col < 29; ++col) {
                const std::size_t at = static_cast<std::size_t>((row - 1) * 80 + 51 + col);
                const bool paperSide = row <= 14 && (col < 2 || col > 26) && row != 14;
                if (paperSide)
                    continue;  // beside the paper the screen shows through
                ASSERT_EQ(screen.At(row, c.Left + col), home[at]) << row << "," << col;
            }
        }
        EXPECT_TRUE(BackgroundOutside(12, c.Left));
        EXPECT_EQ(sys.CursorRow(), 18);
        EXPECT_EQ(sys.CursorColumn(), c.Left + 21);
    }
}

TEST_F(CalculatorTest, ClosingPutsTheScreenBackAndReopeningContinues) {
    const CellScreen::Cells shown = ScreenAfter({"5", "+", "3", "=", "M", "2", "T"});
    TheDeskCalculator() = DeskCalculator{};
    sys.Screen().All() = background;
    const UiContext caller = ctx;
    Keys({"5", "+", "3", "=", "M", "2", "T", "Ctrl-Left", "Esc"});
    EXPECT_TRUE(Open());
    EXPECT_TRUE(sys.Screen().All() == background);
    EXPECT_EQ(ctx.KeyCode, 0);
    EXPECT_EQ(ctx.KeyChar, 27);
    EXPECT_EQ(ctx.FieldColor, caller.FieldColor);
    EXPECT_EQ(ctx.FrameColor, caller.FrameColor);
    EXPECT_EQ(ctx.NoSaveUnder, caller.NoSaveUnder);

    // Back in the bottom-right corner with the same display, tape, memories and mode, in
    // the colours it had when it closed.
    ctx.HighlightColor = 78;
    EXPECT_FALSE(Open());
    EXPECT_TRUE(sys.Screen().All() == shown);
    EXPECT_EQ(sys.CursorColumn(), 73);
    sys.Screen().All() = background;
    Keys({"+", "R", "2", "="});
    EXPECT_FALSE(Open());
    EXPECT_EQ(sys.Text(18, 57, 18), "H              10 ");
}

TEST_F(CalculatorTest, RightClickClosesAndALeftClickTotals) {
    SetCursorPosition(7, 9);
    const std::vector<std::string> exitKeys = {KeyString(ScanEsc, 27)};
    std::string result;
    sys.Type("5+3").Click(2, 2).Type("N").Click(20, 10, true);
    EXPECT_TRUE(Run([&] { RunCalculator(ctx, exitKeys, result); }));
    EXPECT_TRUE(sys.Screen().All() == background);
    EXPECT_EQ(sys.CursorRow(), 7);
    EXPECT_EQ(sys.CursorColumn(), 9);
    EXPECT_EQ(result, "8-");
    EXPECT_EQ(ctx.KeyCode, 1);
    EXPECT_EQ(ctx.KeyChar, 27);
    EXPECT_EQ(ctx.FieldColor, 23);
}

TEST_F(CalculatorTest, MonochromeOverrideColoursTheBodyAndPaper) {
    Ui().MonoOverride = true;
    EXPECT_FALSE(Open());
    EXPECT_EQ(sys.Attr(15, 52), 15);
    EXPECT_EQ(sys.Attr(13, 54), 15);
    EXPECT_EQ(sys.Attr(18, 74), 32);
}

// A one-field form that opens the calculator on F1 and returns to the field afterwards, as
// the calculator screens do.
class FeedResultTest : public CalculatorTest {
   protected:
    std::string RunForm() {
        std::vector<FormField> fields(1);
        fields[0].Row = 5;
        fields[0].Column = 20;
        fields[0].Mask = "##########";
        const std::vector<std::string> exitKeys = {KeyString(ScanEsc, 27), KeyString(ScanF1, 0)};
        ctx.CurrentField = 1;
        EXPECT_TRUE(Run([&] {
            do {
                ctx.CursorPos = 1;
                FormInput(ctx, fields, exitKeys);
                OpenHotKeyTool(ctx);
            } while (!(ctx.KeyCode == ScanEsc && ctx.KeyChar == 27));
        }));
        return fields[0].Value;
    }
};

TEST_F(FeedResultTest, AltFTypesTheTotalIntoTheWaitingField) {
    struct Case {
        std::string_view Keys;
        std::string Field;
    };
    for (const Case& c : {Case{"5+3=", "8"}, Case{"12.5N=", "-12.5"}, Case{"TFF=", "255"}}) {
        SCOPED_TRACE(c.Keys);
        TheDeskCalculator() = DeskCalculator{};
        sys.Press("F1").Type(c.Keys).Press("Alt-F").Press("Esc");
        EXPECT_EQ(RunForm().substr(0, c.Field.size()), c.Field);
        EXPECT_EQ(sys.Text(5, 20, static_cast<int>(c.Field.size())), c.Field);
        EXPECT_TRUE(BackgroundOutside(5, 20));  // the calculator is gone
    }
}

TEST_F(CalculatorTest, ReleaseRequestDropsTheKeptImagesOnly) {
    Keys({"5", "+", "Esc"});
    EXPECT_TRUE(Open());
    std::string result = "x";
    ctx.NoSaveUnder = -1;
    RunCalculator(ctx, {}, result);
    EXPECT_TRUE(TheDeskCalculator().Body.Empty());
    EXPECT_TRUE(sys.Screen().All() == background);
    ctx.NoSaveUnder = 0;
    // Drawn again from the state: the total and the tape line are still there.
    EXPECT_FALSE(Open());
    EXPECT_EQ(sys.Text(18, 57, 18), "                5 ");
    EXPECT_EQ(sys.Text(13, 55, 23), "                   5  +");
}

}  // namespace
}  // namespace zentavo
