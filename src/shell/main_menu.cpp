#include "shell/main_menu.h"

#include <array>
#include <string>

#include "amortization/amortization_screen.h"
#include "amortization/report_titles.h"
#include "calculators/date_calculators.h"
#include "calculators/depreciation.h"
#include "calculators/finance_screens.h"
#include "calculators/future_value.h"
#include "calculators/loan_payment.h"
#include "calculators/present_value.h"
#include "calculators/stock_calculators.h"
#include "calculators/tax_free_yield.h"
#include "calculators/treasury_bills.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "shell/confirm_exit.h"
#include "shell/manual_text.h"
#include "shell/manual_viewer.h"
#include "shell/notepad_popup.h"
#include "shell/shell_state.h"
#include "tools/calculator/calculator_popup.h"
#include "tools/calendar/calendar_popup.h"
#include "ui/event_view.h"
#include "ui/events.h"
#include "ui/main_screen.h"
#include "ui/pick_list.h"
#include "ui/popups.h"
#include "ui/screen_text.h"

namespace zentavo {

namespace {

void ShowUsersManual(UiContext& ctx) {
    ShowManual(ctx, ManualText());
}

void OpenTodaysCalendar(UiContext& ctx) {
    OpenCalendar(ctx, 0);
}

// What each entry of the main menu says and opens, in menu order. A new entry is one more
// line here. HotKey: the function key that opens the entry from the menu as well;
// FullScreen: the entry draws over the banner, so the menu redraws it afterwards.
struct MenuEntry {
    std::string_view Text;
    void (*Open)(UiContext& ctx);
    uint8_t HotKey = 0;
    bool FullScreen = false;
};

constexpr MenuEntry MenuEntries[] = {
    {"Zentavo Users Manual", ShowUsersManual},
    {"Amortization Schedule Plus", AmortizationScreen, 0, true},
    {"Loan Payment Amount", LoanPaymentScreen},
    {"Tax-Free vs Non-Tax-Free Yield", TaxFreeYieldScreen},
    {"Straight-Line Depreciation", StraightLineScreen},
    {"Double-Declining Balance Depreciation", DoubleDecliningBalanceScreen},
    {"Sum-Of-The-Years'-Digits Depreciation", SumOfTheYearsDigitsScreen},
    {"Future Investment Value (Equal Payments)", FutureValueEqualPaymentsScreen},
    {"Future Investment Value (One Payment)", FutureValueOnePaymentScreen},
    {"Number of Payments for Future Value", PaymentsForFutureValueScreen},
    {"Interest Rate for Future Value", RateForFutureValueScreen},
    {"Time Period for Future Value", YearsForFutureValueScreen},
    {"Present Investment Value (Equal Payments)", PresentValueEqualPaymentsScreen},
    {"Present Investment Value (One Payment)", PresentValueOnePaymentScreen},
    {"Present Investment Value (Perpetuities)", PresentValuePerpetuityScreen},
    {"Stock Dividend Yield %", StockDividendYieldScreen},
    {"Stock Discount Rate %", StockDiscountRateScreen},
    {"Stock Value per Share", StockValuePerShareScreen},
    {"Treasury Bills Earnings", TreasuryBillEarningsScreen},
    {"Treasury Bills Investment Rate", TreasuryBillInvestmentRateScreen},
    {"Days Between Two Dates", DaysBetweenDates},
    {"Date Calculations", DateCalculations},
    {"Calendar", OpenTodaysCalendar, ScanF2},
    {"Calculator", OpenCalculator, ScanF1},
    {"NotePad", OpenNotepad, ScanF3},
    {"Time Value of Money (Solve Any One)", TimeValueOfMoneyScreen},
    {"Effective and Nominal Interest Rates", InterestRateConversionScreen},
    {"Net Present Value and IRR (Cash Flows)", CashFlowScreen},
    {"Dated Cash Flows (XNPV and XIRR)", DatedCashFlowScreen},
    {"Bond Price and Yield", BondScreen},
};

// The menu's window: rows 10-22, columns 3-47, room for the longest entry.
constexpr int16_t MenuTop = 10, MenuLeft = 3, MenuBottom = 22, MenuRight = 47;
// The lower screen the menu clears on every pass; the banner above it stays.
constexpr int MenuBandRow = 8;

// Keys that end the menu list: Esc, Enter, F1-F3, and empty entries for the exit
// confirmation's mouse answer (see EmptyKey in ui/exit_keys.h).
std::array<std::string, 15> MenuExitKeys() {
    std::array<std::string, 15> keys;
    keys[0] = KeyString(ScanEsc, CharEsc);
    keys[1] = KeyString(ScanEnter, CharEnter);
    keys[3] = KeyString(ScanF1, 0);
    keys[4] = KeyString(ScanF2, 0);
    keys[5] = KeyString(ScanF3, 0);
    return keys;
}

// The entry the list's ending event chose: a function key (or its status-line label) picks
// the entry it opens; Enter and clicks act on the highlighted one.
int ChosenEntry(const UiContext& ctx) {
    const EventView event(ctx);
    for (size_t i = 0; i < std::size(MenuEntries); ++i) {
        const uint8_t key = MenuEntries[i].HotKey;
        if (key != 0 && event.IsHotKey(key)) {
            return static_cast<int>(i + 1);
        }
    }
    return ctx.Selection;
}

void StartUp(std::string_view commandTail) {
    ShellState& shell = Shell();
    SetCursorPosition(1, 1);
    const CommandOptions options = ParseCommandTail(commandTail);
    Ui().PrinterPort = static_cast<int16_t>(options.PrinterPort);
    // A display without colours gets the monochrome colours as option M gives them, so the
    // highlight bar still stands out.
    Ui().MonoOverride = options.Mono || Sys().Monochrome();
    RunTitles() = LoadReportTitles(TitlesFileName);
    shell.MenuItems.clear();
    for (const MenuEntry& entry : MenuEntries) {
        shell.MenuItems.emplace_back(entry.Text);
    }
    Ui().ConfirmExit = ConfirmExit;
}

// One pass of the menu; false once the user has confirmed the exit.
bool MenuPass(ShellState& shell, bool& leftFullScreen) {
    UiContext& ctx = shell.Ctx;
    UiShared& ui = Ui();
    WaitButtonsUp();
    ctx.KeyChar = 0;
    if (shell.LastChoice > 0) {
        ctx.Selection = static_cast<int16_t>(shell.LastChoice);
    }
    ClearBand(ctx, MenuBandRow);
    DrawStatusLine(ctx, true);
    const auto exitKeys = MenuExitKeys();
    SetListWindow(ctx, MenuTop, MenuLeft, MenuBottom, MenuRight);
    ui.ExitGuard = ExitGuardArmed;
    ctx.NoSaveUnder = 0;
    ctx.ClickOutsideExits = -1;
    PickList(ctx, shell.MenuItems, {}, exitKeys);
    if (shell.QuitRequested) {
        return false;
    }
    WaitButtonsUp();
    if (ui.ExitGuard == ExitGuardShown) {
        return true;
    }
    ui.ExitGuard = ExitGuardOff;
    MapStatusClick(ctx);
    const int entry = ChosenEntry(ctx);
    shell.LastChoice = entry;
    OpenMenuEntry(entry);
    leftFullScreen = MenuEntries[static_cast<size_t>(entry - 1)].FullScreen;
    return true;
}

}  // namespace

void InstallPopupTools() {
    Popups().Calculator = CalculatorPopup;
    Popups().Calendar = CalendarPopup;
    Popups().Notepad = NotepadPopup;
}

int RunZentavo(std::string_view commandTail) {
    StartUp(commandTail);
    ShellState& shell = Shell();
    if (!InitUiContext(shell.Ctx)) {
        return 1;
    }
    for (;;) {
        shell.Ctx.Selection = 1;
        ClearBand(shell.Ctx, 1);
        DrawTitleBanner(shell.Ctx);
        bool leftFullScreen = false;
        while (!leftFullScreen) {
            if (!MenuPass(shell, leftFullScreen)) {
                return 0;
            }
        }
    }
}

int MenuEntryCount() {
    return static_cast<int>(std::size(MenuEntries));
}

void OpenMenuEntry(int entry) {
    if (entry >= 1 && static_cast<size_t>(entry) <= std::size(MenuEntries)) {
        MenuEntries[static_cast<size_t>(entry - 1)].Open(Shell().Ctx);
    }
}

}  // namespace zentavo
