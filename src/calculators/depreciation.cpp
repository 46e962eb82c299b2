#include "calculators/depreciation.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "calculators/calculator_screen.h"
#include "calculators/depreciation_schedule.h"
#include "calculators/field_limits.h"
#include "platform/keys.h"
#include "ui/event_view.h"
#include "ui/events.h"
#include "ui/main_screen.h"
#include "ui/message_box.h"
#include "ui/pick_list.h"
#include "ui/save_dialog.h"
#include "ui/save_rect.h"
#include "ui/status_line.h"

namespace zentavo {

namespace {

// Window rows 11-17, columns 4-60; prompts end in column 43, fields start in column 46.
// There are no result lines: the schedule is a list of its own.

constexpr ScreenText Prompts[] = {
    {13, 20, "Original Cost of Asset :"},
    {14, 29, "Salvage Value :"},
    {15, 13, "Useful Life of Asset in Years :"},
};

constexpr InputField StraightLineFields[] = {
    {13, 46, "##########"},  // cost
    {14, 46, "#######"},     // salvage value
    {15, 46, "999"},         // life in years, digits only
};

constexpr InputField DecliningFields[] = {
    {13, 46, "##########"},  // cost
    {14, 46, "#######"},     // salvage value
    {15, 46, "###"},         // life in years
};

// A life above 100 years reads "0".
void Limits(std::span<std::string> values) {
    ZeroAbove(values, 3, 100);
}

// The life as a whole number of years, halves to even.
int LifeYears(const CalculatorInputs& in) {
    return static_cast<int>(std::nearbyint(in.Number(3)));
}

// F7 on the bottom row while the list is up, in the place the menu keeps for "ESC - Exit".
constexpr StatusKey CsvKey[] = {{64, "F7", "- CSV", ScanF7, 64, 79}};
constexpr StatusLine CsvLine = {64, 79, CsvKey};

// The list window: rows 9-23, columns 9-55 (13 lines show at a time). Enter and clicks
// inside keep it up; F7 (or a click on its label) saves the years as NAME.CSV; Esc, a right
// click or another click on the status line close it.
void ShowScheduleList(UiContext& ctx, const std::vector<DepreciationYear>& years) {
    std::vector<std::string> items = DepreciationListItems(years);
    items.emplace_back();  // the list ends at its first empty text
    UiShared& ui = Ui();
    const int16_t exitGuard = ui.ExitGuard;
    ui.ExitGuard = ExitGuardList;
    ctx.Selection = 1;
    const std::array<std::string, 3> exitKeys = {
        KeyString(ScanEsc, CharEsc), KeyString(0, CharEnter), KeyString(ScanF7, CharExtended)};
    std::string notice;
    for (;;) {
        DrawStatusLine(ctx, false);
        DrawStatusKeys(ctx, CsvLine);
        if (!notice.empty())
            ShowNotice(notice);
        notice.clear();
        SetListWindow(ctx, 9, 9, 23, 55);
        ctx.NoSaveUnder = 0;
        // A click outside ends the list, whatever the screen before left in the record: one
        // on row 25 closes it (or saves, on the F7 label), one above it shows it again.
        ctx.ClickOutsideExits = -1;
        PickList(ctx, items, {}, exitKeys);
        WaitButtonsUp();
        const EventView event(ctx);
        const bool csv = event.IsExtended(ScanF7) ||
                         (event.OnRow(StatusRow) && StatusKeyAt(CsvLine, event.Column()) == ScanF7);
        if (csv) {
            SaveScreen();
            notice = SaveCsv(ctx, "ZTDEPREC", [&] { return DepreciationCsv(years); });
            RestoreScreen();
            continue;
        }
        if (event.OnRow(StatusRow) || event.IsChar(CharEsc))
            break;
    }
    ui.ExitGuard = exitGuard;
}

// Leaving field 3 (by anything but a pop-up key, which keeps the form in field 3) with
// valid inputs shows the schedule; this comes before the Esc test, so Esc there shows it too.
bool ShowSchedule(UiContext& ctx, const CalculatorInputs& in, DepreciationMethod method) {
    const double cost = in.Number(1);
    const double salvage = in.Number(2);
    const int life = LifeYears(in);
    if (ctx.CurrentField != 4 || !DepreciationInputsValid(method, cost, salvage, life)) {
        return false;
    }
    ctx.FillChar = ' ';
    ShowScheduleList(ctx, DepreciationSchedule(method, cost, salvage, life));
    return true;
}

bool StraightLineView(UiContext& ctx, const CalculatorInputs& in) {
    return ShowSchedule(ctx, in, DepreciationMethod::StraightLine);
}

bool DecliningBalanceView(UiContext& ctx, const CalculatorInputs& in) {
    return ShowSchedule(ctx, in, DepreciationMethod::DoubleDecliningBalance);
}

bool YearsDigitsView(UiContext& ctx, const CalculatorInputs& in) {
    return ShowSchedule(ctx, in, DepreciationMethod::SumOfTheYearsDigits);
}

constexpr CalculatorScreen StraightLine = {
    .Top = 11,
    .Bottom = 17,
    .Left = 4,
    .Right = 60,
    .Title = {10, 20, "Straight-Line Depreciation"},
    .Prompts = Prompts,
    .Fields = StraightLineFields,
    .Areas = {},
    .Results = {},
    .ApplyLimits = Limits,
    .OpenView = StraightLineView,
};

constexpr CalculatorScreen DecliningBalance = {
    .Top = 11,
    .Bottom = 17,
    .Left = 4,
    .Right = 60,
    .Title = {10, 15, "Double-Declining Balance Depreciation"},
    .Prompts = Prompts,
    .Fields = DecliningFields,
    .Areas = {},
    .Results = {},
    .ApplyLimits = Limits,
    .OpenView = DecliningBalanceView,
    .MonoTitle = true,
};

constexpr CalculatorScreen YearsDigits = {
    .Top = 11,
    .Bottom = 17,
    .Left = 4,
    .Right = 60,
    .Title = {10, 7, "Sum-Of-The-Years'-Digits (Accelerated) Depreciation"},
    .Prompts = Prompts,
    .Fields = DecliningFields,
    .Areas = {},
    .Results = {},
    .ApplyLimits = Limits,
    .OpenView = YearsDigitsView,
};

}  // namespace

void StraightLineScreen(UiContext& ctx) {
    RunCalculatorScreen(ctx, StraightLine);
}

void DoubleDecliningBalanceScreen(UiContext& ctx) {
    RunCalculatorScreen(ctx, DecliningBalance);
}

void SumOfTheYearsDigitsScreen(UiContext& ctx) {
    RunCalculatorScreen(ctx, YearsDigits);
}

}  // namespace zentavo
