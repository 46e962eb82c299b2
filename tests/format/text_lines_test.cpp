/*
 * Tests TrimBlanks, which strips only spaces (not tabs) from both ends, and SplitTextLines, which
 * splits on LF or CRLF and drops the empty piece after a final line break.
 */
#include "format/text_lines.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace zentavo {
namespace {

TEST(TrimBlanks, DropsBlanksAtBothEndsOnly) {
    struct Trim {
        std::string_view text;
        std::string_view expected;
    };
    const Trim cases[] = {
        {"", ""},         {"    ", ""},       {"  7.50", "7.50"}, {"7.50  ", "7.50"},
        {" a b ", "a b"}, {"\t1\t", "\t1\t"}, {"x", "x"},         {" 12/31/2027 ", "12/31/2027"},
    };
    for (const Trim& c : cases) {
        EXPECT_EQ(TrimBlanks(c.text), c.expected) << "'" << c.text << "'";
    }
}

TEST(SplitTextLines, CrLfAndLfAlikeAndNoEmptyLastLine) {
    using Lines = std::vector<std::string_view>;
    EXPECT_EQ(SplitTextLines(""), Lines{});
    EXPECT_EQ(SplitTextLines("one\r\ntwo\nthree"), (Lines{"one", "two", "three"}));
    EXPECT_EQ(SplitTextLines("one\n\ntwo\n"), (Lines{"one", "", "two"}));
    // A lone CRLF still gives one empty line rather than none.
    EXPECT_EQ(SplitTextLines("\r\n"), Lines{""});
}

}  // namespace
}  // namespace zentavo
