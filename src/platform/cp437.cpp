#include "platform/cp437.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zentavo {

namespace {

// The glyph each code page 437 code shows on a PC screen. Codes 0 and 255 show as blanks.
constexpr std::array<char32_t, 256> Glyphs = {
    0x0020,  //   0 shown as a blank
    0x263A,  //   1 white smiling face
    0x263B,  //   2 black smiling face
    0x2665,  //   3 black heart suit
    0x2666,  //   4 black diamond suit
    0x2663,  //   5 black club suit
    0x2660,  //   6 black spade suit
    0x2022,  //   7 bullet
    0x25D8,  //   8 inverse bullet
    0x25CB,  //   9 white circle
    0x25D9,  //  10 inverse white circle
    0x2642,  //  11 male sign
    0x2640,  //  12 female sign
    0x266A,  //  13 eighth note
    0x266B,  //  14 beamed eighth notes
    0x263C,  //  15 white sun with rays
    0x25BA,  //  16 black right-pointing pointer
    0x25C4,  //  17 black left-pointing pointer
    0x2195,  //  18 up down arrow
    0x203C,  //  19 double exclamation mark
    0x00B6,  //  20 pilcrow sign
    0x00A7,  //  21 section sign
    0x25AC,  //  22 black rectangle
    0x21A8,  //  23 up down arrow with base
    0x2191,  //  24 upwards arrow
    0x2193,  //  25 downwards arrow
    0x2192,  //  26 rightwards arrow
    0x2190,  //  27 leftwards arrow
    0x221F,  //  28 right angle
    0x2194,  //  29 left right arrow
    0x25B2,  //  30 black up-pointing triangle
    0x25BC,  //  31 black down-pointing triangle
    0x0020,  //  32 space
    0x0021,  //  33 exclamation mark
    0x0022,  //  34 quotation mark
    0x0023,  //  35 number sign
    0x0024,  //  36 dollar sign
    0x0025,  //  37 percent sign
    0x0026,  //  38 ampersand
    0x0027,  //  39 apostrophe
    0x0028,  //  40 left parenthesis
    0x0029,  //  41 right parenthesis
    0x002A,  //  42 asterisk
    0x002B,  //  43 plus sign
    0x002C,  //  44 comma
    0x002D,  //  45 hyphen-minus
    0x002E,  //  46 full stop
    0x002F,  //  47 solidus
    0x0030,  //  48 digit zero
    0x0031,  //  49 digit one
    0x0032,  //  50 digit two
    0x0033,  //  51 digit three
    0x0034,  //  52 digit four
    0x0035,  //  53 digit five
    0x0036,  //  54 digit six
    0x0037,  //  55 digit seven
    0x0038,  //  56 digit eight
    0x0039,  //  57 digit nine
    0x003A,  //  58 colon
    0x003B,  //  59 semicolon
    0x003C,  //  60 less-than sign
    0x003D,  //  61 equals sign
    0x003E,  //  62 greater-than sign
    0x003F,  //  63 question mark
    0x0040,  //  64 commercial at
    0x0041,  //  65 latin capital letter a
    0x0042,  //  66 latin capital letter b
    0x0043,  //  67 latin capital letter c
    0x0044,  //  68 latin capital letter d
    0x0045,  //  69 latin capital letter e
    0x0046,  //  70 latin capital letter f
    0x0047,  //  71 latin capital letter g
    0x0048,  //  72 latin capital letter h
    0x0049,  //  73 latin capital letter i
    0x004A,  //  74 latin capital letter j
    0x004B,  //  75 latin capital letter k
    0x004C,  //  76 latin capital letter l
    0x004D,  //  77 latin capital letter m
    0x004E,  //  78 latin capital letter n
    0x004F,  //  79 latin capital letter o
    0x0050,  //  80 latin capital letter p
    0x0051,  //  81 latin capital letter q
    0x0052,  //  82 latin capital letter r
    0x0053,  //  83 latin capital letter s
    0x0054,  //  84 latin capital letter t
    0x0055,  //  85 latin capital letter u
    0x0056,  //  86 latin capital letter v
    0x0057,  //  87 latin capital letter w
    0x0058,  //  88 latin capital letter x
    0x0059,  //  89 latin capital letter y
    0x005A,  //  90 latin capital letter z
    0x005B,  //  91 left square bracket
    0x005C,  //  92 reverse solidus
    0x005D,  //  93 right square bracket
    0x005E,  //  94 circumflex accent
    0x005F,  //  95 low line
    0x0060,  //  96 grave accent
    0x0061,  //  97 latin small letter a
    0x0062,  //  98 latin small letter b
    0x0063,  //  99 latin small letter c
    0x0064,  // 100 latin small letter d
    0x0065,  // 101 latin small letter e
    0x0066,  // 102 latin small letter f
    0x0067,  // 103 latin small letter g
    0x0068,  // 104 latin small letter h
    0x0069,  // 105 latin small letter i
    0x006A,  // 106 latin small letter j
    0x006B,  // 107 latin small letter k
    0x006C,  // 108 latin small letter l
    0x006D,  // 109 latin small letter m
    0x006E,  // 110 latin small letter n
    0x006F,  // 111 latin small letter o
    0x0070,  // 112 latin small letter p
    0x0071,  // 113 latin small letter q
    0x0072,  // 114 latin small letter r
    0x0073,  // 115 latin small letter s
    0x0074,  // 116 latin small letter t
    0x0075,  // 117 latin small letter u
    0x0076,  // 118 latin small letter v
    0x0077,  // 119 latin small letter w
    0x0078,  // 120 latin small letter x
    0x0079,  // 121 latin small letter y
    0x007A,  // 122 latin small letter z
    0x007B,  // 123 left curly bracket
    0x007C,  // 124 vertical line
    0x007D,  // 125 right curly bracket
    0x007E,  // 126 tilde
    0x2302,  // 127 house
    0x00C7,  // 128 latin capital letter c with cedilla
    0x00FC,  // 129 latin small letter u with diaeresis
    0x00E9,  // 130 latin small letter e with acute
    0x00E2,  // 131 latin small letter a with circumflex
    0x00E4,  // 132 latin small letter a with diaeresis
    0x00E0,  // 133 latin small letter a with grave
    0x00E5,  // 134 latin small letter a with ring above
    0x00E7,  // 135 latin small letter c with cedilla
    0x00EA,  // 136 latin small letter e with circumflex
    0x00EB,  // 137 latin small letter e with diaeresis
    0x00E8,  // 138 latin small letter e with grave
    0x00EF,  // 139 latin small letter i with diaeresis
    0x00EE,  // 140 latin small letter i with circumflex
    0x00EC,  // 141 latin small letter i with grave
    0x00C4,  // 142 latin capital letter a with diaeresis
    0x00C5,  // 143 latin capital letter a with ring above
    0x00C9,  // 144 latin capital letter e with acute
    0x00E6,  // 145 latin small letter ae
    0x00C6,  // 146 latin capital letter ae
    0x00F4,  // 147 latin small letter o with circumflex
    0x00F6,  // 148 latin small letter o with diaeresis
    0x00F2,  // 149 latin small letter o with grave
    0x00FB,  // 150 latin small letter u with circumflex
    0x00F9,  // 151 latin small letter u with grave
    0x00FF,  // 152 latin small letter y with diaeresis
    0x00D6,  // 153 latin capital letter o with diaeresis
    0x00DC,  // 154 latin capital letter u with diaeresis
    0x00A2,  // 155 cent sign
    0x00A3,  // 156 pound sign
    0x00A5,  // 157 yen sign
    0x20A7,  // 158 peseta sign
    0x0192,  // 159 latin small letter f with hook
    0x00E1,  // 160 latin small letter a with acute
    0x00ED,  // 161 latin small letter i with acute
    0x00F3,  // 162 latin small letter o with acute
    0x00FA,  // 163 latin small letter u with acute
    0x00F1,  // 164 latin small letter n with tilde
    0x00D1,  // 165 latin capital letter n with tilde
    0x00AA,  // 166 feminine ordinal indicator
    0x00BA,  // 167 masculine ordinal indicator
    0x00BF,  // 168 inverted question mark
    0x2310,  // 169 reversed not sign
    0x00AC,  // 170 not sign
    0x00BD,  // 171 vulgar fraction one half
    0x00BC,  // 172 vulgar fraction one quarter
    0x00A1,  // 173 inverted exclamation mark
    0x00AB,  // 174 left-pointing double angle quotation mark
    0x00BB,  // 175 right-pointing double angle quotation mark
    0x2591,  // 176 light shade
    0x2592,  // 177 medium shade
    0x2593,  // 178 dark shade
    0x2502,  // 179 box drawings light vertical
    0x2524,  // 180 box drawings light vertical and left
    0x2561,  // 181 box drawings vertical single and left double
    0x2562,  // 182 box drawings vertical double and left single
    0x2556,  // 183 box drawings down double and left single
    0x2555,  // 184 box drawings down single and left double
    0x2563,  // 185 box drawings double vertical and left
    0x2551,  // 186 box drawings double vertical
    0x2557,  // 187 box drawings double down and left
    0x255D,  // 188 box drawings double up and left
    0x255C,  // 189 box drawings up double and left single
    0x255B,  // 190 box drawings up single and left double
    0x2510,  // 191 box drawings light down and left
    0x2514,  // 192 box drawings light up and right
    0x2534,  // 193 box drawings light up and horizontal
    0x252C,  // 194 box drawings light down and horizontal
    0x251C,  // 195 box drawings light vertical and right
    0x2500,  // 196 box drawings light horizontal
    0x253C,  // 197 box drawings light vertical and horizontal
    0x255E,  // 198 box drawings vertical single and right double
    0x255F,  // 199 box drawings vertical double and right single
    0x255A,  // 200 box drawings double up and right
    0x2554,  // 201 box drawings double down and right
    0x2569,  // 202 box drawings double up and horizontal
    0x2566,  // 203 box drawings double down and horizontal
    0x2560,  // 204 box drawings double vertical and right
    0x2550,  // 205 box drawings double horizontal
    0x256C,  // 206 box drawings double vertical and horizontal
    0x2567,  // 207 box drawings up single and horizontal double
    0x2568,  // 208 box drawings up double and horizontal single
    0x2564,  // 209 box drawings down single and horizontal double
    0x2565,  // 210 box drawings down double and horizontal single
    0x2559,  // 211 box drawings up double and right single
    0x2558,  // 212 box drawings up single and right double
    0x2552,  // 213 box drawings down single and right double
    0x2553,  // 214 box drawings down double and right single
    0x256B,  // 215 box drawings vertical double and horizontal single
    0x256A,  // 216 box drawings vertical single and horizontal double
    0x2518,  // 217 box drawings light up and left
    0x250C,  // 218 box drawings light down and right
    0x2588,  // 219 full block
    0x2584,  // 220 lower half block
    0x258C,  // 221 left half block
    0x2590,  // 222 right half block
    0x2580,  // 223 upper half block
    0x03B1,  // 224 greek small letter alpha
    0x00DF,  // 225 latin small letter sharp s
    0x0393,  // 226 greek capital letter gamma
    0x03C0,  // 227 greek small letter pi
    0x03A3,  // 228 greek capital letter sigma
    0x03C3,  // 229 greek small letter sigma
    0x00B5,  // 230 micro sign
    0x03C4,  // 231 greek small letter tau
    0x03A6,  // 232 greek capital letter phi
    0x0398,  // 233 greek capital letter theta
    0x03A9,  // 234 greek capital letter omega
    0x03B4,  // 235 greek small letter delta
    0x221E,  // 236 infinity
    0x03C6,  // 237 greek small letter phi
    0x03B5,  // 238 greek small letter epsilon
    0x2229,  // 239 intersection
    0x2261,  // 240 identical to
    0x00B1,  // 241 plus-minus sign
    0x2265,  // 242 greater-than or equal to
    0x2264,  // 243 less-than or equal to
    0x2320,  // 244 top half integral
    0x2321,  // 245 bottom half integral
    0x00F7,  // 246 division sign
    0x2248,  // 247 almost equal to
    0x00B0,  // 248 degree sign
    0x2219,  // 249 bullet operator
    0x00B7,  // 250 middle dot
    0x221A,  // 251 square root
    0x207F,  // 252 superscript latin small letter n
    0x00B2,  // 253 superscript two
    0x25A0,  // 254 black square
    0x0020,  // 255 non-breaking space, shown as a blank
};

// Unicode back to code page 437, sorted for binary search. Built once, on first use.
const std::array<std::pair<char32_t, uint8_t>, 256>& ReverseTable() {
    static const auto table = [] {
        std::array<std::pair<char32_t, uint8_t>, 256> t{};
        for (size_t i = 0; i < 256; ++i) {
            t[i] = {Glyphs[i], static_cast<uint8_t>(i)};
        }
        // Code 0 and 255 also map to the blank; the real blank (32) must win for U+0020.
        t[0].first = 0;
        t[255].first = 0xA0;
        std::sort(t.begin(), t.end());
        return t;
    }();
    return table;
}

}  // namespace

char32_t Cp437ToUnicode(uint8_t code) {
    return Glyphs[code];
}

int UnicodeToCp437(char32_t ch) {
    const auto& table = ReverseTable();
    auto it = std::lower_bound(table.begin(), table.end(), std::pair<char32_t, uint8_t>{ch, 0});
    if (it == table.end() || it->first != ch) {
        return -1;
    }
    return it->second;
}

void AppendUtf8(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else if (ch < 0x10000) {
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (ch >> 18));
        out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

std::string Cp437ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        AppendUtf8(out, Cp437ToUnicode(static_cast<uint8_t>(c)));
    }
    return out;
}

}  // namespace zentavo
