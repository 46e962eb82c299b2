/*
 * Exercises ApplyEditKey, which applies one key to an EditBuffer: either a scan code for movement
 * and Del, or a character for typing and control keys. Press and Char pass one of the two with the
 * other zero, and TypeText feeds a string one character at a time. The returned EditOutcome
 * carries ErrorSound for a refused key and RedrawAll for a change that reaches beyond the cursor
 * line. Results are checked as screen lines ('|' for the paragraph end), as closed paragraphs, and
 * through the cursor and view fields, all counted from 1.
 */
#include "tools/editor/editor_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "tools/editor/editor_test_util.h"

namespace zentavo {
namespace {

using testing::BufferOf;
using testing::Char;
using testing::Closed;
using testing::InUse;
using testing::Opened;
using testing::Press;
using testing::TypeText;

using Lines = std::vector<std::string>;

TEST(EditTyping, ParagraphTypedIntoTheNotepadWrapsAndComesBackWhole) {
    std::string text;
    for (int i = 0; i < 10; ++i) text += std::string(9, static_cast<char>('a' + i)) + ' ';
    text.back() = 'z';
    // An empty notepad-sized buffer: wrap width 41 and 50 lines.
    EditBuffer buf = Opened({}, 41, 50);
    ASSERT_TRUE(TypeText(buf, text));
    EXPECT_EQ(InUse(buf),
              (Lines{"aaaaaaaaa bbbbbbbbb ccccccccc ddddddddd ",
                     "eeeeeeeee fffffffff ggggggggg hhhhhhhhh ", "iiiiiiiii jjjjjjjjjz|"}));
    EXPECT_EQ(buf.CurLine, 3);
    EXPECT_EQ(buf.CurCol, 21);
    EXPECT_EQ(Closed(buf), (Lines{text}));
}

TEST(EditTyping, TypingAtTheWrapWidthKeepsEveryCharacterInOrder) {
    struct Case {
        const char* name;
        Lines lines;
        int line, col;
        std::string typed;
        Lines want;  // paragraphs after closing
    };
    // Positions are the line and column before typing; for example, column 11 of "aaaa bbbb " is
    // just past its ten characters, where "xy " then goes.
    const Case cases[] = {
        {"new word at the end of a full soft line",
         {"aaaa bbbb ", "cccc dddd|"},
         1,
         11,
         "xy ",
         {"aaaa bbbb xy cccc dddd"}},
        {"word continued past the last column", {"aaaa bbbb|"}, 1, 10, "cde", {"aaaa bbbbcde"}},
        {"blank typed in the last column",
         {"aaaa bbbb|", "next|"},
         1,
         10,
         " cc",
         {"aaaa bbbb cc", "next"}},
        {"insert in a full line pushes its last word on",
         {"aaaa bbbb ", "cccc|"},
         1,
         1,
         "zz ",
         {"zz aaaa bbbb cccc"}},
        // Insert mode inserts even on the last character of a soft line.
        {"insert before a hyphen at a line end", {"well-", "known|"}, 1, 5, "x", {"wellx-known"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wrap width 10 and ten lines, so every case wraps after a few words.
        EditBuffer buf = BufferOf(c.lines, 10, 10);
        buf.CurLine = c.line;
        buf.CurCol = c.col;
        EXPECT_TRUE(TypeText(buf, c.typed));
        EXPECT_EQ(Closed(buf), c.want);
        // In every case, no line in use ends up longer than the wrap width as measured by
        // TextLength.
        for (const std::string& line : InUse(buf)) EXPECT_LE(TextLength(line), 10) << line;
    }
}

TEST(EditTyping, CursorFollowsTheWordItIsTyping) {
    // Column 10 is the marker right after "bbbb".
    EditBuffer buf = BufferOf({"aaaa bbbb|"}, 10, 10);
    buf.CurCol = 10;
    ASSERT_TRUE(TypeText(buf, "c"));
    EXPECT_EQ(InUse(buf), (Lines{"aaaa ", "bbbbc|"}));
    EXPECT_EQ(buf.CurLine, 2);
    EXPECT_EQ(buf.CurCol, 6);
}

TEST(EditTyping, LineBelowTheTextIsTakenIntoUse) {
    EditBuffer buf = BufferOf({"one|"}, 41, 10);
    MoveCursorTo(buf, 4, 3);
    ASSERT_TRUE(TypeText(buf, "x"));
    EXPECT_EQ(buf.LastLine, 4);
    EXPECT_EQ(Closed(buf), (Lines{"one", "", "", "  x"}));
}

TEST(EditTyping, OverwriteReplacesAndAppendsAtTheMarker) {
    EditBuffer buf = BufferOf({"abcd|"}, 41, 5);
    buf.Inserting = false;
    // Overwriting from column 3: X and Y replace c and d, and Z lands on the marker and is
    // appended.
    buf.CurCol = 3;
    ASSERT_TRUE(TypeText(buf, "XYZ"));
    EXPECT_EQ(InUse(buf), (Lines{"abXYZ|"}));
}

TEST(EditDelete, DeletingAWordAtALineStartPullsWordsUp) {
    std::string text;
    for (int i = 0; i < 10; ++i) text += std::string(9, static_cast<char>('a' + i)) + ' ';
    text.back() = 'z';
    EditBuffer buf = Opened({text}, 41, 50);
    buf.CurLine = 2;
    Char(buf, CharCtrlT);
    EXPECT_EQ(InUse(buf), (Lines{"aaaaaaaaa bbbbbbbbb ccccccccc ddddddddd ",
                                 "fffffffff ggggggggg hhhhhhhhh iiiiiiiii ", "jjjjjjjjjz|"}));
}

TEST(EditDelete, LineEndingInAColonPullsNothingUp) {
    struct Case {
        std::string first;
        Lines want;
    };
    const Case cases[] = {
        {"To do:", {"o do:", "milk bread|"}},
        {"To do ", {"o do milk bread|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        EditBuffer buf = BufferOf({c.first, "milk bread|"}, 41, 5);
        // Del at column 1 removes the 'T'. After "To do:" nothing is pulled up; after "To do " the
        // whole second line fits and joins it.
        Press(buf, ScanDel);
        EXPECT_EQ(InUse(buf), c.want);
    }
}

TEST(EditDelete, EnterSplitsAParagraphAndBackspaceJoinsIt) {
    EditBuffer buf = Opened({"alpha beta gamma", "next"}, 41, 10);
    // Column 7 is the 'b' of "beta", so Enter leaves "alpha ", with its blank, as the first
    // paragraph.
    buf.CurCol = 7;
    Char(buf, CharEnter);
    EXPECT_EQ(Closed(buf), (Lines{"alpha ", "beta gamma", "next"}));
    EXPECT_EQ(buf.CurLine, 2);
    EXPECT_EQ(buf.CurCol, 1);
    Char(buf, CharBackspace);
    EXPECT_EQ(Closed(buf), (Lines{"alpha beta gamma", "next"}));
    EXPECT_EQ(buf.CurLine, 1);
    EXPECT_EQ(buf.CurCol, 7);
}

TEST(EditDelete, CtrlTRemovesTheWordAtTheCursor) {
    struct Case {
        std::string line;
        int col;
        std::string want;
        int wantCol;
    };
    // Column 8 is inside "beta", so the word goes and the cursor moves to its start, column 7;
    // from column 3 of "alpha", the word goes together with its following blank.
    const Case cases[] = {
        {"alpha beta|", 8, "alpha |", 7}, {"alpha beta gamma|", 3, "beta gamma|", 1},
        {"one,two|", 4, "onetwo|", 4},  // a delimiter goes alone
        {"f(x)+y|", 3, "f()+y|", 3},    // a word between delimiters
        {"f(x)+y|", 1, "(x)+y|", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EditBuffer buf = BufferOf({c.line}, 41, 5);
        buf.CurCol = c.col;
        Char(buf, CharCtrlT);
        EXPECT_EQ(InUse(buf), (Lines{c.want}));
        EXPECT_EQ(buf.CurCol, c.wantCol);
    }
}

// Taking out a paragraph's last line must not glue the paragraph to the next one.
TEST(EditDelete, EmptiedLastLineOfAParagraphKeepsParagraphsApart) {
    struct Case {
        const char* name;
        uint8_t scan, ch;
    };
    const Case cases[] = {
        {"Del", ScanDel, 0},
        {"Ctrl-T", 0, CharCtrlT},
        {"Ctrl-Y", 0, CharCtrlY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditBuffer buf = BufferOf({"aaaa bbb ", "c|", "dddd|"}, 10, 5);
        buf.CurLine = 2;
        EXPECT_FALSE(ApplyEditKey(buf, c.scan, c.ch).ErrorSound);
        EXPECT_EQ(Closed(buf), (Lines{"aaaa bbb ", "dddd"}));
    }
}

TEST(EditDelete, BackspaceInEmptySpaceOnlyMovesLeft) {
    EditBuffer buf = BufferOf({"abc|", "def|"}, 41, 5);
    // Column 8 is past the marker of "abc" at column 4, in empty space.
    buf.CurCol = 8;
    EXPECT_FALSE(Char(buf, CharBackspace).ErrorSound);
    EXPECT_EQ(buf.CurCol, 7);
    EXPECT_EQ(InUse(buf), (Lines{"abc|", "def|"}));
}

TEST(EditDelete, DelPastTheEndJoinsWithBlanks) {
    EditBuffer buf = BufferOf({"abc|", "def|"}, 41, 5);
    // Column 6 is two columns past the marker at column 4, so blanks fill columns 4 and 5 before
    // "def" is joined on.
    buf.CurCol = 6;
    Press(buf, ScanDel);
    EXPECT_EQ(InUse(buf), (Lines{"abc  def|"}));
}

TEST(EditLines, CtrlNInsertsAnEmptyParagraphAndEndsTheOneAbove) {
    EditBuffer buf = BufferOf({"aaaa ", "bbbb|"}, 10, 5);
    buf.CurLine = 2;
    Char(buf, CharCtrlN);
    EXPECT_EQ(InUse(buf), (Lines{"aaaa |", "|", "bbbb|"}));
}

// Every refusal sounds and leaves the text and the cursor exactly as they were.
TEST(EditRefusals, RefusedKeysChangeNothing) {
    struct Case {
        const char* name;
        Lines lines;
        int lineCount;
        int line, col;
        uint8_t scan, ch;
    };
    // Wrap width is 10 throughout, and the line counts are small so that Enter, Ctrl-N, typing,
    // inserting and Tab run out of lines; as the last case name says, 255 is the marker character.
    const Case cases[] = {
        {"Up on line 1", {"abc|"}, 5, 1, 2, ScanUp, 0},
        {"Down on the last line", {"abc|", "d|"}, 5, 2, 1, ScanDown, 0},
        {"Left at the very start", {"abc|"}, 5, 1, 1, ScanLeft, 0},
        {"Right at the end of the text", {"abc|"}, 5, 1, 4, ScanRight, 0},
        {"PgUp on line 1", {"abc|"}, 5, 1, 1, ScanPgUp, 0},
        {"PgDn on the last line", {"abc|"}, 5, 1, 1, ScanPgDn, 0},
        {"Ctrl-N with all lines in use", {"a|", "b|", "c|"}, 3, 2, 1, 0, CharCtrlN},
        {"Enter with all lines in use", {"a|", "b|", "c|"}, 3, 1, 2, 0, CharEnter},
        {"typing on a full last line", {"a|", "bbbb cccc|"}, 2, 2, 3, 0, 'x'},
        {"insert whose re-flow needs another line", {"aaaa bbbb ", "cccc dddd|"}, 2, 1, 1, 0, 'x'},
        {"Tab whose blanks need another line", {"aaaa bbbb ", "cccc dddd|"}, 2, 1, 1, 0, CharTab},
        {"Del at the end of the last line", {"abc|"}, 5, 1, 4, ScanDel, 0},
        {"Backspace at the very start", {"abc|"}, 5, 1, 1, 0, CharBackspace},
        {"Ctrl-Y below the text", {"abc|"}, 5, 3, 1, 0, CharCtrlY},
        {"Ctrl-T past the text", {"abc|"}, 5, 1, 4, 0, CharCtrlT},
        {"the marker character typed", {"abc|"}, 5, 1, 1, 0, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditBuffer buf = BufferOf(c.lines, 10, c.lineCount);
        buf.CurLine = c.line;
        buf.CurCol = c.col;
        // A copy taken before the key, so that text, cursor and last line can be compared
        // afterwards.
        const EditBuffer before = buf;
        EXPECT_TRUE(ApplyEditKey(buf, c.scan, c.ch).ErrorSound);
        EXPECT_EQ(buf.Lines, before.Lines);
        EXPECT_EQ(buf.CurLine, before.CurLine);
        EXPECT_EQ(buf.CurCol, before.CurCol);
        EXPECT_EQ(buf.LastLine, before.LastLine);
    }
}

TEST(EditTab, StepsToTheNextStop) {
    struct Case {
        int col, tabSize, want;
    };
    // For size 8 the stops fall at columns 1, 9 and 17, so columns 1 and 8 go to 9, and 9 and 12
    // go to 17. Size 4 takes column 5 to 9, and size 0 behaves as 8.
    const Case cases[] = {{1, 8, 9}, {8, 8, 9}, {9, 8, 17}, {12, 8, 17}, {5, 4, 9}, {1, 0, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + "/" + std::to_string(c.tabSize));
        EditBuffer buf = BufferOf({"abc|"}, 41, 5);
        // In overwrite mode, Tab moves the cursor and leaves the text unchanged.
        buf.Inserting = false;
        buf.TabSize = c.tabSize;
        buf.CurCol = c.col;
        EXPECT_FALSE(Char(buf, CharTab).ErrorSound);
        EXPECT_EQ(buf.CurCol, c.want);
        EXPECT_EQ(InUse(buf), (Lines{"abc|"}));
    }
}

TEST(EditTab, InsertModeInsertsBlanks) {
    EditBuffer buf = BufferOf({"abc|"}, 41, 5);
    Char(buf, CharTab);
    // In insert mode at column 1, eight blanks push "abc" to column 9.
    EXPECT_EQ(InUse(buf), (Lines{"        abc|"}));
    EXPECT_EQ(buf.CurCol, 9);
}

TEST(EditTab, ReachingTheWrapWidthGoesToTheNextLine) {
    struct Case {
        bool inserting;
        int wantCol;  // inserted blanks past the wrap width go along with the cursor
        std::string want;
    };
    const Case cases[] = {{false, 1, "abc"}, {true, 5, "abc" + std::string(21, ' ')}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inserting);
        EditBuffer buf = BufferOf({"abc|", "next|"}, 20, 5);
        buf.Inserting = c.inserting;
        buf.CurCol = 17;
        EXPECT_FALSE(Char(buf, CharTab).ErrorSound);
        EXPECT_EQ(buf.CurLine, 2);
        EXPECT_EQ(buf.CurCol, c.wantCol);
        EXPECT_EQ(Closed(buf), (Lines{c.want, "next"}));
    }
}

TEST(EditCursor, KeysMoveTheCursor) {
    struct Case {
        const char* name;
        int line, col;
        uint8_t scan;
        int wantLine, wantCol;
    };
    // Lines: "one two  three " (soft), "four|", "|", "five six|".
    const Case cases[] = {
        {"Right across a soft line end", 1, 15, ScanRight, 2, 1},
        {"Right onto the marker", 2, 4, ScanRight, 2, 5},
        {"Left to the previous line end", 2, 1, ScanLeft, 1, 15},
        {"Ctrl-Right to the next word", 1, 2, ScanCtrlRight, 1, 5},
        {"Ctrl-Right over two blanks", 1, 6, ScanCtrlRight, 1, 10},
        {"Ctrl-Right past the last word", 2, 2, ScanCtrlRight, 3, 1},
        {"Ctrl-Left to the word start", 1, 12, ScanCtrlLeft, 1, 10},
        {"Ctrl-Left over blanks", 1, 10, ScanCtrlLeft, 1, 5},
        {"Ctrl-Left skips empty paragraphs", 4, 1, ScanCtrlLeft, 2, 1},
        {"End on the last line of a paragraph", 2, 1, ScanEnd, 2, 5},
        {"Home", 1, 12, ScanHome, 1, 1},
        {"Down keeps the column", 1, 12, ScanDown, 2, 12},
        {"Ctrl-End", 1, 5, ScanCtrlEnd, 4, 1},
        {"Ctrl-Home", 4, 3, ScanCtrlHome, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditBuffer buf = BufferOf({"one two  three ", "four|", "|", "five six|"}, 41, 10);
        buf.CurLine = c.line;
        buf.CurCol = c.col;
        EXPECT_FALSE(Press(buf, c.scan).ErrorSound);
        EXPECT_EQ(buf.CurLine, c.wantLine);
        EXPECT_EQ(buf.CurCol, c.wantCol);
    }
}

TEST(EditCursor, EndOnAnEmptyParagraphMakesItABlank) {
    EditBuffer buf = BufferOf({"a|", "|", "b|"}, 41, 5);
    buf.CurLine = 2;
    buf.CurCol = 4;
    Press(buf, ScanEnd);
    EXPECT_EQ(buf.CurCol, 1);
    // End puts a blank before the marker and leaves the cursor at column 1.
    EXPECT_EQ(InUse(buf), (Lines{"a|", " |", "b|"}));
}

TEST(EditView, PagingMovesByTheWindow) {
    Lines lines;
    // Thirty one-line paragraphs, viewed 13 rows at a time.
    for (int i = 1; i <= 30; ++i) lines.push_back("line|");
    EditBuffer buf = BufferOf(lines, 41, 50);
    // Each page step moves 12 lines, one less than the 13 rows. PgDn goes from 1 to 13, then to
    // 25, then stops at 30 with top 18, the last possible top row. PgUp first puts the cursor on
    // the top row, 18, then moves it from 18 to 6 and from 6 to 1.
    const struct {
        uint8_t scan;
        int wantLine, wantTop;
    } steps[] = {
        {ScanPgDn, 13, 1}, {ScanPgDn, 25, 13}, {ScanPgDn, 30, 18},    {ScanPgUp, 18, 18},
        {ScanPgUp, 6, 6},  {ScanPgUp, 1, 1},   {ScanCtrlEnd, 30, 30},
    };
    // The steps run in order, each starting where the previous one left the cursor and view.
    for (const auto& step : steps) {
        EXPECT_FALSE(Press(buf, step.scan).ErrorSound);
        EXPECT_EQ(buf.CurLine, step.wantLine);
        EXPECT_EQ(buf.View.TopLine, step.wantTop);
    }
}

TEST(EditView, HorizontalScrollShowsTheCursor) {
    EditBuffer buf = BufferOf({std::string(70, 'x') + "|"}, 79, 5, 80, 5);
    buf.View.Width = 43;  // 41 text columns
    // The steps run in order on one view. Column 70 needs 70 - 41 + 1 = 30 as the first column
    // shown, and column 20, left of that view, becomes the first column itself.
    const struct { int col, wantFirst; } steps[] = {{41, 1}, {42, 2}, {70, 30}, {20, 20}, {35, 1}};
    for (const auto& step : steps) {
        MoveCursorTo(buf, 1, step.col);
        EXPECT_EQ(buf.View.FirstColumn, step.wantFirst) << step.col;
    }
}

TEST(EditView, RedrawAllOnlyWhenMoreThanTheCursorLineChanged) {
    // Wrap width 10, and the cursor at column 3 of the nine-character "aaaa bbbb".
    EditBuffer buf = BufferOf({"aaaa bbbb|", "c|"}, 10, 5);
    buf.CurCol = 3;
    EXPECT_FALSE(Char(buf, 'x').RedrawAll);  // "aaxaa bbbb" still fits
    EXPECT_TRUE(Char(buf, 'y').RedrawAll);   // "bbbb" wraps to a new line
    // A cursor move changes no text and needs no full redraw.
    EXPECT_FALSE(Press(buf, ScanRight).RedrawAll);
}

}  // namespace
}  // namespace zentavo
