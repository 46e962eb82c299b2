/*
 * Shows a computed extra-payment schedule as a scrolling list, with a results window above it, and
 * handles the list's function keys. ShowExtraSchedule builds the lines with subtotals, draws the
 * summary once, then hands the lines to RunScheduleList with a callback into RunListKey. That
 * routine prints, saves or exports the schedule, or rebuilds the lines when F8 toggles the yearly
 * subtotals. ExtraScheduleData holds references to the caller's loan and schedule, so it must not
 * outlive this call.
 */
#include "amortization/extra_schedule_view.h"

#include <string>
#include <vector>

#include "amortization/extra_loan_input.h"
#include "amortization/extra_schedule_lines.h"
#include "amortization/schedule_list.h"
#include "amortization/schedule_output.h"
#include "amortization/titles_editor.h"
#include "platform/keys.h"
#include "ui/main_screen.h"
#include "ui/palette.h"
#include "ui/popups.h"
#include "ui/screen_text.h"
#include "ui/status_line.h"
#include "ui/window.h"

namespace zentavo {
namespace {

constexpr StatusKey ListKeys[] = {
    {1, "F1", "Calc", ScanF1, 1, 8},       {10, "F2", "Calendar", ScanF2, 10, 22},
    {23, "F3", "Notepad", ScanF3, 23, 34}, {35, "F4", "Titles", ScanF4, 35, 45},
    {46, "F5", "Print", ScanF5, 46, 55},   {56, "F6", "File", ScanF6, 56, 64},
    {65, "F7", "CSV", ScanF7, 65, 72},     {73, "F8", "Years", ScanF8, 73, 80},
};
constexpr StatusLine ListLine = {1, 80, ListKeys};

constexpr std::string_view DefaultFileName = "ZTEXTRA";

// Lines always match Subtotals: F8 flips the flag and rebuilds the lines together.
struct ExtraScheduleData {
    const ExtraPaymentLoan& Loan;
    const ExtraSchedule& Schedule;
    bool Subtotals = true;
    std::vector<std::string> Lines;
};

void DrawSummary(UiContext& ctx, const ExtraScheduleData& data) {
    ClearBand(ctx, 1);
    OpenWindow(ctx, Window{.Top = 1,
                           .Left = 35,
                           .Bottom = 6,
                           .Right = 78,
                           .ShadowColor = WindowShadowColor,
                           .ShadowSide = ShadowLowerLeft});
    // Summarizing computes a second schedule without extras to find the savings shown here.
    const ExtraPaymentSummary summary = SummarizeExtraSchedule(data.Loan, data.Schedule);
    const ExtraResultTexts texts = FormatExtraResults(summary);
    const std::string rows[][2] = {
        {texts.Payment, "Payment per Month"},
        {texts.Payments, "Number of Payments"},
        {texts.TotalInterest, "Total Interest"},
        {texts.InterestSaved, "Interest Saved"},
    };
    for (int i = 0; i < 4; ++i) {
        PrintText(ctx, 2 + i, 37, rows[i][0]);
        PrintText(ctx, 2 + i, 53, rows[i][1]);
    }
    ctx.TextColor = InfoColor;
    ApplyMonoOverride(ctx);
    const std::array<std::string, 2> headings = ExtraHeadings(data.Schedule);
    // Headings widened for large amounts are cut to the standard headings' width, matching the
    // list, which shows only the lines' first 76 columns.
    PrintText(ctx, 8, 3, headings[0].substr(0, ExtraHeading1.size()));
    PrintText(ctx, 9, 3, headings[1].substr(0, ExtraHeading2.size()));
}

// One action of the list's function keys; false for any other ending, which leaves the list.
bool RunListKey(UiContext& ctx, ExtraScheduleData& data, uint8_t scan, std::string& notice) {
    // F1-F3 open their tools as everywhere.
    if (OpenHotKeyTool(ctx))
        return true;
    switch (scan) {
        case ScanF4:
            EditTitles(ctx);
            return true;
        case ScanF5:
            // Printing and saving take the current Lines, so the pages carry subtotals only while
            // the list shows them.
            notice = PrintPages(ctx, ExtraPageTop(data.Loan, data.Schedule), data.Lines);
            return true;
        case ScanF6:
            notice =
                SavePages(ctx, ExtraPageTop(data.Loan, data.Schedule), data.Lines, DefaultFileName);
            return true;
        case ScanF7:
            // The CSV text is passed as a function rather than built beforehand, and it always
            // leaves out the subtotals.
            notice = SaveScheduleCsv(ctx, DefaultFileName, [&data] {
                return ExtraScheduleCsv(data.Schedule, CsvDates::MonthYear);
            });
            return true;
        case ScanF8:
            data.Subtotals = !data.Subtotals;
            data.Lines = ExtraScheduleLines(data.Schedule, data.Subtotals);
            return true;
        default:
            return false;
    }
}

}  // namespace

void ShowExtraSchedule(UiContext& ctx, const ExtraPaymentLoan& loan,
                       const ExtraSchedule& schedule) {
    // The list starts with the yearly subtotals shown.
    ExtraScheduleData data{loan, schedule, true, ExtraScheduleLines(schedule, true)};
    DrawSummary(ctx, data);
    RunScheduleList(ctx, data.Lines, ListLine, [&](uint8_t scan, std::string& notice) {
        return RunListKey(ctx, data, scan, notice);
    });
}

}  // namespace zentavo
