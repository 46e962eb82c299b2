#include "calculators/date_calculators.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>

#include "format/dates.h"
#include "format/numeric_value.h"
#include "platform/keys.h"
#include "ui/event_view.h"
#include "ui/events.h"
#include "ui/form_input.h"
#include "ui/form_screen.h"
#include "ui/popups.h"
#include "ui/screen_text.h"
#include "ui/sound.h"
#include "ui/window.h"

namespace zentavo {

namespace {

constexpr int16_t LabelColor = StatusColor;
constexpr int16_t DateColor = InfoColor;
constexpr int OffsetLimit = 32000;

// Today's date on the calendar with its key help; the picked date, or none after Esc.
std::optional<DateParts> PickDate(UiContext& ctx) {
    OpenCalendar(ctx, 0);
    if (EventView(ctx).IsChar(CharEsc)) {
        return std::nullopt;
    }
    return DateParts{ctx.Month, ctx.Day, ctx.Year};
}

std::string DateText(const DateParts& date) {
    return PickedDateText(date.Month, date.Day, date.Year);
}

// The box that asks for the offset, drawn afresh for every round.
void DrawOffsetBox(UiContext& ctx) {
    OpenWindow(ctx, Window{
                        .Top = 13,
                        .Left = 40,
                        .Bottom = 16,
                        .Right = 68,
                        .FrameColor = WindowColor,
                        .TextColor = PromptColor,
                        .ShadowColor = WindowShadowColor,
                        .ShadowSide = ShadowUpperRight,
                    });
    // Printed where it is without moving the record's position, which the form reads.
    PrintAtColor("Days to Add or Subtract", 14, 43, ctx.TextColor);
    SetFormColors(ctx);
}

// The typed offset, or none when the screen is to end (Esc, or beyond the limit). F1 and
// F3 open their tools and come back to the field with its text kept.
std::optional<double> ReadOffset(UiContext& ctx) {
    const std::array<std::string, 4> exitKeys = {KeyString(ScanEsc, CharEsc), KeyString(ScanF1, 0),
                                                 std::string(), KeyString(ScanF3, 0)};
    std::array<FormField, 1> fields{};
    fields[0].Row = 15;
    fields[0].Column = 53;
    fields[0].Mask = "######";
    fields[0].Mode = ReturnAfterEdit;
    ctx.CurrentField = 1;
    for (;;) {
        ctx.CursorPos = 1;
        ctx.KeyCode = 0;
        FormInput(ctx, fields, exitKeys);
        const double offset = NumericValue(fields[0].Value);
        const EventView event(ctx);
        if (offset > OffsetLimit || offset < -OffsetLimit || event.IsChar(CharEsc)) {
            return std::nullopt;
        }
        if (!event.IsChar(CharExtended)) {
            return offset;
        }
        if (ctx.KeyCode == ScanF1) {
            OpenCalculator(ctx);
        } else if (ctx.KeyCode == ScanF3) {
            OpenNotepad(ctx);
        } else {
            return offset;
        }
        ctx.CurrentField = 1;
    }
}

}  // namespace

std::string PickedDateText(int month, int day, int year) {
    char text[40];
    std::snprintf(text, sizeof text, "%d-%d-%d", month, day, year);
    return text;
}

void DateCalculations(UiContext& ctx) {
    PrintAtColor("Start Date", 11, 5, LabelColor);
    const std::optional<DateParts> start = PickDate(ctx);
    if (!start.has_value()) {
        return;
    }
    PrintAtColor("Start Date", 11, 5, LabelColor);
    PrintAtColor(DateText(*start), 12, 5, DateColor);
    for (;;) {
        DrawOffsetBox(ctx);
        const std::optional<double> typed = ReadOffset(ctx);
        if (!typed.has_value()) {
            return;
        }
        const auto offset = static_cast<int>(std::nearbyint(*typed));
        if (offset == 0) {
            return;
        }
        // Counted on the picked date itself, not on its text, so a year below 100 is not
        // taken for a two-digit year.
        const std::optional<DateParts> result = FromDayNumber(ToDayNumber(*start) + offset);
        if (!result.has_value()) {
            // Before 1 March of year 0 (or past year 9999) there is no date to show.
            PlaySound(ErrorSoundNumber);
            continue;
        }
        ctx.Month = static_cast<int16_t>(result->Month);
        ctx.Day = static_cast<int16_t>(result->Day);
        ctx.Year = static_cast<int16_t>(result->Year);
        ctx.BaseYear = ctx.Year;
        OpenCalendar(ctx, 1);
    }
}

void DaysBetweenDates(UiContext& ctx) {
    PrintAtColor("Start Date", 11, 5, LabelColor);
    const std::optional<DateParts> start = PickDate(ctx);
    if (!start.has_value()) {
        return;
    }
    PrintAtColor("Start Date", 11, 5, LabelColor);
    PrintAtColor("Ending Date", 11, 65, LabelColor);
    PrintAtColor(DateText(*start), 12, 5, DateColor);
    const std::optional<DateParts> end = PickDate(ctx);
    if (!end.has_value()) {
        return;
    }
    PrintAtColor(DateText(*end), 12, 66, DateColor);
    const std::int32_t days = ToDayNumber(*end) - ToDayNumber(*start);
    char count[16];
    std::snprintf(count, sizeof count, days < 0 ? "%d" : " %d", static_cast<int>(days));
    PrintAtColor("Total Number of Days", 12, 30, LabelColor);
    PrintAtColor(count, 13, 39, DateColor);

    WaitForAnyKey(ctx);
}

}  // namespace zentavo
