#pragma once

#include <cstdint>

namespace zentavo {

// What the terminal can show: 16 or more colours, 8, or none (a monochrome display); and
// whether it can blink.
struct ColorCaps {
    int Colors = 16;
    bool Blink = true;
};

// How one PC attribute is shown: curses colour numbers, the colour pair that holds them,
// and the video attributes.
struct CellStyle {
    short Foreground = 7;
    short Background = 0;
    short Pair = 0;
    bool Bold = false;
    bool Blink = false;
    bool Reverse = false;
    bool Underline = false;
    bool operator==(const CellStyle&) const = default;
};

// The curses colour of a PC colour (0-15): the PC counts blue, green, red in bits 0-2, curses
// red, green, blue, so bits 0 and 2 swap; brown (6) becomes curses yellow; bit 3 is kept.
short CursesColor(int pcColor);
// The colour pair for a pair of curses colours. Pair 0 cannot be changed; it is made grey on
// black at start-up, so grey on black uses it and black on black takes grey's number.
short PairFor(short foreground, short background, int colors);
// The style for an attribute (background * 16 + foreground, bit 7 blink) on a terminal.
CellStyle StyleForAttr(uint8_t attr, const ColorCaps& caps);

}  // namespace zentavo
