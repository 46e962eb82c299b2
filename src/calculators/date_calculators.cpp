#include "calculators/date_calculators.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>

#include "format/dates.h"
#include "format/numeric_value.h"
#include "platform/keys.h"
#include "ui/draw_box.h"
#include "ui/event_view.h"
#include "ui/events.h"
#include "ui/form_input.h"
#include "ui/palette.h"
#include "ui/popups.h"
#include "ui/screen_text.h"
#include "ui/sound.h"
#include "ui/window.h"

namespace zentavo {

namespace {

constexpr int OffsetLimit = 32000;

// The box that asks for the offset, drawn afresh for every round.
constexpr Window OffsetBox = {
    .Top = 13,
    .Left = 40,
    .Bottom = 16,
    .Right = 68,
    .Frame = FrameSolid,
    .FrameColor = WindowColor,
    .TextColor = PromptColor,
    .ShadowColor = WindowShadowColor,
    .ShadowSide = ShadowUpperRight,
    .Title = {14, 43, "Days to Add or Subtract"},
};

// Under the box, on the backdrop: why an offset was refused.
constexpr int RefusalRow = 18, RefusalColumn = 40, RefusalWidth = 29;
constexpr std::string_view OffsetRangeText = "Enter -32000 to 32000, not 0";
constexpr std::string_view NoDateText = "No calendar date that far off";

// The refusal line; an empty text gives the backdrop back.
void ShowRefusal(std::string_view text) {
    std::string line(text);
    line.resize(RefusalWidth, ' ');
    PrintAtColor(line, RefusalRow, RefusalColumn, text.empty() ? BackdropColor : StatusColor);
}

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

// Edits the offset text until Enter (true) or Esc (false). F1 and F3 open their tools and
// come back to the field with its text kept.
bool ReadOffset(UiContext& ctx, std::string& text) {
    const std::array<std::string, 4> exitKeys = {KeyString(ScanEsc, CharEsc), KeyString(ScanF1, 0),
                                                 std::string(), KeyString(ScanF3, 0)};
    std::array<FormField, 1> fields{};
    fields[0].Row = 15;
    fields[0].Column = 53;
    fields[0].Mask = "######";
    fields[0].Mode = ReturnAfterEdit;
    fields[0].Value = text;
    ctx.FieldColor = EditColor;
    ctx.TextColor = WindowColor;
    ApplyMonoOverride(ctx);
    for (;;) {
        ctx.CurrentField = 1;
        ctx.CursorPos = 1;
        ctx.KeyCode = 0;
        FormInput(ctx, fields, exitKeys);
        text = fields[0].Value;
        const EventView event(ctx);
        if (event.IsChar(CharEsc))
            return false;
        if (event.IsExtended(ScanF1)) {
            OpenCalculator(ctx);
        } else if (event.IsExtended(ScanF3)) {
            OpenNotepad(ctx);
        } else {
            return true;
        }
    }
}

// Why an offset text gives no result date, or empty when it gives `result`.
std::string_view CheckOffset(std::string_view text, const DateParts& start, DateParts& result) {
    const double typed = NumericValue(text);
    const auto offset = static_cast<int>(std::nearbyint(typed));
    if (typed > OffsetLimit || typed < -OffsetLimit || offset == 0)
        return OffsetRangeText;
    // Counted on the picked date itself, not on its text, so a year below 100 is not taken
    // for a two-digit year.
    const std::optional<DateParts> date = FromDayNumber(ToDayNumber(start) + offset);
    // Before 1 March of year 0 (or past year 9999) there is no date to show.
    if (!date.has_value())
        return NoDateText;
    result = *date;
    return {};
}

}  // namespace

std::string PickedDateText(int month, int day, int year) {
    char text[40];
    std::snprintf(text, sizeof text, "%d-%d-%d", month, day, year);
    return text;
}

void DateCalculations(UiContext& ctx) {
    PrintAtColor("Start Date", 11, 5, StatusColor);
    const std::optional<DateParts> start = PickDate(ctx);
    if (!start.has_value()) {
        return;
    }
    PrintAtColor("Start Date", 11, 5, StatusColor);
    PrintAtColor(DateText(*start), 12, 5, InfoColor);
    // A refused offset keeps its text and says what is accepted; the screen stays.
    std::string offset;
    std::string_view refusal;
    for (;;) {
        OpenWindow(ctx, OffsetBox);
        ShowRefusal(refusal);
        if (!ReadOffset(ctx, offset) || offset.find_first_not_of(' ') == std::string::npos) {
            return;
        }
        DateParts result;
        refusal = CheckOffset(offset, *start, result);
        if (!refusal.empty()) {
            PlaySound(ErrorSoundNumber);
            continue;
        }
        offset.clear();
        ctx.Month = static_cast<int16_t>(result.Month);
        ctx.Day = static_cast<int16_t>(result.Day);
        ctx.Year = static_cast<int16_t>(result.Year);
        ctx.BaseYear = ctx.Year;
        OpenCalendar(ctx, 1);
    }
}

void DaysBetweenDates(UiContext& ctx) {
    PrintAtColor("Start Date", 11, 5, StatusColor);
    const std::optional<DateParts> start = PickDate(ctx);
    if (!start.has_value()) {
        return;
    }
    PrintAtColor("Start Date", 11, 5, StatusColor);
    PrintAtColor("Ending Date", 11, 65, StatusColor);
    PrintAtColor(DateText(*start), 12, 5, InfoColor);
    const std::optional<DateParts> end = PickDate(ctx);
    if (!end.has_value()) {
        return;
    }
    PrintAtColor(DateText(*end), 12, 66, InfoColor);
    const std::int32_t days = ToDayNumber(*end) - ToDayNumber(*start);
    char count[16];
    std::snprintf(count, sizeof count, days < 0 ? "%d" : " %d", static_cast<int>(days));
    PrintAtColor("Total Number of Days", 12, 30, StatusColor);
    PrintAtColor(count, 13, 39, InfoColor);
    WaitForAnyKey(ctx);
}

}  // namespace zentavo
