#include "ui/string_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "support/screen_test.h"
#include "ui/events.h"
#include "ui/screen_text.h"

namespace zentavo {
namespace {

// One field at row 5, column 10 that Enter and Esc end.
class StringInputTest : public testing::ScreenTest {
   protected:
    // True when the edit ended by itself.
    bool Edit(std::string_view mask, std::string_view allowed = "", int width = 0) {
        SetCursorPosition(5, 10);
        return Run([&] { StringInput(ctx, value, mask, width, allowed, endKey, keys); });
    }
    std::string value;
    std::string endKey;
    std::vector<std::string> keys = {KeyString(ScanEnter, 13), KeyString(ScanEsc, 27)};
};

TEST_F(StringInputTest, EachMaskClassTakesItsCharactersAndCase) {
    struct Case {
        const char* mask;
        const char* allowed;
        const char* typed;
        const char* value;
        int errors;
    } cases[] = {
        {"######", "", "1-.a 2", "1-. 2", 1},
        {"9999", "", "1a2 3", "123", 2},
        {"@@@@", "", "1 2x", "1 2", 1},
        {"AAA", "", "aB1", "AB", 1},
        {"aaa", "", "AbC", "abc", 0},
        {"BBB", "", "a b", "A B", 0},
        {"bbb", "", "A1b", "ab", 1},
        {"CCC", "", "a1 ", "A1", 1},
        {"ccc", "", "A1-", "a1", 1},
        {"DDDD", "", "a1 b", "A1 B", 0},
        {"ddd", "", "A1 ", "a1", 0},
        {"*****", "YMym", "yMxY", "yMY", 1},
        {"***", "", "a", "", 1},  // read-only: nothing is accepted
        {"???", "", "a?!", "a?!", 0},
        {"xx", "", "%&", "%&", 0},  // any other mask character takes anything
    };
    for (const Case& c : cases) {
        sys.Sounds.clear();
        value.clear();
        sys.Type(c.typed).Press("Enter");
        ASSERT_TRUE(Edit(c.mask, c.allowed)) << c.mask;
        EXPECT_EQ(value, c.value) << c.mask;
        EXPECT_EQ(ErrorSounds(), c.errors) << c.mask;
        EXPECT_EQ(endKey, "\r") << c.mask;
    }
}

TEST_F(StringInputTest, RequiredPositionsRefuseBlanksAndHoldTheEditOpen) {
    const std::string required = {static_cast<char>('9' + 128), static_cast<char>('9' + 128)};
    // A blank is refused; Enter with position 2 empty puts the cursor there and goes on.
    sys.Type("1 ").Press("Enter");
    EXPECT_FALSE(Edit(required));
    EXPECT_EQ(ErrorSounds(), 1);
    EXPECT_EQ(sys.CursorColumn(), 11);
    sys.Type("12").Press("Enter");
    value.clear();
    ASSERT_TRUE(Edit(required));
    EXPECT_EQ(value, "12");
}

TEST_F(StringInputTest, FullFieldParksTheCursorBehindTheLastPosition) {
    sys.Type("1234").Press("Enter");
    ASSERT_TRUE(Edit("###"));
    EXPECT_EQ(value, "123");
    EXPECT_EQ(ErrorSounds(), 1);
    EXPECT_EQ(ctx.CursorPos, 4);
    // Moving right past the last typed character sounds the error and stays.
    sys.Sounds.clear();
    value.clear();
    sys.Type("12").Press("Right").Press("Enter");
    ASSERT_TRUE(Edit("#####"));
    EXPECT_EQ(ErrorSounds(), 1);
    EXPECT_EQ(ctx.CursorPos, 3);
    // Left at position 1 likewise.
    sys.Sounds.clear();
    sys.Press("Home").Press("Left").Press("Enter");
    ASSERT_TRUE(Edit("#####"));
    EXPECT_EQ(ErrorSounds(), 1);
    EXPECT_EQ(ctx.CursorPos, 1);
}

TEST_F(StringInputTest, GapsComeBackAsBlanksAndTrailingBlanksAreDropped) {
    sys.Type("12 34  ").Press("Enter");
    ASSERT_TRUE(Edit("#########"));
    EXPECT_EQ(value, "12 34");
    // At rest the field shows the text padded with blanks, not the fill character.
    EXPECT_EQ(sys.Text(5, 10, 9), "12 34    ");
    EXPECT_EQ(sys.Attr(5, 10), ctx.TextColor);
}

TEST_F(StringInputTest, FixedPositionsAreSkippedBothWays) {
    sys.Type("1234").Press("Left").Press("Left").Press("Left").Type("9").Press("Enter");
    ASSERT_TRUE(Edit("99 99"));
    EXPECT_EQ(value, "19 34");
    EXPECT_EQ(ErrorSounds(), 0);
}

TEST_F(StringInputTest, InsertShiftsOnlyTheRunOfTheSameMask) {
    ctx.InsertMode = 1;
    value = "12 XY";
    sys.Type("3").Press("Enter");
    ASSERT_TRUE(Edit("99 AA"));
    EXPECT_EQ(value, "31 XY");
    // Ins switches to overwrite for the rest of this edit only.
    value = "12";
    ctx.CursorPos = 1;
    sys.Press("Ins").Type("3").Press("Enter");
    ASSERT_TRUE(Edit("9999"));
    EXPECT_EQ(value, "32");
    EXPECT_EQ(ctx.InsertMode, 1);
}

TEST_F(StringInputTest, CursorShapeShowsInsertOrOverwrite) {
    EXPECT_FALSE(Edit("####"));
    EXPECT_EQ(sys.CursorTop(), ctx.CursorTop);
    EXPECT_EQ(sys.CursorBottom(), ctx.CursorBottom);
    sys.Press("Ins");
    EXPECT_FALSE(Edit("####"));
    EXPECT_EQ(sys.CursorTop(), ctx.InsertCursorTop);
    EXPECT_EQ(sys.CursorBottom(), ctx.InsertCursorBottom);
    EXPECT_NE(ctx.CursorTop, ctx.InsertCursorTop);
}

TEST_F(StringInputTest, DeleteBackspaceAndCtrlEnd) {
    struct Case {
        const char* mask;
        const char* start;
        std::vector<const char*> keys;
        const char* value;
        int errors;
    } cases[] = {
        {"#####", "12345", {"Del"}, "2345", 0},
        {"#####", "12345", {"End", "Backspace", "Backspace"}, "123", 0},
        // End stops behind the text, not behind blanks typed after it.
        {"######", "12  ", {"End", "3"}, "123", 0},
        {"#####", "12345", {"Backspace"}, "12345", 1},  // at position 1
        {"#####", "12345", {"Right", "Right", "Ctrl-End"}, "12", 0},
        // Del shifts only the run of "9"s: a hole opens inside and comes back as a blank.
        {"99##", "1234", {"Del"}, "2 34", 0},
        {"***", "YM", {"Del", "Ctrl-End"}, "YM", 0},  // read-only
    };
    for (const Case& c : cases) {
        sys.Sounds.clear();
        value = c.start;
        ctx.CursorPos = 1;
        for (const char* key : c.keys) {
            sys.Press(key);
        }
        sys.Press("Enter");
        ASSERT_TRUE(Edit(c.mask)) << c.start;
        EXPECT_EQ(value, c.value) << c.start;
        EXPECT_EQ(ErrorSounds(), c.errors) << c.start;
    }
}

TEST_F(StringInputTest, WordMovesStopAtWordStarts) {
    struct Case {
        std::vector<const char*> keys;
        int pos;
    } cases[] = {
        {{"Ctrl-Right"}, 4},
        {{"Ctrl-Right", "Ctrl-Right"}, 7},
        {{"Ctrl-Right", "Ctrl-Right", "Ctrl-Left"}, 4},
        {{"End", "Ctrl-Left"}, 7},
        {{"Ctrl-Left"}, 1},
    };
    for (const Case& c : cases) {
        value = "ab cd.ef";
        ctx.CursorPos = 1;
        for (const char* key : c.keys) {
            sys.Press(key);
        }
        sys.Press("Enter");
        ASSERT_TRUE(Edit("????????????"));
        EXPECT_EQ(ctx.CursorPos, c.pos) << c.keys.size();
    }
}

TEST_F(StringInputTest, OptionReplacesTheFieldOnTheFirstTypedKey) {
    value = "999";
    ctx.Option = 1;
    sys.Type("5").Press("Enter");
    ASSERT_TRUE(Edit("#####"));
    EXPECT_EQ(value, "5");
    EXPECT_EQ(ctx.Option, 0);
    // Any other key first cancels it.
    value = "999";
    ctx.Option = 1;
    ctx.CursorPos = 1;
    sys.Press("Right").Type("5").Press("Enter");
    ASSERT_TRUE(Edit("#####"));
    EXPECT_EQ(value, "959");
}

TEST_F(StringInputTest, NarrowFieldScrollsToTheCursor) {
    sys.Type("abcdefg");
    EXPECT_FALSE(Edit("??????????", "", 4));
    EXPECT_EQ(sys.Text(5, 10, 4), "efg░");
    EXPECT_EQ(sys.CursorColumn(), 13);
    EXPECT_EQ(sys.Attr(5, 10), ctx.FieldColor);
    sys.Press("Home").Press("Enter");
    value = "abcdefg";
    ASSERT_TRUE(Edit("??????????", "", 4));
    EXPECT_EQ(value, "abcdefg");
    EXPECT_EQ(sys.Text(5, 10, 5), "abcd ");
    // A full field never shows the end marker's cell: the cursor sits right of the field.
    value.clear();
    sys.Type("abcdef");
    EXPECT_FALSE(Edit("??????", "", 3));
    EXPECT_EQ(sys.Text(5, 10, 3), "def");
    EXPECT_EQ(sys.CursorColumn(), 13);
}

TEST_F(StringInputTest, ClicksMoveTheCursorOrEndTheEdit) {
    value = "12345";
    // On the text: the cursor goes to the clicked character.
    sys.Click(5, 12).Type("9");
    EXPECT_FALSE(Edit("#########"));
    EXPECT_EQ(sys.Text(5, 10, 5), "12945");
    EXPECT_EQ(ErrorSounds(), 0);
    // In the empty tail: back to just behind the text, with the error sound.
    sys.Click(5, 17).Type("6").Press("Enter");
    ASSERT_TRUE(Edit("#########"));
    EXPECT_EQ(value, "123456");
    EXPECT_EQ(ErrorSounds(), 1);
    // Outside, without ClickOutsideExits: only the error sound.
    sys.Sounds.clear();
    sys.Click(7, 1);
    EXPECT_FALSE(Edit("#########"));
    EXPECT_EQ(ErrorSounds(), 1);
    // Outside, with it: the edit ends with no key and the click in the event fields.
    ctx.ClickOutsideExits = 1;
    ctx.CursorPos = 1;
    sys.Type("7").Click(7, 1);
    ASSERT_TRUE(Edit("#########"));
    EXPECT_EQ(endKey, "");
    EXPECT_EQ(value, "723456");
    EXPECT_EQ(ctx.LeftButton, 1);
    EXPECT_EQ(ctx.KeyChar, 7);
    EXPECT_EQ(ctx.KeyCode, 1);
}

TEST_F(StringInputTest, RightClickIsTheRightClickKey) {
    sys.Type("4").Click(20, 20, true);
    ASSERT_TRUE(Edit("###"));
    EXPECT_EQ(endKey, "\x1b");
    EXPECT_EQ(ctx.KeyCode, 1);
    EXPECT_EQ(ctx.KeyChar, 27);
    EXPECT_EQ(value, "4");
}

TEST_F(StringInputTest, DisplayOnlyFieldKeepsItsTextAndReadsNoKey) {
    for (const char* mask : {"", "   "}) {
        value = "Total";
        ASSERT_TRUE(Edit(mask, "", 5)) << '"' << mask << '"';
        EXPECT_EQ(value, "Total");
        EXPECT_EQ(endKey, "");
        EXPECT_EQ(sys.Text(5, 10, 5), "Total");
    }
}

}  // namespace
}  // namespace zentavo
