#pragma once

#include <cstdint>

namespace zentavo {

// Every colour the screens use, named by the part it plays. An attribute is background x 16
// + foreground; bit 7 makes the cell blink. Screens store these in their UiContext and then
// take the monochrome override (ApplyMonoOverride), which maps the record's colour fields
// onto MonoOverrideColors below; a colour printed after that step keeps its value.

// The sixteen colours, foreground numbers; the first eight serve as backgrounds too.
inline constexpr int16_t Black = 0, Blue = 1, Green = 2, Cyan = 3, Red = 4, Magenta = 5, Brown = 6,
                         Grey = 7, DarkGrey = 8, BrightBlue = 9, BrightGreen = 10, BrightCyan = 11,
                         BrightRed = 12, BrightMagenta = 13, Yellow = 14, BrightWhite = 15;
inline constexpr int16_t Blink = 128;
// As a text colour: write the characters and keep the colours already on screen.
inline constexpr int16_t KeepColors = 0;

constexpr int16_t Attr(int16_t foreground, int16_t background) {
    return static_cast<int16_t>(background * 16 + foreground);
}

// Windows: the frame, interior, notes and values at rest of every framed window and list.
inline constexpr int16_t WindowColor = Attr(BrightWhite, Blue);
// Prompts and questions inside a window.
inline constexpr int16_t PromptColor = Attr(Yellow, Blue);
// The field being edited; also the pop-up calendar and the calculator's body.
inline constexpr int16_t EditColor = Attr(Black, Green);
// Key names on the status line and the Yes/No buttons: drawn without the override.
inline constexpr int16_t KeyLabelColor = Attr(Black, Green);
// The title above a calculator window.
inline constexpr int16_t ScreenTitleColor = Attr(Grey, Black);
// The bar over the current entry of a list.
inline constexpr int16_t BarColor = Attr(Yellow, Red);
// The grey backdrop the main screen is cleared to.
inline constexpr int16_t BackdropColor = Attr(Cyan, Grey);
// The large product name of the title banner.
inline constexpr int16_t BannerColor = Attr(Red, Grey);
// Text on the grey backdrop: the version line, schedule headings, dates, the calculator tape.
inline constexpr int16_t InfoColor = Attr(Blue, Grey);
// The status line's labels and other plain notes on the backdrop.
inline constexpr int16_t StatusColor = Attr(Black, Grey);
// Quiet hints on the backdrop.
inline constexpr int16_t HintColor = Attr(DarkGrey, Grey);
// "Working ..." while a long computation runs.
inline constexpr int16_t WorkingColor = StatusColor | Blink;
// A box that reports a failure.
inline constexpr int16_t ErrorBoxColor = Attr(BrightWhite, Red);
// A name typed on a plain black background.
inline constexpr int16_t NameColor = Attr(BrightWhite, Black);

// Shadows: blue under calculator windows and notices, dark grey under lists and boxes.
inline constexpr int16_t WindowShadowColor = Attr(Blue, Black);
inline constexpr int16_t ListShadowColor = Attr(DarkGrey, Black);
inline constexpr int16_t NoShadow = 0;
// Which side a box's shadow falls on.
inline constexpr int16_t ShadowLowerRight = 0, ShadowLowerLeft = 1, ShadowUpperRight = 2,
                         ShadowUpperLeft = 3;

// Frame styles of DrawBox (see FrameCharacters).
inline constexpr int16_t FrameBlank = 0, FrameSingle = 1, FrameDouble = 2, FrameSolid = 5;

// The colour fields of the record, as one set.
struct ColorSet {
    int16_t Frame, Shadow, Text, Highlight, Mark, Field, Title;
};

// The record's defaults on a colour display and on a monochrome one.
inline constexpr ColorSet ColorDisplayColors = {
    .Frame = Attr(Red, Cyan),
    .Shadow = ListShadowColor,
    .Text = Attr(Black, Cyan),
    .Highlight = Attr(BrightWhite, Red),
    .Mark = Attr(Blue, Cyan),
    .Field = Attr(Grey, Blue),
    .Title = WindowColor,
};
inline constexpr ColorSet MonoDisplayColors = {
    .Frame = Attr(Grey, Black),
    .Shadow = ListShadowColor,
    .Text = Attr(Grey, Black),
    .Highlight = Attr(Black, Grey),
    .Mark = Attr(BrightWhite, Black),
    .Field = Attr(Grey, Black),
    .Title = Attr(BrightWhite, Black),
};
// What the monochrome override ("M" on the command line) puts in every colour field but
// the mark: bright white everywhere, the bar black on green.
inline constexpr ColorSet MonoOverrideColors = {
    .Frame = BrightWhite,
    .Shadow = BrightWhite,
    .Text = BrightWhite,
    .Highlight = Attr(Black, Green),
    .Mark = 0,  // left as it is
    .Field = BrightWhite,
    .Title = BrightWhite,
};

}  // namespace zentavo
