/*
 * Tests the banner font that FindLargeGlyph looks up by character: each glyph has a Code, a Width
 * of columns in use and five rows of code page 437 bytes. The glyphs are checked as UTF-8 text
 * against drawn rows and again as raw byte codes. Further tests check the exact set of characters
 * covered and shape rules: width, blank padding, box-drawing cells only, no duplicates, and
 * descenders alone on row five. A last test lays out the whole title banner.
 */
#include "ui/large_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "platform/cp437.h"

namespace zentavo {
namespace {

// Every character the font draws, listed apart from the font itself.
constexpr std::string_view FontCharacters =
    " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
    "?@:;<=>!\"#$%'()*+,-./";
// These characters' glyphs are expected to draw on the fifth row; every other glyph leaves that
// row blank.
constexpr std::string_view Descenders = "gjpq,;";
// The space byte marks an empty cell and the padding past a glyph's width.
constexpr uint8_t Blank = 32;

// Compares two rows of UTF-8 text and shows them as text, not as escaped bytes, on failure.
::testing::AssertionResult SameText(std::string_view got, std::string_view want) {
    if (got == want)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\n  got: " << got << "\n want: " << want;
}

// Only the first Width cells of the row are taken, so padding past the width never shows. The
// bytes are converted from code page 437 to UTF-8 to compare with the literal rows.
std::string GlyphRowText(const LargeGlyph& glyph, size_t row) {
    const auto& cells = glyph.Rows[row];
    return Cp437ToUtf8(std::string(cells.begin(), cells.begin() + glyph.Width));
}

// Lays text out the way the banner draws it: each glyph's width, then one blank column.
std::array<std::string, 5> RenderLarge(std::string_view text) {
    // A character with no glyph is recorded as a failure and skipped, so the rest of the text
    // still lays out. A width-3 glyph adds four columns to each row: three drawn and one blank.
    std::array<std::string, 5> rows;
    for (const char ch : text) {
        const LargeGlyph* glyph = FindLargeGlyph(ch);
        EXPECT_NE(glyph, nullptr) << "no glyph for '" << ch << "'";
        if (glyph == nullptr)
            continue;
        for (size_t r = 0; r < 5; ++r) {
            rows[r] += GlyphRowText(*glyph, r) + " ";
        }
    }
    return rows;
}

TEST(LargeFont, BannerGlyphsAreDrawnAsTheTitleTableGives) {
    struct Case {
        char Code;
        int Width;
        std::array<std::string_view, 5> Rows;
    };
    // Expected rows are UTF-8 literals exactly Width columns wide; the blank glyph is one column
    // wide with all five rows empty.
    const Case cases[] = {
        {'Z', 3, {"══╗", " ╔╝", "╔╝ ", "╚══", "   "}},
        {'e', 3, {"   ", "╔═╗", "╠═╝", "╚═╛", "   "}},
        {'n', 3, {"   ", "╦═╗", "║ ║", "╩ ╩", "   "}},
        {'t', 3, {"   ", "╒╦╕", " ║ ", " ╩ ", "   "}},
        {'a', 3, {"   ", "╒═╗", "╔═╣", "╚═╩", "   "}},
        {'v', 3, {"   ", "╖ ╓", "║ ║", "╚╦╝", "   "}},
        {'o', 3, {"   ", "╔═╗", "║ ║", "╚═╝", "   "}},
        {' ', 1, {" ", " ", " ", " ", " "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("glyph '") + c.Code + "'");
        const LargeGlyph* glyph = FindLargeGlyph(c.Code);
        ASSERT_NE(glyph, nullptr);
        EXPECT_EQ(glyph->Code, c.Code);
        ASSERT_EQ(glyph->Width, c.Width);
        for (size_t r = 0; r < 5; ++r) {
            EXPECT_TRUE(SameText(GlyphRowText(*glyph, r), c.Rows[r])) << "row " << r + 1;
        }
    }
}

// The same glyphs as raw codes, so a slip in the code page table cannot hide behind the
// conversion both ways. Between them these use all fifteen box characters of the banner.
TEST(LargeFont, BannerGlyphsUseTheExpectedCodePageCodes) {
    using Rows = std::array<std::array<uint8_t, 3>, 3>;
    const std::pair<char, Rows> cases[] = {
        {'Z', {{{205, 205, 187}, {32, 201, 188}, {201, 188, 32}}}},
        {'e', {{{201, 205, 187}, {204, 205, 188}, {200, 205, 190}}}},
        {'t', {{{213, 203, 184}, {32, 186, 32}, {32, 202, 32}}}},
        {'a', {{{213, 205, 187}, {201, 205, 185}, {200, 205, 202}}}},
        {'v', {{{183, 32, 214}, {186, 32, 186}, {200, 203, 188}}}},
    };
    // Each case holds three rows of three bytes, compared cell for cell from the glyph's first
    // drawn row.
    for (const auto& [code, rows] : cases) {
        SCOPED_TRACE(std::string("glyph '") + code + "'");
        const LargeGlyph* glyph = FindLargeGlyph(code);
        ASSERT_NE(glyph, nullptr);
        // Z starts on row 1, the small letters on row 2.
        const size_t first = code == 'Z' ? 0 : 1;
        for (size_t r = 0; r < 3; ++r) {
            for (size_t c = 0; c < 3; ++c) {
                EXPECT_EQ(glyph->Rows[first + r][c], rows[r][c]) << "row " << first + r + 1;
            }
        }
    }
}

TEST(LargeFont, CoversExactlyItsCharacters) {
    // All 256 char values are tried, so a glyph for an unlisted character, or no glyph for a
    // listed one, fails with its code.
    for (int i = 0; i < 256; ++i) {
        const char ch = static_cast<char>(i);
        const bool covered = ch != '\0' && FontCharacters.find(ch) != std::string_view::npos;
        EXPECT_EQ(FindLargeGlyph(ch) != nullptr, covered) << "character code " << i;
    }
}

TEST(LargeFont, EveryGlyphIsWellFormed) {
    // Keyed on width and all five rows, so two glyphs collide only when drawn identically; emplace
    // returns false for such a repeat.
    std::set<std::pair<int, decltype(LargeGlyph::Rows)>> shapes;
    for (const char ch : FontCharacters) {
        SCOPED_TRACE(std::string("glyph '") + ch + "'");
        const LargeGlyph* glyph = FindLargeGlyph(ch);
        ASSERT_NE(glyph, nullptr);
        EXPECT_EQ(glyph->Code, ch);
        ASSERT_GE(glyph->Width, 1);
        ASSERT_LE(glyph->Width, 4);
        const auto width = static_cast<size_t>(glyph->Width);
        bool drawn = false;
        for (size_t r = 0; r < 5; ++r) {
            for (size_t c = 0; c < 5; ++c) {
                const uint8_t cell = glyph->Rows[r][c];
                // Cells from Width up to the fifth column must stay blank, since only the first
                // Width cells are drawn.
                if (c >= width) {
                    EXPECT_EQ(cell, Blank) << "beyond the width, row " << r + 1;
                }
                // Apart from the blank, a cell must lie in 179 to 218, the box-drawing range of
                // code page 437.
                EXPECT_TRUE(cell == Blank || (cell >= 179 && cell <= 218))
                    << "code " << int{cell} << " at row " << r + 1 << ", column " << c + 1;
                drawn = drawn || cell != Blank;
            }
        }
        // drawn becomes true at the first non-blank cell; only the space glyph may have none.
        EXPECT_EQ(drawn, ch != ' ') << "only the blank may be empty";
        EXPECT_TRUE(shapes.emplace(glyph->Width, glyph->Rows).second)
            << "drawn the same as an earlier glyph";
    }
}

TEST(LargeFont, OnlyDescendersReachRowFive) {
    for (const char ch : FontCharacters) {
        const LargeGlyph* glyph = FindLargeGlyph(ch);
        ASSERT_NE(glyph, nullptr) << ch;
        // The whole fifth row is checked, padding included, so it must be all blanks unless the
        // character is in Descenders.
        const auto& row5 = glyph->Rows[4];
        const bool blank =
            std::all_of(row5.begin(), row5.end(), [](uint8_t c) { return c == Blank; });
        const bool descender = Descenders.find(ch) != std::string_view::npos;
        EXPECT_EQ(blank, !descender) << "glyph '" << ch << "'";
    }
}

TEST(LargeFont, RendersTheTitleBanner) {
    // Each row closed by '|' so trailing blanks show.
    const std::array<std::string_view, 5> expected = {
        "    ══╗                             |", "     ╔╝ ╔═╗ ╦═╗ ╒╦╕ ╒═╗ ╖ ╓ ╔═╗     |",
        "    ╔╝  ╠═╝ ║ ║  ║  ╔═╣ ║ ║ ║ ║     |", "    ╚══ ╚═╛ ╩ ╩  ╩  ╚═╩ ╚╦╝ ╚═╝     |",
        "                                    |",
    };
    // The two leading blanks each take one column plus a separator, giving four leading columns.
    // The seven three-wide letters at four columns each add 28. The last letter's separator and
    // the two trailing blanks leave five blanks after it, so each row ends at 36 columns.
    const std::array<std::string, 5> rows = RenderLarge("  Zentavo  ");
    for (size_t r = 0; r < 5; ++r) {
        EXPECT_TRUE(SameText(rows[r] + "|", expected[r])) << "row " << r + 1;
    }
}

}  // namespace
}  // namespace zentavo
