#include <gtest/gtest.h>

#include <string>

#include "support/golden.h"
#include "support/screen_test.h"
#include "ui/screen_text.h"

namespace zentavo {
namespace {

class GoldenDumpTest : public testing::ScreenTest {};

std::string Line(const std::string& dump, int n) {
    size_t start = 0;
    for (int i = 1; i < n; ++i) {
        start = dump.find('\n', start) + 1;
    }
    return dump.substr(start, dump.find('\n', start) - start);
}

// Text rows, then a letter per cell for its colour (a digit for a colour with no role, in
// order of first appearance), then the legend of what shows.
TEST_F(GoldenDumpTest, TextColourLettersAndLegend) {
    PrintAtColor("Ab", 1, 1, 31);
    PrintAtColor("\xB0", 1, 3, 45);  // a light shade in a colour with no role
    PrintAtColor("c", 2, 80, 30);
    const std::string dump = testing::GoldenDump(sys);
    EXPECT_EQ(Line(dump, 1), "Ab░" + std::string(77, ' ') + "|");
    EXPECT_EQ(Line(dump, 26), "");
    EXPECT_EQ(Line(dump, 27), "ww0" + std::string(77, 't') + "|");
    EXPECT_EQ(Line(dump, 28), std::string(79, 't') + "p|");
    EXPECT_EQ(Line(dump, 52), "");
    EXPECT_EQ(dump.substr(dump.find("|\n\n", dump.find("|\n\n") + 3) + 3),
              "w = 31 bright white on blue: window\n"
              "p = 30 yellow on blue: prompt\n"
              "t = 7 grey on black: screen title\n"
              "0 = 45 bright magenta on green: no role\n");
}

// Each differing line is named (text row, colour row, legend line) with both versions and
// a mark under every differing cell, counted in cells, not bytes.
TEST_F(GoldenDumpTest, DiffNamesTheLineAndMarksTheCells) {
    PrintAtColor("\xB0x", 3, 1, 31);
    const std::string want = testing::GoldenDump(sys);
    PrintAtColor("\xB0y", 3, 1, 30);
    const std::string got = testing::GoldenDump(sys);
    const std::string diff = testing::GoldenDiff(want, got);
    const std::string blanks(78, ' ');
    EXPECT_NE(diff.find("text row 3:\n  want: ░x" + blanks + "|\n  got:  ░y" + blanks +
                        "|\n         ^\n"),
              std::string::npos)
        << diff;
    EXPECT_NE(diff.find("colour row 3:\n  want: ww" + std::string(78, 't') + "|\n  got:  pp" +
                        std::string(78, 't') + "|\n        ^^\n"),
              std::string::npos)
        << diff;
    EXPECT_NE(diff.find("legend line 1:\n  want: w = 31"), std::string::npos) << diff;
    EXPECT_EQ(diff.find("row 1:"), std::string::npos) << diff;
    EXPECT_EQ(testing::GoldenDiff(want, want), "");
}

}  // namespace
}  // namespace zentavo
