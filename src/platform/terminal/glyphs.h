#pragma once

#include <cstdint>

namespace zentavo {

// An ASCII character that looks like a code page 437 glyph: frames as + - | =, shades and
// blocks as . : #, accented letters as their base letter. For terminals whose locale cannot
// show the real glyphs.
char AsciiLookAlike(uint8_t code);
// The character a cell shows: the code page 437 glyph in a UTF-8 locale, else its ASCII
// look-alike. Codes 0 and 255 show as blanks.
char32_t ShownGlyph(uint8_t code, bool utf8);

}  // namespace zentavo
