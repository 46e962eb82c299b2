#pragma once

#include <cstdint>

namespace zentavo {

// An ASCII character that looks like a code page 437 glyph: frames as + - | =, shades and
// blocks as . : #, accented letters as their base letter. For terminals whose locale cannot
// show the real glyphs.
char AsciiLookAlike(uint8_t code);
// The letter of the terminal's line-drawing set (the VT100 alternate character set, as in
// terminfo's acsc) that stands for a code page 437 glyph: single and double lines alike as
// single lines, shades, arrows, a few signs; 0 when the set has nothing like it.
char LineDrawingLetter(uint8_t code);
// The character a cell shows: the code page 437 glyph in a UTF-8 locale, else its ASCII
// look-alike. Codes 0 and 255 show as blanks.
char32_t ShownGlyph(uint8_t code, bool utf8);

}  // namespace zentavo
