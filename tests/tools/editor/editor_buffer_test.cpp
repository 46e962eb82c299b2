/*
 * Checks the editor buffer's two conversions: opening the caller's paragraphs into wrapped screen
 * lines, and closing them back, through the Opened and Closed helpers around OpenText and
 * CloseText. Screen lines are written with '|' for the ParagraphEnd marker, and a line without it
 * continues its paragraph on the next line. Buffers built with BufferOf are laid out exactly as
 * written, with no wrapping, so the Reflow and RemoveLine tests can start from a chosen layout.
 */
#include "tools/editor/editor_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/editor/editor_test_util.h"

namespace zentavo {
namespace {

using testing::BufferOf;
using testing::Closed;
using testing::InUse;
using testing::Opened;

// Ten words of nine characters and a blank: 100 characters.
std::string HundredCharacters() {
    std::string text;
    for (int i = 0; i < 10; ++i) text += std::string(9, static_cast<char>('a' + i)) + ' ';
    // The trailing blank is dropped and 'z' appended, so the last word reads "jjjjjjjjjz" and the
    // total stays 100.
    text.pop_back();
    text += 'z';
    return text;
}

TEST(EditOpen, LongParagraphWrapsAfterBlanksAndComesBackWhole) {
    const std::string text = HundredCharacters();
    // At wrap width 41, four words make 40 characters and a fifth would need 50, so each line
    // breaks after the blank that follows its fourth word.
    EditBuffer buf = Opened({text, "second"}, 41, 50);
    const std::vector<std::string> want = {
        "aaaaaaaaa bbbbbbbbb ccccccccc ddddddddd ",
        "eeeeeeeee fffffffff ggggggggg hhhhhhhhh ",
        "iiiiiiiii jjjjjjjjjz|",
        "second|",
    };
    EXPECT_EQ(InUse(buf), want);
    // Closing joins the soft lines back into the single paragraph.
    EXPECT_EQ(Closed(buf), (std::vector<std::string>{text, "second"}));
}

TEST(EditOpen, RoundTripsKeepTheText) {
    struct Case {
        const char* name;
        std::vector<std::string> texts;
        int wrap;
        int lines;
    };
    // 60 characters, longer than the wrap width, so the word has to be cut.
    const std::string longWord(60, 'x');
    std::string words;
    for (int i = 0; i < 24; ++i) words += "word ";
    // Each case must close to exactly the paragraphs it opened with.
    const Case cases[] = {
        {"empty list", {}, 41, 50},
        {"empty paragraphs between", {"one", "", "", "two"}, 41, 50},
        // Broken at the hyphen, joined again without a blank.
        {"hyphenated word", {std::string(35, 'a') + " well-known words"}, 41, 50},
        {"dash between blanks", {std::string(38, 'a') + " - b"}, 41, 50},
        {"line as long as the wrap width", {std::string(40, 'a') + " b"}, 41, 50},
        // The paragraph needs three lines and the list has two: nothing is cut.
        {"text that does not fit", {words}, 41, 2},
        {"titles at width 79", {"Zentavo", std::string(78, 't') + " tail", "", "end"}, 79, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditBuffer buf = Opened(c.texts, c.wrap, c.lines);
        EXPECT_EQ(Closed(buf), c.texts);
    }
    // A word longer than a line is cut where the line ends; joining puts a blank there.
    EXPECT_EQ(Closed(Opened({longWord}, 41, 50)),
              (std::vector<std::string>{longWord.substr(0, 41) + " " + longWord.substr(41)}));
}

TEST(EditOpen, TextThatDoesNotFitKeepsItsLastLineLong) {
    EditBuffer buf = Opened({"first", std::string(50, 'w') + " end"}, 41, 2);
    EXPECT_EQ(buf.LastLine, 2);
    EXPECT_EQ(buf.Line(2), testing::Marked(std::string(50, 'w') + " end|"));
    // Excess is 54 - 41 = 13 characters beyond the wrap width.
    EXPECT_EQ(Excess(buf), 13);
}

TEST(EditOpen, CharacterOfTheMarkerInsideATextSurvives) {
    // Character 255 in a title (from the titles file) once came back as a blank.
    const std::vector<std::string> texts = {std::string("ab") + ParagraphEnd + "cd",
                                            std::string(1, ParagraphEnd), "x"};
    // Each of the three entries opens as a single line despite the marker character inside it.
    EditBuffer buf = Opened(texts, 41, 5);
    EXPECT_EQ(buf.LastLine, 3);
    EXPECT_EQ(Closed(buf), texts);
    // A NUL, which stands for it while editing, comes back as the blank it shows as.
    EXPECT_EQ(Closed(Opened({std::string("a\0b", 3)}, 41, 5))[0], "a b");
}

TEST(EditClose, WithoutJoiningEveryScreenLineStaysAnEntry) {
    EditBuffer buf = Opened({HundredCharacters()}, 41, 5);
    // With join false, the paragraph's three screen lines come back as three entries, the last
    // without its marker.
    const std::vector<std::string> lines = Closed(buf, false);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "iiiiiiiii jjjjjjjjjz");
}

TEST(EditReflow, SoftLineFillsFromTheNextLine) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"whole next line moves up, paragraph end with it", {"one ", "two|"}, {"one two|"}},
        {"blank inserted after a line without a break", {"one", "two|"}, {"one two|"}},
        {"front words that fit",
         {"aaaaaaaaa bbbbbbbbb ", "ccccc ddddd eeeeeeeeeeeeeeeeeeeeeeee|"},
         {"aaaaaaaaa bbbbbbbbb ccccc ddddd ", "eeeeeeeeeeeeeeeeeeeeeeee|"}},
        {"colon stops the pull", {"Note:", "more|"}, {"Note:", "more|"}},
        {"underscore stops the pull", {"name_", "more|"}, {"name_", "more|"}},
        {"paragraph end stops the pull", {"one|", "two|"}, {"one|", "two|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditBuffer buf = BufferOf(c.lines, 41, 10);
        buf.CurLine = 2;
        // Reflow reports success in every case, including those where a colon, an underscore or a
        // paragraph end stops the pull.
        EXPECT_TRUE(Reflow(buf, false));
        EXPECT_EQ(InUse(buf), c.want);
    }
}

TEST(EditReflow, CursorStaysOnItsCharacterWhenPulledUp) {
    EditBuffer buf = BufferOf({"one ", "two three|"}, 41, 10);
    buf.CurLine = 2;
    buf.CurCol = 2;  // on the w of two
    Reflow(buf, false);
    EXPECT_EQ(buf.CurLine, 1);
    // "one " is four characters, so column 2 of "two" becomes column 4 + 2 = 6 of the joined line.
    EXPECT_EQ(buf.CurCol, 6);
    EXPECT_EQ(buf.Line(1)[5], 'w');
}

TEST(EditReflow, NoRoomForANewLineLeavesTheLineLongAndReportsIt) {
    // Wrap width 10 and only two lines: the 14-character first line would need a third line to
    // wrap into.
    EditBuffer buf = BufferOf({"aaaa bbbb cccc|", "x|"}, 10, 2);
    // Reflow returns false and the layout is left as it was.
    EXPECT_FALSE(Reflow(buf, true));
    EXPECT_EQ(InUse(buf), (std::vector<std::string>{"aaaa bbbb cccc|", "x|"}));
}

TEST(EditLines, RemovingAParagraphsLastLineKeepsParagraphsApart) {
    EditBuffer buf = BufferOf({"aaa ", "bbb|", "ccc|"}, 41, 5);
    RemoveLine(buf, 2);
    EXPECT_EQ(InUse(buf), (std::vector<std::string>{"aaa |", "ccc|"}));
    EXPECT_EQ(Closed(buf), (std::vector<std::string>{"aaa ", "ccc"}));
}

}  // namespace
}  // namespace zentavo
