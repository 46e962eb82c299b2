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

// Line-drawing letters and the code page 437 codes each stands for.
struct LineDrawing {
    char Letter;
    std::string_view Codes;
};
constexpr LineDrawing LineDrawings[] = {
    // Lines: single, double and the mixed corners and tees all as the one set of lines.
    {'q', "\xC4\xCD"},          // horizontal
    {'x', "\xB3\xBA"},          // vertical
    {'l', "\xDA\xC9\xD5\xD6"},  // top left
    {'k', "\xBF\xBB\xB8\xB7"},  // top right
    {'m', "\xC0\xC8\xD4\xD3"},  // bottom left
    {'j', "\xD9\xBC\xBE\xBD"},  // bottom right
    {'t', "\xC3\xCC\xC6\xC7"},  // tee to the right
    {'u', "\xB4\xB9\xB5\xB6"},  // tee to the left
    {'w', "\xC2\xCB\xD1\xD2"},  // tee downwards
    {'v', "\xC1\xCA\xCF\xD0"},  // tee upwards
    {'n', "\xC5\xCE\xD7\xD8"},  // cross
    // Shades: the light ones as the checker board, the dark one and the block as the block,
    // so a scroll bar's thumb still stands out from its track.
    {'a', "\xB0\xB1"},
    {'0', "\xB2\xDB"},
    // Arrows and triangles: up, down, right, left.
    {'-', "\x18\x1E"},
    {'.', "\x19\x1F"},
    {'+', "\x1A\x10"},
    {',', "\x1B\x11"},
    // Signs: diamond, bullets, degree, plus-minus, less and greater or equal, pi, pound.
    {'`', "\x04"},
    {'~', "\x07\xF9"},
    {'f', "\xF8"},
    {'g', "\xF1"},
    {'y', "\xF3"},
    {'z', "\xF2"},
    {'{', "\xE3"},
    {'}', "\x9C"},
};

}  // namespace

char LineDrawingLetter(uint8_t code) {
    for (const LineDrawing& entry : LineDrawings) {
        if (entry.Codes.find(static_cast<char>(code)) != std::string_view::npos) {
            return entry.Letter;
        }
    }
    return 0;
}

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
