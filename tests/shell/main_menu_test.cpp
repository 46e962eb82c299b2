#include "shell/main_menu.h"

#include <gtest/gtest.h>

#include "shell/shell_state.h"
#include "support/screen_test.h"
#include "tools/editor/notepad.h"
#include "ui/popups.h"

namespace zentavo {
namespace {

class MainMenuTest : public testing::ScreenTest {
   protected:
    MainMenuTest() {
        Shell() = ShellState{};
    }
    // Runs the program over the script; true when it ended by the confirmed exit.
    bool RunProgram(std::string_view tail = "") {
        exitCode = -1;
        return Run([&] { exitCode = RunZentavo(tail); });
    }
    bool ConfirmationShown() const {
        return sys.Text(15, 25, 36) == "Do you want to Exit Zentavo ? Yes/No";
    }
    int HighlightedRow() const {
        for (int row = 11; row <= 21; ++row) {
            if (sys.Attr(row, 5) == 78) {
                return row;
            }
        }
        return 0;
    }
    int exitCode = -1;
};

TEST_F(MainMenuTest, EscThenYEndsWithExitCodeZeroAndABlankScreen) {
    sys.Press("Down").Press("Esc").Type("y");
    ASSERT_TRUE(RunProgram());
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(sys.RowText(15), std::string(80, ' '));
}

TEST_F(MainMenuTest, AnswersOtherThanYesRedrawTheMenuWithTheSameEntry) {
    for (const char* answer : {"N", "Enter", "x"}) {
        sys.Press("Down").Press("Down").Press("Esc");
        EXPECT_FALSE(RunProgram()) << answer;
        EXPECT_TRUE(ConfirmationShown()) << answer;
        EXPECT_EQ(sys.Text(15, 55, 3), "Yes");
        EXPECT_EQ(sys.Attr(15, 55), 32);
        Shell() = ShellState{};
        sys.Press("Down").Press("Down").Press("Esc").Press(answer);
        EXPECT_FALSE(RunProgram()) << answer;
        EXPECT_FALSE(ConfirmationShown()) << answer;
        EXPECT_EQ(HighlightedRow(), 13) << answer;
        EXPECT_EQ(Shell().LastChoice, 0) << answer;
        Shell() = ShellState{};
    }
}

TEST_F(MainMenuTest, MouseWaysToTheConfirmation) {
    // A right click anywhere; a right click inside the question is ignored.
    sys.Click(5, 5, true).Click(15, 30, true);
    EXPECT_FALSE(RunProgram());
    EXPECT_TRUE(ConfirmationShown());
    Shell() = ShellState{};
    // A left click on the Esc label, then on Yes.
    sys.Click(25, 70).Click(15, 56);
    ASSERT_TRUE(RunProgram());
    EXPECT_EQ(exitCode, 0);
}

TEST_F(MainMenuTest, NoAfterARightClickReturnsToTheMenu) {
    sys.Click(5, 5, true).Press("n");
    EXPECT_FALSE(RunProgram());
    EXPECT_FALSE(ConfirmationShown());
    EXPECT_EQ(HighlightedRow(), 11);
    EXPECT_EQ(Shell().LastChoice, 0);
}

TEST_F(MainMenuTest, FunctionKeysAndStatusClicksOpenTheTools) {
    // Stand-in tools that return at once, so the menu comes back over them.
    static int opened = 0;
    struct Case {
        std::function<void(HeadlessPlatform&)> act;
        int entry;
        const char* text;
    } cases[] = {
        {[](HeadlessPlatform& s) { s.Press("F1"); }, 24, "Calculator"},
        {[](HeadlessPlatform& s) { s.Press("F2"); }, 23, "Calendar"},
        {[](HeadlessPlatform& s) { s.Press("F3"); }, 25, "NotePad"},
        {[](HeadlessPlatform& s) { s.Click(25, 20); }, 24, "Calculator"},
        {[](HeadlessPlatform& s) { s.Click(25, 40); }, 23, "Calendar"},
        {[](HeadlessPlatform& s) { s.Click(25, 55); }, 25, "NotePad"},
        // No label under column 5: the highlighted entry opens (the loan screen, left by Esc).
        {[](HeadlessPlatform& s) { s.Press("Down").Press("Down").Click(25, 5).Press("Esc"); }, 3,
         "Loan"},
        {[](HeadlessPlatform& s) { s.Press("Down").Press("Down").Press("Enter").Press("Esc"); }, 3,
         "Loan"},
        {[](HeadlessPlatform& s) { s.Click(14, 10).Press("Esc"); }, 4, "Tax-Free"},
        // A click outside the menu window acts on the highlighted entry too (the amortization
        // screen, left by Esc).
        {[](HeadlessPlatform& s) { s.Press("Down").Click(3, 60).Press("Esc"); }, 2, "Amortization"},
    };
    for (const Case& c : cases) {
        Shell() = ShellState{};
        opened = 0;
        Popups().Calculator = [](UiContext&) { opened = 24; };
        Popups().Calendar = [](UiContext&, int) { opened = 23; };
        Popups().Notepad = [](UiContext&) { opened = 25; };
        c.act(sys);
        EXPECT_FALSE(Run([&] { RunZentavo(""); }));
        EXPECT_EQ(Shell().LastChoice, c.entry) << c.text;
        EXPECT_EQ(opened, c.entry >= 23 ? c.entry : 0) << c.text;
        // The entry opened last is highlighted on the next pass.
        const std::string text = c.text;
        EXPECT_EQ(sys.Text(HighlightedRow(), 5, static_cast<int>(text.size())), text);
    }
    Popups() = PopupTools{};
}

TEST_F(MainMenuTest, F2OpensTheCalendarOnTodayOverTheMenu) {
    InstallPopupTools();
    sys.SetToday({12, 12, 2026});
    sys.Press("F2");
    EXPECT_FALSE(RunProgram());
    EXPECT_NE(sys.Dump().find("December"), std::string::npos);
    EXPECT_EQ(sys.Text(16, 4, 21), "PgUp = Previous Month");
    sys.Press("F2").Press("Esc");
    Shell() = ShellState{};
    EXPECT_FALSE(RunProgram());
    EXPECT_EQ(sys.Dump().find("December"), std::string::npos);
    EXPECT_EQ(sys.Text(HighlightedRow(), 5, 8), "Calendar");
    Popups() = PopupTools{};
}

TEST_F(MainMenuTest, F3NotepadKeepsItsTextForTheRunAndPutsTheMenuBack) {
    InstallPopupTools();
    for (std::string& line : NotepadText()) {
        line.clear();
    }
    sys.Press("F3").Type("Remember the milk").Press("Esc");
    EXPECT_FALSE(RunProgram());
    EXPECT_EQ(NotepadText()[0], "Remember the milk");
    EXPECT_EQ(sys.Text(HighlightedRow(), 5, 7), "NotePad");
    EXPECT_EQ(sys.Dump().find("Remember"), std::string::npos);
    // A second F3 in the same run shows the text typed the first time.
    sys.Press("F3");
    EXPECT_FALSE(RunProgram());
    EXPECT_EQ(sys.Text(4, 36, 17), "Remember the milk");
    EXPECT_EQ(sys.Text(3, 35, 1), "█");
    for (std::string& line : NotepadText()) {
        line.clear();
    }
    Popups() = PopupTools{};
}

TEST_F(MainMenuTest, EscClosingTheNotepadLeavesTheScreenUnderItOpen) {
    InstallPopupTools();
    sys.Press("Down").Press("Down").Press("Enter").Type("10000");
    sys.Press("F3").Type("x").Press("Esc").Type("5");
    EXPECT_FALSE(RunProgram());
    // Back in the same field, cursor at its start in overwrite mode.
    EXPECT_EQ(sys.Text(13, 30, 20), "Loan Amount :  50000");
    EXPECT_EQ(sys.Dump().find("Esc to EXIT"), std::string::npos);
    for (std::string& line : NotepadText()) {
        line.clear();
    }
    Popups() = PopupTools{};
}

TEST_F(MainMenuTest, CommandTailOptions) {
    struct Case {
        const char* tail;
        int port;
        bool mono;
    } cases[] = {
        {"", 1, false},  {"43m", 4, true}, {"2 3", 3, false},  {"  M", 1, true},
        {"m3", 3, true}, {"2", 2, false},  {"x4 2", 4, false}, {"hello", 1, false},
    };
    for (const Case& c : cases) {
        CommandOptions options = ParseCommandTail(c.tail);
        EXPECT_EQ(options.PrinterPort, c.port) << c.tail;
        EXPECT_EQ(options.Mono, c.mono) << c.tail;
    }
}

// Option M, or a display without colours (where the colour bar and entries would look
// alike), gives the monochrome colours.
TEST_F(MainMenuTest, MonochromeColoursByOptionOrOnADisplayWithoutColours) {
    struct Case {
        const char* tail;
        bool monochromeDisplay;
    };
    for (const Case c : {Case{"m", false}, Case{"", true}}) {
        Shell() = ShellState{};
        sys.SetMonochrome(c.monochromeDisplay);
        EXPECT_FALSE(RunProgram(c.tail));
        EXPECT_EQ(sys.Attr(11, 5), 32) << c.tail;  // the bar
        EXPECT_EQ(sys.Attr(12, 5), 15) << c.tail;
        EXPECT_EQ(sys.Attr(25, 15), 32) << c.tail;
        EXPECT_EQ(sys.Attr(25, 18), 15) << c.tail;
    }
}

}  // namespace
}  // namespace zentavo
