/*
 * Tests how a PC text attribute byte becomes a curses style under a given ColorCaps (colour count
 * and whether blink is shown), how code page 437 codes are drawn as Unicode or as ASCII
 * look-alikes, and which layout and size notice LayoutFor picks for a terminal size. Each test is
 * table driven or loops over the whole input range, so every attribute below 128 and every byte
 * code is covered.
 */
#include "platform/terminal/cell_style.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/terminal/glyphs.h"
#include "platform/terminal/view_layout.h"

namespace zentavo {
namespace {

// The table swaps the red and blue bits of each colour: PC 1 (blue) becomes 4, PC 9 becomes 12.
TEST(CellStyle, PcColoursMapToCursesColours) {
    // PC: 0 black 1 blue 2 green 3 cyan 4 red 5 magenta 6 brown 7 grey; curses: 0 black
    // 1 red 2 green 3 yellow 4 blue 5 magenta 6 cyan 7 white. Bright keeps bit 3.
    const short expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int pc = 0; pc < 16; ++pc) {
        EXPECT_EQ(CursesColor(pc), expected[pc]) << "PC colour " << pc;
    }
}

// Attributes 0 to 127 have the blink bit clear; with 16 colours each gets its own pair below 256,
// no bold, and grey on black keeps pair 0.
TEST(CellStyle, SixteenColoursUseDistinctPairsWithGreyOnBlackAsPairZero) {
    ColorCaps caps{16, true};
    std::set<short> pairs;
    for (int attr = 0; attr < 128; ++attr) {
        CellStyle style = StyleForAttr(static_cast<uint8_t>(attr), caps);
        EXPECT_FALSE(style.Bold);
        EXPECT_LT(style.Pair, 256);
        pairs.insert(style.Pair);
    }
    EXPECT_EQ(pairs.size(), 128u);
    EXPECT_EQ(StyleForAttr(0x07, caps).Pair, 0);
    // 0x1E: the high nibble 1 is the background, blue, curses 4; the low nibble 14 maps to 11.
    CellStyle yellowOnBlue = StyleForAttr(0x1E, caps);
    EXPECT_EQ(yellowOnBlue.Foreground, 11);  // bright brown: curses bright yellow
    EXPECT_EQ(yellowOnBlue.Background, 4);   // blue
}

// With 8 colours bit 3 turns into bold instead of a colour, so only 8 foregrounds times 8
// backgrounds remain: 64 pairs.
TEST(CellStyle, EightColoursShowBrightAsBoldAndFitSixtyFourPairs) {
    ColorCaps caps{8, true};
    std::set<short> pairs;
    for (int attr = 0; attr < 128; ++attr) {
        CellStyle style = StyleForAttr(static_cast<uint8_t>(attr), caps);
        EXPECT_EQ(style.Bold, (attr & 8) != 0);
        EXPECT_LT(style.Pair, 64);
        pairs.insert(style.Pair);
    }
    EXPECT_EQ(pairs.size(), 64u);
}

TEST(CellStyle, BlinkingCellsAlwaysStandOut) {
    struct Row {
        ColorCaps Caps;
        CellStyle Expected;
    };
    // Attribute 0x9F: blinking bright white on blue.
    const Row rows[] = {
        {{16, true}, {15, 4, PairFor(15, 4, 16), false, true, false, false}},
        {{16, false}, {15, 12, PairFor(15, 12, 16), false, false, false, false}},
        {{8, true}, {7, 4, PairFor(7, 4, 8), true, true, false, false}},
        {{8, false}, {7, 4, PairFor(7, 4, 8), true, false, true, false}},
        {{0, false}, {-1, -1, 0, true, false, true, false}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(StyleForAttr(0x9F, row.Caps), row.Expected)
            << row.Caps.Colors << " colours, blink " << row.Caps.Blink;
    }
}

// With no colours, highlight attributes must still differ from plain text through reverse, bold or
// underline, while grey on black stays wholly plain.
TEST(CellStyle, MonochromeKeepsHighlightsVisible) {
    ColorCaps mono{0, true};
    EXPECT_TRUE(StyleForAttr(0x70, mono).Reverse);   // black on grey: a selection bar
    EXPECT_TRUE(StyleForAttr(0x20, mono).Reverse);   // the monochrome highlight colour 32
    EXPECT_FALSE(StyleForAttr(0x0F, mono).Reverse);  // the monochrome text colour 15
    EXPECT_TRUE(StyleForAttr(0x0F, mono).Bold);
    EXPECT_TRUE(StyleForAttr(0x01, mono).Underline);
    EXPECT_EQ(StyleForAttr(0x07, mono), CellStyle({-1, -1, 0, false, false, false, false}));
}

TEST(Glyphs, AsciiLookAlikesKeepFramesAndShadesLegible) {
    // Single frame, double frame, shades and blocks, then a few letters and symbols.
    const std::string codes =
        "\xDA\xC4\xBF\xB3\xC0\xD9\xC9\xCD\xBB\xBA\xC8\xBC\xB0\xB1\xB2\xDB\xDC\xDF\x82\x9C\xF8\x18"
        "\x1A";
    // Without UTF-8 each shown glyph must be ASCII, below 128, so it can be appended as one char
    // and compared with the expected look-alike string.
    std::string shown;
    for (char code : codes) {
        char32_t glyph = ShownGlyph(static_cast<uint8_t>(code), false);
        ASSERT_LT(glyph, 128u);
        shown += static_cast<char>(glyph);
    }
    EXPECT_EQ(shown, "+-+|+++=+|++.:####eLo^>");
    // Every byte code must look like printable ASCII, and printable ASCII codes must map to
    // themselves.
    for (int code = 0; code < 256; ++code) {
        char ascii = AsciiLookAlike(static_cast<uint8_t>(code));
        EXPECT_TRUE(ascii >= ' ' && ascii < 127) << code;
        if (code >= ' ' && code < 127) {
            EXPECT_EQ(ascii, code);
        }
    }
}

TEST(Glyphs, Utf8ShowsTheRealGlyphsAndBlanksForZeroAnd255) {
    EXPECT_EQ(ShownGlyph(0xC9, true), U'\u2554');
    EXPECT_EQ(ShownGlyph(0x01, true), U'\u263A');
    EXPECT_EQ(ShownGlyph(0x7F, true), U'\u2302');
    // Codes 0 and 255 are blank in both modes.
    EXPECT_EQ(ShownGlyph(0, true), U' ');
    EXPECT_EQ(ShownGlyph(255, true), U' ');
    EXPECT_EQ(ShownGlyph(255, false), U' ');
}

// Terminals at least 80 x 25 are clipped to 80 x 25 with no notice; smaller ones keep their own
// size with the notice on their last row, cut to the width (20 columns at 10 x 20). Dismissing
// hides it only at 24 rows with 80 or more columns, and 0 x 0 has no notice row.
TEST(ViewLayout, SizesAndTheNotice) {
    struct Row {
        int TermRows, TermColumns;
        bool Dismissed;
        int Rows, Columns, NoticeRow;
        std::string Notice;
    };
    const Row rows[] = {
        {25, 80, false, 25, 80, -1, ""},
        {50, 200, false, 25, 80, -1, ""},
        {24, 80, false, 24, 80, 23, "Zentavo needs an 80 x 25 terminal; this one is 80 x 24."},
        {24, 80, true, 24, 80, -1, ""},
        {24, 120, true, 24, 80, -1, ""},
        {23, 80, true, 23, 80, 22, "Zentavo needs an 80 x 25 terminal; this one is 80 x 23."},
        {25, 79, true, 25, 79, 24, "Zentavo needs an 80 x 25 terminal; this one is 79 x 25."},
        {10, 20, false, 10, 20, 9, "Zentavo needs an 80 "},
        {0, 0, false, 0, 0, -1, ""},
    };
    for (const Row& row : rows) {
        ViewLayout layout = LayoutFor(row.TermRows, row.TermColumns, row.Dismissed);
        EXPECT_EQ(layout.Rows, row.Rows) << row.TermColumns << "x" << row.TermRows;
        EXPECT_EQ(layout.Columns, row.Columns) << row.TermColumns << "x" << row.TermRows;
        EXPECT_EQ(layout.NoticeRow, row.NoticeRow) << row.TermColumns << "x" << row.TermRows;
        EXPECT_EQ(layout.Notice, row.Notice) << row.TermColumns << "x" << row.TermRows;
    }
}

}  // namespace
}  // namespace zentavo
