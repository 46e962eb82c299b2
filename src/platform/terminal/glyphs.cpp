#include "platform/terminal/glyphs.h"

#include <string_view>

#include "platform/cp437.h"

namespace zentavo {

namespace {

// Look-alikes, 16 codes a line, for the codes that are not plain ASCII.
constexpr std::string_view Controls =
    " oo****o*ooMFdd*"   //   0-15: faces, card suits, bullets, circles, signs, notes, sun
    "><|!PS_|^v><L-^v";  //  16-31: pointers, arrows, pilcrow, section, bar, angle, triangles
constexpr std::string_view HighHalf =
    "CueaaaaceeeiiiAA"   // 128-143: accented letters
    "EaAooouuyOUcLYPf"   // 144-159: accented letters, cent, pound, yen, peseta, florin
    "aiounNao?--24!<>"   // 160-175: accented letters, ordinals, signs, halves, quotes
    ".:#|++++++|+++++"   // 176-191: shades, box drawing
    "++++-++++++++=++"   // 192-207: box drawing (double horizontal as =)
    "+++++++++++#####"   // 208-223: box drawing, full and half blocks
    "aBGpSsutFOOd8oen"   // 224-239: Greek letters, infinity, intersection
    "=+><()/~o..vn2# ";  // 240-255: maths signs, degree, dots, root, square, blank

}  // namespace

char AsciiLookAlike(uint8_t code) {
    if (code < 32) {
        return Controls[code];
    }
    if (code == 127) {
        return '^';  // the house glyph
    }
    if (code >= 128) {
        return HighHalf[code - 128u];
    }
    return static_cast<char>(code);
}

char32_t ShownGlyph(uint8_t code, bool utf8) {
    if (code == 0 || code == 255) {
        return U' ';
    }
    return utf8 ? Cp437ToUnicode(code) : static_cast<char32_t>(AsciiLookAlike(code));
}

}  // namespace zentavo
