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
#include "ui/events.h"
#include "ui/main_screen.h"
#include "ui/message_box.h"
#include "ui/pick_list.h"
#include "ui/popups.h"
#include "ui/screen_text.h"
#include "ui/sound.h"

namespace zentavo {
namespace {

void Print(UiContext& ctx, int row, int column, int16_t color, std::string_view text) {
    ctx.Row = static_cast<int16_t>(row);
    ctx.Column = static_cast<int16_t>(column);
    ctx.TextColor = color;
    ApplyMonoOverride(ctx);
    PrintAt(ctx, text);
}

void DrawHeadings(UiContext& ctx, const ScheduleColumns& columns) {
    const std::array<std::string, 2> headings = ScheduleHeadings(columns);
    Print(ctx, 8, 2, InfoColor, headings[0]);
    Print(ctx, 9, 2, InfoColor, headings[1]);
}

void DrawSummary(UiContext& ctx, const SummaryTexts& summary, bool monthly) {
    ClearBand(ctx, 1);
    Print(ctx, 5, 10, WorkingColor, "Working ...");
    DrawHeadings(ctx, StandardColumns);
    ctx.Row = 1;
    ctx.Column = 35;
    ctx.LastRow = 6;
    ctx.LastColumn = 78;
    ctx.FrameStyle = 5;
    ctx.FrameColor = WindowColor;
    ctx.ShadowColor = 1;
    ctx.ShadowSide = 1;  // lower left
    ctx.TextColor = WindowColor;
    ApplyMonoOverride(ctx);
    DrawBox(ctx);
    Print(ctx, 2, 56, WindowColor, "Starting Principal");
    Print(ctx, 3, 56, WindowColor, "Interest Rate/Year");
    Print(ctx, 4, 56, WindowColor, "Number of " + std::string(PeriodsWord(monthly)));
    Print(ctx, 5, 56, WindowColor, "Payment per " + std::string(PeriodWord(monthly)));
    Print(ctx, 2, 37, WindowColor, summary.Principal);
    Print(ctx, 3, 37, WindowColor, summary.Rate);
    Print(ctx, 4, 37, WindowColor, summary.Payments);
    Print(ctx, 5, 37, WindowColor, summary.Payment);
}

void DrawListStatusLine(UiContext& ctx) {
    Print(ctx, 25, 2, StatusColor,
          "F1 Calculator    F2 Calendar    F3 Notepad    F4 Titles    F5 Print    F6 File");
    constexpr std::array<int, 6> columns = {2, 19, 34, 48, 61, 73};
    constexpr std::array<std::string_view, 6> labels = {"F1", "F2", "F3", "F4", "F5", "F6"};
    for (size_t i = 0; i < columns.size(); ++i) {
        PrintAtColor(labels[i], 25, columns[i], KeyLabelColor);
    }
}

void SetScheduleListWindow(UiContext& ctx) {
    SetListWindow(ctx, 10, 1, 23, 80, 3);
    Ui().ExitGuard = 1;
    ctx.NoSaveUnder = 0;
    // A click above the list ends it like Enter; one on row 25 picks a function key.
    ctx.ClickOutsideExits = -1;
}

std::vector<std::string> ListExitKeys() {
    std::vector<std::string> keys = {KeyString(ScanEsc, 27), KeyString(ScanEnter, 13)};
    for (uint8_t scan = ScanF1; scan <= ScanF6; ++scan) {
        keys.push_back(KeyString(scan, 0));
    }
    return keys;
}

// The function key whose label covers a column of row 25.
int16_t StatusKeyAt(int column) {
    constexpr std::array<int, 6> firstColumns = {1, 19, 34, 48, 61, 73};
    int16_t key = ScanF1;
    for (size_t i = 1; i < firstColumns.size(); ++i) {
        if (column >= firstColumns[i])
            key = static_cast<int16_t>(ScanF1 + i);
    }
    return key;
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
    for (int i = 0; i < 4; ++i) {
        Print(ctx, 10 + i, 5, HintColor, left[static_cast<size_t>(i)]);
        Print(ctx, 10 + i, 60, HintColor, right[static_cast<size_t>(i)]);
    }
    OpenCalendar(ctx, 0);
    const bool chosen = ctx.KeyChar == 13 && ctx.LeftButton == 0;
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
        DrawListStatusLine(ctx);
        if (!notice.empty())
            ShowNotice(notice);
        notice.clear();
        SetScheduleListWindow(ctx);
        ctx.Selection = selection;
        PickList(ctx, data.Text.Lines, {}, exitKeys);
        selection = ctx.Selection;
        WaitButtonsUp();
        if (ctx.KeyChar >= 1 && ctx.KeyChar <= 24)
            continue;
        if (ctx.KeyChar == 25)
            ctx.KeyCode = StatusKeyAt(ctx.KeyCode);
        else if (ctx.KeyChar != 0)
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
    Print(ctx, 5, 10, WorkingColor, std::string(12, ' '));
    RunList(ctx, data, frequency);
    return true;
}

}  // namespace zentavo
