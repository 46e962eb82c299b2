#pragma once

#include <cstdint>
#include <string>

#include "platform/cell_screen.h"
#include "ui/palette.h"

namespace zentavo {

// The one parameter record every screen routine takes: the caller stores position,
// rectangle, colours and options in it, calls, and reads results (the chosen entry, the
// last key, the current field, a date) back from it. Rows and columns are 1-based.
struct UiContext {
    // The last keyboard or mouse event.
    int16_t ShiftState = 0;
    int16_t KeyCode = 0;  // scan code; mouse column while a button is down
    int16_t KeyChar = 0;  // character code (0 for extended keys); mouse row with a button
    int16_t LeftButton = 0;
    int16_t RightButton = 0;
    // A mouse wheel notch read by the last event: -1 up, 1 down, 0 none. Only screens that
    // scroll read it; to every other screen the event is one where nothing happened.
    int16_t Wheel = 0;
    int16_t RightClickChar = 27;  // Esc, character
    int16_t RightClickCode = 1;   // and scan code

    // Text cursor shapes in scan lines: overwrite (underline) and insert (lower half).
    int16_t CursorTop = 6;
    int16_t CursorBottom = 7;
    int16_t InsertCursorTop = 4;
    int16_t InsertCursorBottom = 7;

    int16_t VideoSegment = 0;  // 1 = colour text screen, 2 = monochrome text screen
    int16_t ScreenRows = 25;
    int16_t ScreenColumns = 80;
    int16_t VideoMode = 3;
    int16_t MousePresent = 0;  // number of buttons, 0 = no mouse
    int16_t NoSaveUnder = 0;

    // Position and rectangle.
    int16_t Row = 1;
    int16_t Column = 1;
    int16_t LastRow = 25;
    int16_t LastColumn = 80;

    // Frame and colours.
    int16_t FrameStyle = FrameSingle;
    int16_t FrameColor = ColorDisplayColors.Frame;
    int16_t ShadowColor = ColorDisplayColors.Shadow;
    int16_t ShadowSide = ShadowLowerRight;
    int16_t TextColor = ColorDisplayColors.Text;
    int16_t HighlightColor = ColorDisplayColors.Highlight;
    int16_t MarkColor = ColorDisplayColors.Mark;
    int16_t FieldColor = ColorDisplayColors.Field;
    int16_t TitleColor = ColorDisplayColors.Title;

    // Options of the lists, the editor, the calendar and the forms.
    int16_t WrapSetting = 0;
    int16_t LastHotSpot = 0;
    int16_t TabSize = 8;
    int16_t WrapAround = 0;
    int16_t Selection = 1;
    int16_t CalendarLimit = 0;
    int16_t Month = 1;
    int16_t Day = 1;
    int16_t Year = 2000;
    int16_t BaseYear = 2000;
    int16_t SaveSegment = 0;  // handle of a saved screen rectangle, 0 = none
    int16_t SaveOffset = 0;
    int16_t FillChar = 176;
    int16_t ErrorSound = 11;
    int16_t Option = 0;
    int16_t Relocate = 0;
    int16_t RelocateRow = 0;
    int16_t CurrentField = 0;
    int16_t ShadowWidth = 2;
    int16_t ShadowHeight = 1;
    int16_t SnowCheck = 0;
    int16_t ScrollDirection = 0;
    int16_t ClickOutsideExits = 0;
    int16_t InsertMode = 0;
    int32_t ListSignature = 17000;
    int16_t CursorPos = 1;
    int16_t MaxLength = 0;
};

// Values of ExitGuard: armed while the main menu list runs, shown once the confirmation has
// been answered No, 1 in the other lists, off elsewhere.
inline constexpr int16_t ExitGuardOff = 0, ExitGuardList = 1, ExitGuardArmed = 7,
                         ExitGuardShown = -7;

// State the toolkit shares across all screens for the whole run (part of the Session).
struct UiShared {
    int16_t ExitGuard = ExitGuardOff;
    bool MonoOverride = false;
    // Printer port 1-4 of every print-out, chosen on the command line.
    int16_t PrinterPort = 1;
    // The one whole-screen save area of the pop-ups and the exit confirmation.
    CellScreen::Cells ScreenBuffer{};
    bool MouseShown = false;
    // True when the last event read was not a key: the next read may wait for input.
    bool LastReadIdle = false;
    // Looks at every event while ExitGuard is ExitGuardArmed; installed by the shell.
    void (*ConfirmExit)(UiContext& ctx, std::string& keyString) = nullptr;
};

// The installed session's part (ui/session.h).
UiShared& Ui();

// Detects the display and the mouse and fills the defaults (colour or monochrome).
// False when the display cannot be used.
bool InitUiContext(UiContext& ctx);
void ApplyMonoColors(UiContext& ctx);
// ApplyMonoColors when the monochrome override is on: the step every screen takes after
// setting its colours.
void ApplyMonoOverride(UiContext& ctx);
// TextColor := color, then the monochrome override: how a screen picks the colour of the
// texts it prints next.
void SetTextColor(UiContext& ctx, int16_t color);

}  // namespace zentavo
