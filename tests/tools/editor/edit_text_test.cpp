/*
 * Drives the notepad and the general text editor through ScreenTest's simulated screen, keyboard
 * and mouse. Input is queued on sys before Run starts the editor. Run returns true in the tests
 * where that input ends the editor (Esc, a right click, a click that exits), and false where the
 * input runs out with the editor still open. After each run the tests read screen text, cursor
 * position and shape, sounds, the saved-rectangle count and the stored lines.
 */
#include "tools/editor/edit_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/screen_test.h"
#include "tools/editor/notepad.h"
#include "ui/save_rect.h"

namespace zentavo {
namespace {

class EditTextScreen : public testing::ScreenTest {
   protected:
    // NotepadText is shared between runs, so every entry is emptied before and after each test;
    // text typed in one test never shows up in another.
    EditTextScreen() {
        std::fill(NotepadText().begin(), NotepadText().end(), std::string());
    }
    ~EditTextScreen() override {
        std::fill(NotepadText().begin(), NotepadText().end(), std::string());
    }

    // Runs EditNotepad with the fixture's ctx, so settings changed on ctx before the call take
    // effect.
    bool Notepad() {
        return Run([this] { EditNotepad(ctx); });
    }
    // The indicator on the notepad's bottom frame.
    std::string Indicator(int len = 11) const {
        // Row 17 from column 38; the default length of 11 fits texts such as "Row 1 Col 4".
        return sys.Text(17, 38, len);
    }
};

TEST_F(EditTextScreen, EmptyNotepadShowsLineOneAndTypingMovesTheColumn) {
    // No Esc is queued, so the notepad stays open and its screen can be inspected.
    sys.Type("abc");
    EXPECT_FALSE(Notepad());
    // One blank before the title, the frame line right after it.
    EXPECT_EQ(sys.Text(3, 36, 14), sys.Text(3, 36, 1) + " Esc to EXIT" + sys.Text(3, 36, 1));
    EXPECT_EQ(Indicator(), "Row 1 Col 4");
    EXPECT_EQ(sys.Text(4, 36, 5), "abc  ");
    EXPECT_EQ(sys.CursorRow(), 4);
    // Text starts at screen column 36, so after three characters the cursor is at 36 + 3 = 39.
    EXPECT_EQ(sys.CursorColumn(), 39);
}

TEST_F(EditTextScreen, NotepadKeepsItsTextAndRestoresTheScreen) {
    const std::string before = sys.Dump();
    std::string paragraph;  // twelve words, 120 characters
    // Twelve nine-letter words, each followed by a blank; the final blank is then replaced by 'x'
    // so the paragraph has no trailing blank.
    for (char c = 'a'; c <= 'l'; ++c) paragraph += std::string(9, c) + ' ';
    paragraph.back() = 'x';
    sys.Type(paragraph).Press("Enter").Type("second").Press("Esc");
    ASSERT_TRUE(Notepad());
    // The screen must be exactly as it was before the notepad opened.
    EXPECT_EQ(sys.Dump(), before);
    EXPECT_EQ(SavedBlockCount(), 0);
    // The paragraph is stored whole even though it was typed across wrapped screen lines.
    EXPECT_EQ(NotepadText()[0], paragraph);
    EXPECT_EQ(NotepadText()[1], "second");

    // Opened again: the paragraph re-wrapped on three lines, the cursor at the start.
    sys.Press("Down");
    // Down moves from the first screen line to the second, which is still inside the wrapped
    // paragraph.
    EXPECT_FALSE(Notepad());
    // Each screen line holds four ten-character words, 40 characters, followed by a blank cell.
    EXPECT_EQ(sys.Text(4, 36, 41), paragraph.substr(0, 40) + " ");
    EXPECT_EQ(sys.Text(5, 36, 41), paragraph.substr(40, 40) + " ");
    EXPECT_EQ(sys.Text(6, 36, 41), paragraph.substr(80, 40) + " ");
    EXPECT_EQ(sys.Text(7, 36, 7), "second ");
    EXPECT_EQ(Indicator(), "Row 2 Col 1");
}

TEST_F(EditTextScreen, EnterIsRefusedOnceAllFiftyLinesAreInUse) {
    for (int i = 0; i < 49; ++i) sys.Type("x").Press("Enter");
    sys.Type("y").Press("Enter").Press("Esc");
    ASSERT_TRUE(Notepad());
    ASSERT_EQ(sys.Sounds.size(), 1u);
    EXPECT_EQ(NotepadText()[48], "x");
    EXPECT_EQ(NotepadText()[49], "y");
}

TEST_F(EditTextScreen, TitlesScrollSidewaysPastTheWindowWidth) {
    std::string title;
    // A 79-letter title cycling through A to Z, one letter longer than the 78 columns shown from
    // screen column 2.
    for (int i = 0; i < 79; ++i) title += static_cast<char>('A' + i % 26);
    std::vector<std::string> titles = {title, "", "", "", ""};
    SetTitlesWindow(ctx);
    const auto titlesEditor = [&] { EditText(ctx, TitlesEditorTitle, titles, EditorExitKeys()); };
    const struct {
        const char* keys;
        int firstShown;
        std::string indicator;
    } cases[] = {{"End", 0, "Row 1 Col 78"}, {"Right", 1, "Row 1 Col 79"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        sys.Press(c.keys);
        EXPECT_FALSE(Run(titlesEditor));
        // Column 2 shows the letter at index firstShown; after Right the view has moved on by one
        // letter.
        EXPECT_EQ(sys.Text(15, 2, 78), title.substr(static_cast<size_t>(c.firstShown), 78));
        EXPECT_EQ(sys.Text(20, 4, 12), c.indicator);
        // In both cases the cursor sits on screen column 79, the last one shown: text column 78
        // with nothing scrolled, or text column 79 with one letter scrolled off.
        EXPECT_EQ(sys.CursorColumn(), 79);
        if (c.firstShown == 0)
            sys.Press("End");  // the next run starts again at column 1
    }
    sys.Press("Esc");
    // Esc ends the editor and the title comes back unchanged.
    ASSERT_TRUE(Run(titlesEditor));
    EXPECT_EQ(titles[0], title);
}

TEST_F(EditTextScreen, ClickAboveTheWindow) {
    struct Case {
        int16_t exits;
        bool ended;
    };
    // ClickOutsideExits 0 treats the click above the window as Up; 1 ends the editor and reports
    // the click's row and column in KeyChar and KeyCode.
    const Case cases[] = {{0, false}, {1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exits);
        NotepadText()[0] = "one";
        NotepadText()[1] = "two";
        ctx.ClickOutsideExits = c.exits;
        // Down comes first, so that a click taken as Up has a line to go back to.
        sys.Press("Down").Click(2, 50);
        EXPECT_EQ(Notepad(), c.ended);
        if (c.ended) {
            EXPECT_EQ(ctx.KeyChar, 2);
            EXPECT_EQ(ctx.KeyCode, 50);
            EXPECT_EQ(NotepadText()[1], "two");
        } else {
            EXPECT_EQ(Indicator(), "Row 1 Col 1");  // acted as Up
            // The editor was left open, so its saved screen rectangles are released before the
            // next case.
            ReleaseAllRects();
        }
    }
}

TEST_F(EditTextScreen, ClickInTheTextMovesTheCursor) {
    NotepadText()[0] = "first line";
    NotepadText()[1] = "second line";
    sys.SetInsertLock(true);
    // Row 5 is the second text line, and column 42 is its seventh position, just after "second";
    // with insert on, X is inserted there.
    sys.Click(5, 42).Type("X").Press("Esc");
    ASSERT_TRUE(Notepad());
    EXPECT_EQ(NotepadText()[1], "secondX line");
}

TEST_F(EditTextScreen, RightClickEndsWithTheRightClickKey) {
    // A right click (third argument true) ends the editor at once, and the typed text is kept.
    sys.Type("ab").Click(10, 40, true);
    ASSERT_TRUE(Notepad());
    EXPECT_EQ(ctx.KeyChar, 27);
    EXPECT_EQ(ctx.KeyCode, 1);
    EXPECT_EQ(NotepadText()[0], "ab");
}

TEST_F(EditTextScreen, CursorShapeFollowsInsertAndOverwrite) {
    sys.SetInsertLock(true);
    EXPECT_FALSE(Notepad());
    EXPECT_EQ(sys.CursorTop(), ctx.InsertCursorTop);
    EXPECT_EQ(sys.CursorBottom(), ctx.InsertCursorBottom);
    // The first run left the editor open; its rectangles are released before the second run.
    ReleaseAllRects();
    // Ins switches to overwrite, so the normal cursor shape is expected.
    sys.Press("Ins");
    EXPECT_FALSE(Notepad());
    EXPECT_EQ(sys.CursorTop(), ctx.CursorTop);
    EXPECT_EQ(sys.CursorBottom(), ctx.CursorBottom);
}

// The wheel scrolls the view three lines a notch, as far as the text in use goes; the cursor
// keeps its line unless that would leave the window.
TEST_F(EditTextScreen, WheelScrollsTheView) {
    struct Case {
        std::vector<int> notches;
        const char* topLine;  // the text on the window's first row
        const char* indicator;
    };
    const Case cases[] = {
        {{2, -1}, "Line 4 ", "Row 7 Col 1"},  // down six (the cursor goes along), up three
        {{20}, "Line 18", "Row 18 Col "},     // 30 lines in a window of 13: 18 is the last top
        {{-1}, "Line 1 ", "Row 1 Col 1"},
    };
    for (const Case& c : cases) {
        // The thirty lines are filled again for every case.
        for (int i = 1; i <= 30; ++i) {
            NotepadText()[static_cast<size_t>(i - 1)] = "Line " + std::to_string(i);
        }
        for (int notch : c.notches) {
            sys.Wheel(notch);
        }
        EXPECT_FALSE(Notepad());
        EXPECT_EQ(sys.Text(4, 36, 7), c.topLine) << c.notches.front();
        EXPECT_EQ(Indicator(), c.indicator) << c.notches.front();
        // Scrolling past either end is not refused with a sound.
        EXPECT_TRUE(sys.Sounds.empty());
    }
}

TEST_F(EditTextScreen, RefusedKeySoundsTheErrorSound) {
    sys.Press("Up");
    EXPECT_FALSE(Notepad());
    ASSERT_EQ(sys.Sounds.size(), 1u);
    EXPECT_EQ(sys.Sounds[0], (std::vector<Note>{{884, 1}, {702, 1}}));
}

TEST_F(EditTextScreen, WindowThatCannotBeSavedDoesNotOpen) {
    std::vector<std::string> lines = {"keep"};
    // The window reaches row 30, past the screen's last row, so its background cannot be saved.
    ctx.Row = 20;
    ctx.Column = 10;
    ctx.LastRow = 30;
    ctx.LastColumn = 40;
    sys.Type("x");
    // Run returns true at once: the editor never opens, the queued x is not used and KeyChar is
    // 256.
    EXPECT_TRUE(Run([&] { EditText(ctx, "T", lines, EditorExitKeys()); }));
    EXPECT_EQ(ctx.KeyChar, 256);
    EXPECT_EQ(lines[0], "keep");
}

}  // namespace
}  // namespace zentavo
