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
#include "ui/pick_list.h"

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

// The list window: rows 9-23, columns 9-55 (13 lines show at a time). Enter and clicks
// inside keep it up; Esc, a right click or a click on the status line close it.
void ShowScheduleList(UiContext& ctx, std::vector<std::string> items) {
    items.emplace_back();  // the list ends at its first empty text
    SetListWindow(ctx, 9, 9, 23, 55);
    UiShared& ui = Ui();
    const int16_t exitGuard = ui.ExitGuard;
    ui.ExitGuard = ExitGuardList;
    ctx.NoSaveUnder = 0;
    ctx.Selection = 1;
    const std::array<std::string, 2> exitKeys = {KeyString(ScanEsc, CharEsc),
                                                 KeyString(ScanEnter, CharEnter)};
    do {
        PickList(ctx, items, {}, exitKeys);
        WaitButtonsUp();
        // Enter or a click above the status row goes back into the list (KeyChar holds the
        // click's row); Esc and a click on row 25 close it.
    } while (ctx.KeyChar < StatusRow);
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
    ShowScheduleList(ctx, DepreciationListItems(DepreciationSchedule(method, cost, salvage, life)));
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
