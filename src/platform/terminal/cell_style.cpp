#include "platform/terminal/cell_style.h"

namespace zentavo {

short CursesColor(int pcColor) {
    int low = pcColor & 7;
    int swapped = ((low & 1) << 2) | (low & 2) | ((low & 4) >> 2);
    return static_cast<short>(swapped | (pcColor & 8));
}

short PairFor(short foreground, short background, int colors) {
    int perRow = colors >= 16 ? 16 : 8;
    int pair = background * perRow + foreground;
    // Pair 0 is grey (7) on black; the two swap numbers.
    if (pair == 0) {
        pair = 7;
    } else if (pair == 7) {
        pair = 0;
    }
    return static_cast<short>(pair);
}

CellStyle StyleForAttr(uint8_t attr, const ColorCaps& caps) {
    int fg = attr & 15;
    int bg = (attr >> 4) & 7;
    bool blink = (attr & 0x80) != 0;
    CellStyle style;
    if (caps.Colors <= 0) {
        // A monochrome display: bright is bold, dark text on a lighter background is
        // reverse video, blue text underlined (as on the PC's monochrome adapter).
        style.Bold = fg >= 8;
        style.Reverse = bg > (fg & 7);
        style.Underline = (fg & 7) == 1 && !style.Reverse;
        style.Foreground = -1;
        style.Background = -1;
    } else if (caps.Colors < 16) {
        // Eight colours: bright foregrounds are the dark ones made bold.
        style.Foreground = CursesColor(fg & 7);
        style.Background = CursesColor(bg);
        style.Bold = fg >= 8;
        style.Pair = PairFor(style.Foreground, style.Background, caps.Colors);
    } else {
        style.Foreground = CursesColor(fg);
        style.Background = CursesColor(bg);
        // Without blinking, a blinking cell gets the bright background (the PC's own
        // alternative to blinking), so it still stands out.
        if (blink && !caps.Blink) {
            style.Background = static_cast<short>(style.Background + 8);
        }
        style.Pair = PairFor(style.Foreground, style.Background, caps.Colors);
    }
    if (blink) {
        if (caps.Blink) {
            style.Blink = true;
        } else if (caps.Colors < 16) {
            // No bright backgrounds either: reverse video is what is left to stand out.
            style.Reverse = !style.Reverse;
        }
    }
    return style;
}

}  // namespace zentavo
