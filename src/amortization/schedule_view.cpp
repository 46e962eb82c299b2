#include "amortization/schedule_view.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "amortization/period_labels.h"
#include "amortization/schedule.h"
#include "amortization/schedule_lines.h"
#include "amortization/schedule_output.h"
#include "amortization/titles_editor.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "ui/draw_box.h"
#include "ui/event_view.h"
#include "ui/events.h"
#include "ui/main_screen.h"
#include "ui/message_box.h"
#include "ui/pick_list.h"
#include "ui/popups.h"
#include "ui/screen_text.h"
#include "ui/sound.h"
#include "ui/status_line.h"
#include "ui/window.h"

namespace zentavo {
namespace {

constexpr Window SummaryBox = {
    .Top = 1,
    .Left = 35,
    .Bottom = 6,
    .Right = 78,
    .FrameColor = WindowColor,
    .TextColor = WindowColor,
    .ShadowColor = WindowShadowColor,
    .ShadowSide = ShadowLowerLeft,
};

constexpr ScreenText Working = {5, 10, "Working ..."};

void DrawHeadings(UiContext& ctx, const ScheduleColumns& columns) {
    const std::array<std::string, 2> headings = ScheduleHeadings(columns);
    SetTextColor(ctx, InfoColor);
    PrintText(ctx, 8, 2, headings[0]);
    PrintText(ctx, 9, 2, headings[1]);
}

void DrawSummary(UiContext& ctx, const SummaryTexts& summary, bool monthly) {
    ClearBand(ctx, 1);
    SetTextColor(ctx, WorkingColor);
    PrintText(ctx, Working);
    DrawHeadings(ctx, StandardColumns);
    OpenWindow(ctx, SummaryBox);
    PrintText(ctx, 2, 56, "Starting Principal");
    PrintText(ctx, 3, 56, "Interest Rate/Year");
    PrintText(ctx, 4, 56, "Number of " + std::string(PeriodsWord(monthly)));
    PrintText(ctx, 5, 56, "Payment per " + std::string(PeriodWord(monthly)));
    PrintText(ctx, 2, 37, summary.Principal);
    PrintText(ctx, 3, 37, summary.Rate);
    PrintText(ctx, 4, 37, summary.Payments);
    PrintText(ctx, 5, 37, summary.Payment);
}

// The list's bottom row: every column belongs to one key, so any click there is a key.
constexpr StatusKey ListKeys[] = {
    {2, "F1", "Calculator", ScanF1, 1, 18}, {19, "F2", "Calendar", ScanF2, 19, 33},
    {34, "F3", "Notepad", ScanF3, 34, 47},  {48, "F4", "Titles", ScanF4, 48, 60},
    {61, "F5", "Print", ScanF5, 61, 72},    {73, "F6", "File", ScanF6, 73, 80},
};
constexpr StatusLine ListStatusLine = {2, 79, ListKeys};

void SetScheduleListWindow(UiContext& ctx) {
    SetListWindow(ctx, 10, 1, 23, 80, ShadowUpperLeft);
    Ui().ExitGuard = ExitGuardList;
    ctx.NoSaveUnder = 0;
    // A click above the list ends it like Enter; one on row 25 picks a function key.
    ctx.ClickOutsideExits = -1;
}

std::vector<std::string> ListExitKeys() {
    std::vector<std::string> keys = {KeyString(ScanEsc, CharEsc), KeyString(ScanEnter, CharEnter)};
    for (uint8_t scan = ScanF1; scan <= ScanF6; ++scan) {
        keys.push_back(KeyString(scan, 0));
    }
    return keys;
}

// F2: the calendar picks the first period's month or year (day 15) or brings the numbers
// back (day 1). Only Enter counts: a click outside the calendar may also leave a row number
// of 13 in KeyChar, but with the button recorded.
void RelabelFromCalendar(UiContext& ctx, std::vector<std::string>& lines,
                         std::string_view frequency) {
    constexpr std::array<std::string_view, 4> left = {"Enter Day (15) of", "any Month/Year to",
                                                      "Change Periods to ", "Month/Year Format"};
    constexpr std::array<std::string_view, 4> right = {"Enter Day (1) of", "any Month/Year to",
                                                       "Change Periods to ", "Number Format"};
    SetTextColor(ctx, HintColor);
    for (int i = 0; i < 4; ++i) {
        PrintText(ctx, 10 + i, 5, left[static_cast<size_t>(i)]);
        PrintText(ctx, 10 + i, 60, right[static_cast<size_t>(i)]);
    }
    OpenCalendar(ctx, 0);
    const bool chosen = EventView(ctx).IsChar(CharEnter) && !EventView(ctx).LeftPressed();
    ClearBand(ctx, 10);
    if (chosen)
        RelabelPeriods(lines, ctx.Day, ctx.Month, ctx.Year, frequency);
}

// One action of the list's function keys; false for any other ending, which leaves the list.
// `notice` gets what the bottom row is to say until the next key (a print or a save).
bool RunListKey(UiContext& ctx, ShownSchedule& data, std::string_view frequency,
                std::string& notice) {
    switch (ctx.KeyCode) {
        case ScanF1:
            OpenCalculator(ctx);
            return true;
        case ScanF2:
            RelabelFromCalendar(ctx, data.Text.Lines, frequency);
            return true;
        case ScanF3:
            OpenNotepad(ctx);
            return true;
        case ScanF4:
            EditTitles(ctx);
            return true;
        case ScanF5:
            notice = PrintSchedule(ctx, data);
            return true;
        case ScanF6:
            notice = SaveSchedule(ctx, data);
            return true;
        default:
            return false;
    }
}

void RunList(UiContext& ctx, ShownSchedule& data, std::string_view frequency) {
    const std::vector<std::string> exitKeys = ListExitKeys();
    int16_t selection = 1;
    std::string notice;
    for (;;) {
        DrawStatusKeys(ctx, ListStatusLine);
        if (!notice.empty())
            ShowNotice(notice);
        notice.clear();
        SetScheduleListWindow(ctx);
        ctx.Selection = selection;
        PickList(ctx, data.Text.Lines, {}, exitKeys);
        selection = ctx.Selection;
        WaitButtonsUp();
        const EventView event(ctx);
        // Enter, or a click above the status row (its row in KeyChar): back into the list.
        if (ctx.KeyChar >= 1 && ctx.KeyChar < StatusRow)
            continue;
        if (event.OnRow(StatusRow))
            ctx.KeyCode = StatusKeyAt(ListStatusLine, event.Column());
        else if (!event.IsChar(CharExtended))
            return;
        if (!RunListKey(ctx, data, frequency, notice))
            return;
    }
}

}  // namespace

bool ShowSchedule(UiContext& ctx, const AmortizationValues& values, std::string_view frequency) {
    const int payments = static_cast<int>(values.Payments);
    ShownSchedule data;
    data.Monthly = values.Monthly;
    data.Summary =
        MakeSummaryTexts(values.Principal, values.Rate, payments, values.Payment, values.Monthly);
    DrawSummary(ctx, data.Summary, data.Monthly);
    Sys().Present();
    const std::optional<ScheduleTable> table =
        ComputeSchedule(values.Principal, values.Rate, payments, values.Payment);
    if (!table.has_value())
        return false;
    data.Text = BuildScheduleText(*table);
    if (data.Text.Columns != StandardColumns)
        DrawHeadings(ctx, data.Text.Columns);
    SetTextColor(ctx, WorkingColor);
    PrintText(ctx, Working.Row, Working.Column, std::string(12, ' '));
    RunList(ctx, data, frequency);
    return true;
}

}  // namespace zentavo
