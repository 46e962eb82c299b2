/*
 * Tests ValidateFileName and FileNameProblem, which reduce a typed name to its base: any path
 * before it is dropped and the text is cut at the first dot. ValidateFileName returns 0 and writes
 * the base, or returns -1 with one beep. FileNameProblem returns an empty string for a good name
 * and otherwise a sentence saying what is wrong.
 */
#include "ui/file_name.h"

#include <gtest/gtest.h>

#include "support/screen_test.h"

namespace zentavo {
namespace {

class FileNameTest : public testing::ScreenTest {};

TEST_F(FileNameTest, ReducesToBaseNameOrRefusesWithABeep) {
    struct Case {
        const char* name;
        int result;
        const char* base;
    } cases[] = {
        {"C:\\DATA\\LOAN.SCH", 0, "LOAN"},
        {"loan.txt", 0, "loan"},
        {"ABCDEFGH", 0, "ABCDEFGH"},
        {"ABCDEFGHI", -1, ""},
        {"A*B", -1, ""},
        {"A B", -1, ""},
        {"../etc", -1, ""},  // the slash is not a file-name character
        {"$(X)!", 0, "$(X)!"},
        {"A.B.C", 0, "A"},
    };
    for (const Case& c : cases) {
        // Sounds are cleared for each case, so each case sees only its own beeps; base starts as a
        // marker that a success must overwrite.
        sys.Sounds.clear();
        std::string base = "unchanged";
        EXPECT_EQ(ValidateFileName(c.name, base), c.result) << c.name;
        if (c.result == 0) {
            EXPECT_EQ(base, c.base) << c.name;
            EXPECT_TRUE(sys.Sounds.empty()) << c.name;
        } else {
            ASSERT_EQ(sys.Sounds.size(), 1u) << c.name;
            EXPECT_EQ(sys.Sounds[0], (std::vector<Note>{{700, 4}}));
        }
    }
}

// A rejected character is named in the message, a printable one in quotes and a blank in words. An
// empty base, even one left after a path is dropped, asks for a name of 1 to 8 characters.
TEST(FileNameProblem, SaysWhatIsWrongInPlainWords) {
    const std::string allowed = "A name holds letters, digits and !\"#$%&'()@^_`{} only, not ";
    struct Case {
        const char* name;
        std::string problem;
    } cases[] = {
        {"loan.txt", ""},
        {"A*B", allowed + "\"*\"."},
        {"A B", allowed + "a blank."},
        {"ABCDEFGHI", "A name has at most 8 characters before any dot."},
        {"", "Type a name of 1 to 8 letters or digits."},
        {"C:\\DATA\\.TXT", "Type a name of 1 to 8 letters or digits."},
    };
    for (const Case& c : cases) {
        std::string base;
        EXPECT_EQ(FileNameProblem(c.name, base), c.problem) << c.name;
    }
}

}  // namespace
}  // namespace zentavo
