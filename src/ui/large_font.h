#pragma once

#include <array>
#include <cstdint>

namespace zentavo {

// One letter of the large-letter font: 5 rows of code page 437 codes over Width columns
// (1-4). Cells beyond Width hold blanks. Row 5 is blank except for descenders.
struct LargeGlyph {
    char Code;
    int Width;
    std::array<std::array<uint8_t, 5>, 5> Rows;
};

// The glyph that shows `code` in the large-letter font, or nullptr when the font has none.
const LargeGlyph* FindLargeGlyph(char code);

}  // namespace zentavo
