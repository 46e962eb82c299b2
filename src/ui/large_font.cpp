#include "ui/large_font.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/cp437.h"

namespace zentavo {

namespace {

// The large-letter font, kept as sheets so that a shape can be checked by eye: each strip
// names its characters, then gives five rows with the glyphs side by side, every glyph closed
// by '|'. A glyph is as wide as its piece of the rows. Capitals and digits stand on rows 1-4,
// small letters on rows 2-4 with ascenders in row 1; only g, j, p, q, comma and semicolon
// reach into row 5. The sheets become code page 437 codes once, on first use.
struct GlyphStrip {
    std::string_view Codes;
    std::array<std::u32string_view, 5> Rows;
};

constexpr char32_t Separator = U'|';
constexpr uint8_t Blank = 32;
constexpr int MaxWidth = 4;

// clang-format off
constexpr GlyphStrip Strips[] = {
    {" !\"#$%'()",
     {U" |╦|║ ║|║ ║|   |═ ╔|║|╔|╗|",
      U" |║|   |╬═╬|╔╬═| ╔╝| |║|║|",
      U" |║|   |╬═╬|╚╬╗|╔╝ | |║|║|",
      U" |═|   |║ ║|═╬╝|╝ ═| |╚|╝|",
      U" | |   |   |   |   | | | |"}},
    {"*+,-./",
     {U"   |   | |   | |  ╔|",
      U"╚╬╝| ║ | |   | | ╔╝|",
      U"╔╬╗|═╬═| |═══| |╔╝ |",
      U"   | ║ |╦|   |═|╝  |",
      U"   |   |╝|   | |   |"}},
    {"0123456789",
     {U"╔═╗|═╗ |══╗|══╗|╦ ╦|╦══|╔══|══╗|╔═╗|╔═╗|",
      U"║ ║| ║ |  ║| ═╣|║ ║|╚═╗|╠═╗|  ║|╠═╣|╚═╣|",
      U"║ ║| ║ |╔═╝|  ║|╚═╣|  ║|║ ║|  ║|║ ║|  ║|",
      U"╚═╝|═╩═|╚══|══╝|  ╩|══╝|╚═╝|  ╩|╚═╝|══╝|",
      U"   |   |   |   |   |   |   |   |   |   |"}},
    {":;<=>?@",
     {U" | | ╔╝|   |╚╗ |══╗|╔══╗|",
      U"═|═|╔╝ |═══| ╚╗|  ║|║╔╗║|",
      U" | |╚╗ |═══| ╔╝| ╔╝|║╚╩╝|",
      U"═|╦| ╚╗|   |╔╝ | ═ |╚══ |",
      U" |╝|   |   |   |   |    |"}},
    {"ABCDEFGHI",
     {U"╔═╗|╦═╗ |╔══|╦═╗|╔══|╔══|╔══|╦ ╦|═╦═|",
      U"╠═╣|╠═╩╗|║  |║ ║|╠═ |╠═ |║  |╠═╣| ║ |",
      U"║ ║|║  ║|║  |║ ║|║  |║  |║═╗|║ ║| ║ |",
      U"╩ ╩|╩══╝|╚══|╩═╝|╚══|╩  |╚═╝|╩ ╩|═╩═|",
      U"   |    |   |   |   |   |   |   |   |"}},
    {"JKLMNOPQR",
     {U"  ╦|╦ ╦|╦  |╔╗╔╗|╔╗ ╦|╔══╗|╦═╗|╔══╗|╦═╗|",
      U"  ║|║╔╝|║  |║╚╝║|║╚╗║|║  ║|╠═╝|║  ║|╠╦╝|",
      U"╦ ║|╠╩╗|║  |║  ║|║ ╚╣|║  ║|║  |║ ╚╬|║╚╗|",
      U"╚═╝|╩ ╩|╚══|╩  ╩|╩  ╩|╚══╝|╩  |╚══╝|╩ ╩|",
      U"   |   |   |    |    |    |   |    |   |"}},
    {"STUVWXYZ",
     {U"╔══|═╦═|╦ ╦|╖ ╓|╖ ╓|╗ ╔|╦ ╦|══╗|",
      U"╚═╗| ║ |║ ║|║ ║|║ ║|╚╦╝|╚╦╝| ╔╝|",
      U"  ║| ║ |║ ║|║ ║|║║║|╔╩╗| ║ |╔╝ |",
      U"══╝| ╩ |╚═╝|╚╦╝|╚╩╝|╝ ╚| ╩ |╚══|",
      U"   |   |   |   |   |   |   |   |"}},
    {"abcdefghi",
     {U"   |╦  |   |  ╦|   | ╔═|   |╦  |═|",
      U"╒═╗|╠═╗|╔═╕|╔═╣|╔═╗|═╬═|╔═╗|╠═╗|╦|",
      U"╔═╣|║ ║|║  |║ ║|╠═╝| ║ |║ ║|║ ║|║|",
      U"╚═╩|╩═╝|╚═╛|╚═╩|╚═╛| ╩ |╚═╣|╩ ╩|╩|",
      U"   |   |   |   |   |   |══╝|   | |"}},
    {"jklmnopqr",
     {U" ═|╦  |╦|   |   |   |   |   |   |",
      U" ╦|║╔═|║|╦╦╗|╦═╗|╔═╗|╦═╗|╔═╦|╦═╕|",
      U" ║|╠╩╗|║|║║║|║ ║|║ ║|║ ║|║ ║|║  |",
      U" ║|╩ ╩|╩|╩╩╩|╩ ╩|╚═╝|╠═╝|╚═╣|╩  |",
      U"═╝|   | |   |   |   |╩  |  ╩|   |"}},
    {"stuvwxyz",
     {U"   |   |   |   |   |   |   |   |",
      U"╔═╕|╒╦╕|╦ ╦|╖ ╓|╖ ╓|╚╦╝|╦ ╦|══╗|",
      U"╚═╗| ║ |║ ║|║ ║|║║║|╔╩╗|╚═╣|╔═╝|",
      U"╘═╝| ╩ |╚═╩|╚╦╝|╚╩╝|╝ ╚|══╝|╚══|",
      U"   |   |   |   |   |   |   |   |"}},
};
// clang-format on

// Cuts the next piece of each row and converts it. A piece that is missing, differs in width
// from row 1's or holds a character code page 437 lacks leaves a glyph of width 0, which no
// caller accepts and the font's tests reject.
LargeGlyph CutGlyph(char code, const GlyphStrip& strip, std::array<size_t, 5>& pos) {
    LargeGlyph glyph{code, 0, {}};
    for (auto& row : glyph.Rows) {
        row.fill(Blank);
    }
    bool valid = true;
    size_t width = 0;
    for (size_t r = 0; r < 5; ++r) {
        const std::u32string_view text = strip.Rows[r];
        const size_t end = text.find(Separator, pos[r]);
        if (end == std::u32string_view::npos) {
            valid = false;
            continue;
        }
        const std::u32string_view piece = text.substr(pos[r], end - pos[r]);
        pos[r] = end + 1;
        if (r == 0) {
            width = piece.size();
        }
        if (piece.size() != width || width < 1 || width > MaxWidth) {
            valid = false;
            continue;
        }
        for (size_t c = 0; c < width; ++c) {
            const int cell = UnicodeToCp437(piece[c]);
            valid = valid && cell >= 0;
            glyph.Rows[r][c] = cell >= 0 ? static_cast<uint8_t>(cell) : Blank;
        }
    }
    glyph.Width = valid ? static_cast<int>(width) : 0;
    return glyph;
}

std::vector<LargeGlyph> BuildFont() {
    std::vector<LargeGlyph> font;
    for (const GlyphStrip& strip : Strips) {
        std::array<size_t, 5> pos{};
        for (const char code : strip.Codes) {
            font.push_back(CutGlyph(code, strip, pos));
        }
        for (size_t r = 0; r < 5; ++r) {
            assert(pos[r] == strip.Rows[r].size() && "a strip row has pieces left over");
        }
    }
    return font;
}

const std::vector<LargeGlyph>& Font() {
    static const std::vector<LargeGlyph> font = BuildFont();
    return font;
}

}  // namespace

const LargeGlyph* FindLargeGlyph(char code) {
    const std::vector<LargeGlyph>& font = Font();
    const auto it = std::find_if(font.begin(), font.end(),
                                 [code](const LargeGlyph& glyph) { return glyph.Code == code; });
    return it == font.end() ? nullptr : &*it;
}

}  // namespace zentavo
