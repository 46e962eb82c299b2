#include "tools/calendar/calendar_popup.h"

#include <array>
#include <string>

#include "platform/keys.h"
#include "platform/platform.h"
#include "tools/calendar/calendar.h"
#include "tools/calendar/day_table.h"
#include "ui/events.h"
#include "ui/save_rect.h"
#include "ui/screen_text.h"
#include "ui/window.h"

namespace zentavo {

namespace {

// Frame colour and shadow as the screen underneath left them.
constexpr Window KeyHelp = {
    .Top = 15,
    .Left = 2,
    .Bottom = 18,
    .Right = 79,
    .FrameColor = Keep,
    .TextColor = WindowColor,
    .ShadowColor = Keep,
    .ShadowSide = Keep,
};

void DrawKeyHelp(const UiContext& ctx) {
    UiContext help = ctx;
    OpenWindow(help, KeyHelp);
    PrintAtColor("PgUp = Previous Month", 16, 4, help.TextColor);
    PrintAtColor("Ctrl-PgUp = Previous Year", 16, 53, help.TextColor);
    PrintAtColor("PgDn = Next Month", 17, 4, help.TextColor);
    PrintAtColor("Ctrl-PgDn = Next Year", 17, 53, help.TextColor);
}

}  // namespace

void CalendarPopup(UiContext& ctx, int dateFlag) {
    SaveScreen();
    const UiContext caller = ctx;
    ApplyMonoOverride(ctx);
    if (dateFlag == 0) {
        const CalendarDate today = Sys().Today();
        ctx.BaseYear = static_cast<int16_t>(today.Year);
        ctx.Year = static_cast<int16_t>(today.Year);
        ctx.Month = static_cast<int16_t>(today.Month);
        ctx.Day = static_cast<int16_t>(today.Day);
        DrawKeyHelp(ctx);
    }

    // Fresh for every opening, so marks do not outlive the pop-up.
    const DayTable noteNumbers(1);
    DayTable marks(1);
    const std::array<std::string, 2> exitKeys = {KeyString(ScanEsc, CharEsc),
                                                 KeyString(ScanEnter, CharEnter)};

    ctx.NoSaveUnder = 0;
    ctx.Row = 9;
    ctx.Column = 27;
    ctx.FrameColor = EditColor;
    ctx.TextColor = EditColor;
    ctx.ShadowSide = ShadowLowerLeft;
    // A left click outside the window closes the pop-up.
    ctx.ClickOutsideExits = 1;
    ApplyMonoOverride(ctx);
    ShowCalendar(ctx, exitKeys, {}, noteNumbers, marks);
    // The closing click ends here; the screen underneath must not see it still held.
    WaitButtonsUp();

    ctx.KeyCode = 0;
    ctx.Row = caller.Row;
    ctx.Column = caller.Column;
    ctx.FrameColor = caller.FrameColor;
    ctx.TextColor = caller.TextColor;
    ctx.ShadowSide = caller.ShadowSide;
    ctx.NoSaveUnder = caller.NoSaveUnder;
    ctx.ClickOutsideExits = caller.ClickOutsideExits;
    RestoreScreen();
}

}  // namespace zentavo
