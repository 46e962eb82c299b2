/*
 * Exercises the file-name prompt on the headless screen: each test queues keys or clicks, runs
 * NameEntry at row 15, column 13, and checks the returned name, drawn cells, cursor, sounds and
 * the key fields left in the context. Input without an ending key leaves the prompt open for
 * mid-edit checks.
 */
#include "ui/name_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "support/screen_test.h"

namespace zentavo {
namespace {

// The note sequence of the refusal click; Clicks counts only sounds equal to this whole sequence,
// so other sounds are not counted.
const std::vector<Note> ErrorClick = {{896, 1}, {752, 1}};

// The file name prompt's place: eight characters at row 15, column 13.
class NameEntryTest : public testing::ScreenTest {
   protected:
    // Runs the prompt over the input queued beforehand and writes the name to result; the return
    // is false when that input ran out without an ending key.
    bool Enter(std::string_view start, int maxLength = 8) {
        return Run([&] { NameEntry(ctx, start, maxLength, 15, 13, result); });
    }
    int Clicks() const {
        int count = 0;
        for (const auto& sound : sys.Sounds) {
            count += sound == ErrorClick ? 1 : 0;
        }
        return count;
    }
    std::string result;
};

TEST_F(NameEntryTest, ShowsTheStartPaddedWithDarkShade) {
    // A ten-character start is cut to the eight-character limit, leaving the ninth cell blank.
    EXPECT_FALSE(Enter("ztamortz99"));
    EXPECT_EQ(sys.Text(15, 13, 9), "ztamortz ");
    EXPECT_FALSE(Enter("ab"));
    EXPECT_EQ(sys.Text(15, 13, 8), "ab▓▓▓▓▓▓");
    EXPECT_EQ(sys.Attr(15, 13), 15);
    EXPECT_EQ(sys.CursorRow(), 15);
    EXPECT_EQ(sys.CursorColumn(), 13);
}

TEST_F(NameEntryTest, EditingKeys) {
    struct Case {
        const char* start;
        bool insertLock;
        std::vector<const char*> keys;
        const char* result;
        int clicks;
    } cases[] = {
        {"", false, {"l", "o", "a", "n", "1"}, "LOAN1", 0},
        // The offered text is type-to-replace ("carloan" once saved CARLOANZ.ZT)...
        {"ZTAMORTZ", false, {"c", "a", "r"}, "CAR", 0},
        {"abc", true, {"x"}, "X", 0},
        // ...until an editing key, which edits it in place from its first character.
        {"  ab", false, {"Home", "Right", "Right", "x"}, "  XB", 0},
        {"abc", false, {"Ins", "x"}, "XABC", 0},
        {"abc", false, {"End", "d"}, "ABCD", 0},
        {"abcdefgh", false, {"End", "x"}, "ABCDEFGH", 1},
        {"abcdefgh", false, {"End", "Del"}, "ABCDEFGH", 1},
        {"abcdefgh",
         true,
         {"Right", "Right", "Right", "Right", "Right", "Right", "Right", "Right"},
         "ABCDEFGH",
         1},
        {"abc", false, {"Del"}, "BC", 0},
        {"abc", false, {"Backspace"}, "ABC", 0},
        {"abc", false, {"Right", "Backspace"}, "BC", 0},
        {"abc", false, {"Right", "Left", "Left", "Home", "z"}, "ZBC", 0},
        {"a", false, {"Right", "Right", "b"}, "A B", 0},
        {"", false, {"Right", "b"}, " B", 0},  // no fill character comes back
        {"abc", false, {"Home", "Space", "Ctrl-Left"}, " BC", 0},
    };
    for (const Case& c : cases) {
        // Cleared per case so Clicks counts only its refusals: "abcdefgh" is full, so End then x
        // gives one click and no change.
        sys.Sounds.clear();
        sys.SetInsertLock(c.insertLock);
        for (const char* key : c.keys) {
            sys.Press(key);
        }
        sys.Press("Enter");
        ASSERT_TRUE(Enter(c.start)) << c.start << ' ' << c.keys.back();
        EXPECT_EQ(result, c.result) << c.start << ' ' << c.keys.back();
        EXPECT_EQ(Clicks(), c.clicks) << c.start << ' ' << c.keys.back();
    }
}

TEST_F(NameEntryTest, TabGoesToTheNextStop) {
    // At stops of 4, overwrite Tab moves from the first character to the fifth, so x replaces E;
    // with the insert lock on, Tab puts blanks ahead of the text instead.
    ctx.TabSize = 4;
    struct Case {
        bool insertLock;
        const char* result;
    } cases[] = {
        {false, "ABCDXFGHIJ"},
        {true, "   XABCDEFGHIJ"},
    };
    for (const Case& c : cases) {
        sys.SetInsertLock(c.insertLock);
        sys.Press("Tab").Type("x").Press("Enter");
        ASSERT_TRUE(Enter("abcdefghij", 20));
        EXPECT_EQ(result, c.result);
    }
}

TEST_F(NameEntryTest, EndingKeysAreReportedInTheRecord) {
    struct Case {
        const char* key;
        int code;
        int ch;
    } cases[] = {
        {"Enter", ScanEnter, 13}, {"Esc", ScanEsc, 27}, {"F1", ScanF1, 0},
        {"Up", ScanUp, 0},        {"Ctrl-A", 30, 1},
    };
    for (const Case& c : cases) {
        // Each ending key leaves its scan code and character in the context, and the typed q comes
        // back upper-cased.
        sys.Type("q").Press(c.key);
        ASSERT_TRUE(Enter("")) << c.key;
        EXPECT_EQ(ctx.KeyCode, c.code) << c.key;
        EXPECT_EQ(ctx.KeyChar, c.ch) << c.key;
        EXPECT_EQ(result, "Q") << c.key;
        EXPECT_EQ(ctx.CurrentField, 2) << c.key;
    }
}

TEST_F(NameEntryTest, CursorShapeFollowsTheInsertLockAndMouseIsIgnored) {
    sys.SetInsertLock(true);
    // The click at column 16 is ignored, so a lands in the first cell and the cursor sits at
    // column 14.
    sys.Click(15, 16).Type("a");
    EXPECT_FALSE(Enter(""));
    EXPECT_EQ(sys.CursorTop(), ctx.InsertCursorTop);
    EXPECT_EQ(sys.CursorColumn(), 14);
    EXPECT_EQ(sys.Text(15, 13, 3), "a░░");
    sys.SetInsertLock(true);
    sys.Press("Ins");
    EXPECT_FALSE(Enter(""));
    EXPECT_EQ(sys.CursorTop(), ctx.CursorTop);
}

}  // namespace
}  // namespace zentavo
