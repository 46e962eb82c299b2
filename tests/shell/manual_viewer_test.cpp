/*
 * Tests the full-screen manual viewer and the splitting of manual text into lines. Numbered builds
 * a plain manual of padded lines, and ManualViewerTest runs ShowManual over the queued keys. Show
 * reports true when the viewer returned before the keys ran out, which means it was left, and
 * false when it was still waiting. Each test queues keys on sys first, then calls Show and reads
 * rows, columns and attributes from the screen. The last test reaches the built-in manual through
 * menu entry one of the whole program.
 */
#include "shell/manual_viewer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "shell/main_menu.h"
#include "shell/manual_text.h"
#include "shell/shell_state.h"
#include "support/screen_test.h"

namespace zentavo {
namespace {

// Lines long enough that the list keeps them in one column, as it does the real manual.
std::string Numbered(int count, std::string_view lineEnd = "\r\n") {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        std::string number = std::to_string(i);
        // Zero-pads to three digits, so 7 becomes "007". Four-digit numbers such as 1500 stay as
        // they are, which the 1500-line test relies on when it reads nine characters.
        if (number.size() < 3)
            number.insert(0, 3 - number.size(), '0');
        text += "Line " + number + " of a manual written only for this test, padded to width";
        text += lineEnd;
    }
    return text;
}

class ManualViewerTest : public testing::ScreenTest {
   protected:
    // Every key queued on sys before this call is fed to the viewer. The result is true only when
    // ShowManual itself returned.
    bool Show(std::string_view text) {
        return Run([&] { ShowManual(ctx, text); });
    }
    // The list's text column, as wide as the longest line shown.
    std::string Shown(int row, int len = 18) const {
        return sys.Text(row, 3, len);
    }
};

TEST_F(ManualViewerTest, ShowsTheFirstLinesFullScreenAndScrollsToTheLast) {
    const std::string text = Numbered(40);
    EXPECT_FALSE(Show(text));
    EXPECT_EQ(Shown(2), "Line 001 of a manu");
    EXPECT_EQ(sys.Attr(2, 3), 78);
    EXPECT_EQ(Shown(24), "Line 023 of a manu");
    EXPECT_EQ(sys.Text(1, 1, 1), "█");
    EXPECT_EQ(sys.Text(25, 80, 1), "█");

    // The list pages by whole windows: End shows lines 24-40, the last one highlighted.
    sys.Press("End");
    EXPECT_FALSE(Show(text));
    EXPECT_EQ(Shown(2), "Line 024 of a manu");
    EXPECT_EQ(Shown(18), "Line 040 of a manu");
    EXPECT_EQ(sys.Attr(18, 3), 78);
    EXPECT_EQ(Shown(19), std::string(18, ' '));
}

TEST_F(ManualViewerTest, EscAndRightClickLeaveWhileEnterAndClicksKeepItOpen) {
    struct Case {
        const char* name;
        std::function<void(HeadlessPlatform&)> act;
        bool leaves;
    } cases[] = {
        {"Esc", [](HeadlessPlatform& s) { s.Press("Esc"); }, true},
        {"right click", [](HeadlessPlatform& s) { s.Click(12, 40, true); }, true},
        {"Enter", [](HeadlessPlatform& s) { s.Press("Enter"); }, false},
        {"click on a line", [](HeadlessPlatform& s) { s.Click(5, 20); }, false},
        {"click on the frame corner", [](HeadlessPlatform& s) { s.Click(25, 80); }, false},
        {"other keys", [](HeadlessPlatform& s) { s.Press("x").Press("F1").Press("Down"); }, false},
    };
    for (const Case& c : cases) {
        c.act(sys);
        // Each case queues its own keys, then shows a fresh 30-line manual.
        EXPECT_EQ(Show(Numbered(30)), c.leaves) << c.name;
        if (c.leaves) {
            // The list gives back what lay under it: the title banner.
            EXPECT_EQ(sys.Text(6, 14, 12), "Version 5.34") << c.name;
            EXPECT_EQ(sys.Text(2, 67, 4), "(TM)") << c.name;
        } else {
            EXPECT_EQ(Shown(2, 4), "Line") << c.name;
        }
    }
}

TEST_F(ManualViewerTest, AClickedLineStaysHighlightedWhenTheListComesBack) {
    sys.Click(6, 20);
    EXPECT_FALSE(Show(Numbered(30)));
    // Attribute 78 marks the bar and 31 a plain line, so the bar has moved off row 2.
    EXPECT_EQ(sys.Attr(6, 3), 78);
    EXPECT_EQ(sys.Attr(2, 3), 31);
    // ctx.Selection counts from 1 at row 2, so the click on row 6 gives 5.
    EXPECT_EQ(ctx.Selection, 5);
}

TEST_F(ManualViewerTest, EmptyLinesAtTheTopShowAsBlankLines) {
    for (const std::string_view lineEnd : {"\r\n", "\n"}) {
        std::string text = std::string(lineEnd) + std::string(lineEnd) + Numbered(3, lineEnd);
        EXPECT_FALSE(Show(text));
        EXPECT_EQ(Shown(2), std::string(18, ' '));
        EXPECT_EQ(sys.Attr(2, 3), 78) << "the first blank line carries the bar";
        EXPECT_EQ(Shown(3), std::string(18, ' '));
        EXPECT_EQ(Shown(4), "Line 001 of a manu");
        EXPECT_EQ(Shown(6), "Line 003 of a manu");
        EXPECT_EQ(Shown(7), std::string(18, ' '));
    }
}

TEST_F(ManualViewerTest, AnEmptyManualShowsAnEmptyList) {
    EXPECT_TRUE(ManualLines("").empty());
    EXPECT_FALSE(Show(""));
    // An empty manual yields no lines, and the list shows a single " None" entry over a blank
    // window.
    EXPECT_EQ(sys.Text(2, 3, 76), " None" + std::string(71, ' '));
    for (int row = 3; row <= 24; ++row) {
        EXPECT_EQ(sys.Text(row, 2, 77), std::string(77, ' ')) << row;
    }
    sys.Press("Esc");
    EXPECT_TRUE(Show(""));
}

TEST_F(ManualViewerTest, LinesSplitAtCrLfOrLf) {
    struct Case {
        std::string_view text;
        std::vector<std::string> lines;
    } cases[] = {
        {"one\r\ntwo\r\n", {"one", "two"}},
        {"one\ntwo", {"one", "two"}},
        {"one\r\n\r\n\ntwo\n", {"one", " ", " ", "two"}},
        {"\r\n", {" "}},
        {"a\rb\r\n", {"a\rb"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ManualLines(c.text), c.lines) << c.text;
    }
}

TEST_F(ManualViewerTest, MoreThan1500LinesStopAt1500WithANote) {
    // A manual of exactly 1500 lines is kept whole. With 1550 lines, 1499 are kept and
    // ManualCutNote takes the 1500th place.
    EXPECT_EQ(ManualLines(Numbered(1500)).size(), 1500u);
    EXPECT_EQ(ManualLines(Numbered(1500)).back().substr(0, 9), "Line 1500");

    const std::vector<std::string> lines = ManualLines(Numbered(1550));
    ASSERT_EQ(lines.size(), 1500u);
    EXPECT_EQ(lines[1498].substr(0, 9), "Line 1499");
    EXPECT_EQ(lines.back(), ManualCutNote);

    // End scrolls by whole windows of 23 lines from the top: the last window starts with
    // line 1 + 23 x 65 = 1496 on row 2, so 1499 is on row 5 and the note on row 6.
    sys.Press("End");
    EXPECT_FALSE(Show(Numbered(1550)));
    EXPECT_EQ(sys.Text(5, 3, 9), "Line 1499");
    EXPECT_EQ(sys.Text(6, 3, ManualCutNote.size()), ManualCutNote);
    EXPECT_EQ(sys.Attr(6, 3), 78);
}

TEST_F(ManualViewerTest, MenuEntryOneOpensTheBuiltInManual) {
    const std::vector<std::string> manual = ManualLines(ManualText());
    ASSERT_GE(manual.size(), 23u);
    const auto padded = [](const std::string& line) {
        // Pads or cuts each line to the 75 shown columns, then converts it from code page 437 so
        // it compares with the screen's text.
        return Cp437ToUtf8((line + std::string(75, ' ')).substr(0, 75));
    };
    // A fresh ShellState starts the menu on entry 1, so Enter alone opens the manual.
    Shell() = ShellState{};
    sys.Press("Enter");
    EXPECT_FALSE(Run([] { RunZentavo(""); }));
    EXPECT_EQ(Shown(2, 75), padded(manual[0]));
    EXPECT_EQ(Shown(24, 75), padded(manual[22]));

    // Esc goes back to the menu with the manual's entry highlighted.
    Shell() = ShellState{};
    sys.Press("Enter").Press("Esc");
    EXPECT_FALSE(Run([] { RunZentavo(""); }));
    // LastChoice records the manual's entry, and the menu redraws with it under the bar.
    EXPECT_EQ(Shell().LastChoice, 1);
    EXPECT_EQ(sys.Text(11, 5, 20), "Zentavo Users Manual");
    EXPECT_EQ(sys.Attr(11, 5), 78);
    EXPECT_EQ(sys.Text(6, 14, 12), "Version 5.34");
}

}  // namespace
}  // namespace zentavo
