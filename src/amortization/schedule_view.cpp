/*
 * Shows the amortization schedule for settled values. The summary box and the default column
 * headings are drawn under a Working note and presented before the table is computed, so they stay
 * on screen during the work. Once ComputeSchedule yields a table, its text lines go to
 * RunScheduleList, whose key callback sends F1-F7 through RunListKey. The ShownSchedule built here
 * is shared by every key action, so an F2 relabelling also reaches later prints, saves and CSV
 * output.
 */
#include "amortization/schedule_view.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "amortization/period_labels.h"
#include "amortization/schedule.h"
#include "amortization/schedule_lines.h"
#include "amortization/schedule_list.h"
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

// Rows 1-6 and columns 35-78. DrawSummary's values at column 37 and labels at column 56 sit inside
// it.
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

// Eleven characters at row 5, column 10. ShowSchedule later covers them with 12 blanks.
constexpr ScreenText Working = {5, 10, "Working ..."};

void DrawHeadings(UiContext& ctx, const ScheduleColumns& columns) {
    // The two heading lines go on rows 8 and 9 from column 2, in the info colour.
    const std::array<std::string, 2> headings = ScheduleHeadings(columns);
    SetTextColor(ctx, InfoColor);
    PrintText(ctx, 8, 2, headings[0]);
    PrintText(ctx, 9, 2, headings[1]);
}

void DrawSummary(UiContext& ctx, const SummaryTexts& summary, bool monthly) {
    ClearBand(ctx, 1);
    SetTextColor(ctx, WorkingColor);
    PrintText(ctx, Working);
    // The headings for StandardColumns go up before the table exists. ShowSchedule redraws them
    // only when the table needs other widths.
    DrawHeadings(ctx, StandardColumns);
    OpenWindow(ctx, SummaryBox);
    PrintText(ctx, 2, 56, "Starting Principal");
    PrintText(ctx, 3, 56, "Interest Rate/Year");
    // The period words depend on `monthly`; each value prints at column 37, left of its label at
    // column 56.
    PrintText(ctx, 4, 56, "Number of " + std::string(PeriodsWord(monthly)));
    PrintText(ctx, 5, 56, "Payment per " + std::string(PeriodWord(monthly)));
    PrintText(ctx, 2, 37, summary.Principal);
    PrintText(ctx, 3, 37, summary.Rate);
    PrintText(ctx, 4, 37, summary.Payments);
    PrintText(ctx, 5, 37, summary.Payment);
}

// The bottom row: F1-F7, each name in the key colour, and the columns a click on it covers.
constexpr StatusKey ListKeys[] = {
    {2, "F1", "Calculator", ScanF1, 1, 16}, {17, "F2", "Calendar", ScanF2, 17, 29},
    {30, "F3", "Notepad", ScanF3, 30, 41},  {42, "F4", "Titles", ScanF4, 42, 52},
    {53, "F5", "Print", ScanF5, 53, 62},    {63, "F6", "File", ScanF6, 63, 71},
    {72, "F7", "CSV", ScanF7, 72, 80},
};
constexpr StatusLine ListLine = {2, 79, ListKeys};

// F2: the calendar picks the first period's month or year (day 15) or brings the numbers
// back (day 1). Only Enter counts: a click outside the calendar may also leave a row number
// of 13 in KeyChar, but with the button recorded.
void RelabelFromCalendar(UiContext& ctx, std::vector<std::string>& lines,
                         std::string_view frequency) {
    // The left hints ask for day 15 to switch periods to month/year labels, and the right hints
    // ask for day 1 to switch back to numbers. They print on rows 10-13 at columns 5 and 60.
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
    // The hints are cleared whether or not a date was chosen.
    ClearBand(ctx, 10);
    if (chosen)
        RelabelPeriods(lines, ctx.Day, ctx.Month, ctx.Year, frequency);
}

// One action of the list's function keys; false for any other, which leaves the list.
// `notice` gets what the bottom row is to say until the next key (a print or a save).
bool RunListKey(UiContext& ctx, ShownSchedule& data, const ScheduleTable& table,
                std::string_view frequency, uint8_t scan, std::string& notice) {
    // Every handled key returns true, so the list stays open. Only F5, F6 and F7 set `notice`, to
    // the text their output call returns.
    switch (scan) {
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
        case ScanF7:
            // The CSV text comes from a callback, so it is built only when SaveScheduleCsv calls
            // it. It reads the current lines, including any F2 relabelling.
            notice = SaveScheduleCsv(ctx, AmortizationFileName,
                                     [&] { return ScheduleCsv(table, data.Text.Lines); });
            return true;
        default:
            return false;
    }
}

}  // namespace

bool ShowSchedule(UiContext& ctx, const AmortizationValues& values, std::string_view frequency) {
    // Payments is narrowed to int once, and the same count feeds both the summary texts and the
    // computation.
    const int payments = static_cast<int>(values.Payments);
    ShownSchedule data;
    data.Monthly = values.Monthly;
    data.Summary =
        MakeSummaryTexts(values.Principal, values.Rate, payments, values.Payment, values.Monthly);
    DrawSummary(ctx, data.Summary, data.Monthly);
    // Presented now so the summary and the Working note are visible while ComputeSchedule runs.
    Sys().Present();
    const std::optional<ScheduleTable> table =
        ComputeSchedule(values.Principal, values.Rate, payments, values.Payment);
    // With no table, false returns before any list is shown.
    if (!table.has_value())
        return false;
    data.Text = BuildScheduleText(*table);
    // The default headings were drawn before the widths were known. Only a table that needs other
    // widths redraws them.
    if (data.Text.Columns != StandardColumns)
        DrawHeadings(ctx, data.Text.Columns);
    SetTextColor(ctx, WorkingColor);
    // Twelve blanks cover the 11-character Working note once the table is ready.
    PrintText(ctx, Working.Row, Working.Column, std::string(12, ' '));
    // The callback captures `data` and the table by reference. Both outlive the list, because
    // RunScheduleList returns before this function does.
    RunScheduleList(ctx, data.Text.Lines, ListLine, [&](uint8_t scan, std::string& notice) {
        return RunListKey(ctx, data, *table, frequency, scan, notice);
    });
    // True whatever key or click left the list.
    return true;
}

}  // namespace zentavo
