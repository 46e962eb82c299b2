#include "shell/main_menu.h"

#include <array>
#include <string>

#include "amortization/amortization_screen.h"
#include "amortization/extra_payment_screen.h"
#include "amortization/report_titles.h"
#include "calculators/date_calculators.h"
#include "calculators/depreciation.h"
#include "calculators/future_value.h"
#include "calculators/loan_payment.h"
#include "calculators/present_value.h"
#include "calculators/stock_calculators.h"
#include "calculators/tax_free_yield.h"
#include "calculators/treasury_bills.h"
#include "platform/platform.h"
#include "shell/confirm_exit.h"
#include "shell/manual_text.h"
#include "shell/manual_viewer.h"
#include "shell/notepad_popup.h"
#include "shell/shell_state.h"
#include "tools/calculator/calculator_popup.h"
#include "tools/calendar/calendar_popup.h"
#include "ui/events.h"
#include "ui/main_screen.h"
#include "ui/pick_list.h"
#include "ui/popups.h"
#include "ui/screen_text.h"

namespace zentavo {

namespace {

constexpr std::array<std::string_view, MenuEntryCount> MenuTexts = {
    "Zentavo Users Manual",
    "Amortization Schedule Plus",
    "Loan Payment Amount",
    "Tax-Free vs Non-Tax-Free Yield",
    "Straight-Line Depreciation",
    "Double-Declining Balance Depreciation",
    "Sum-Of-The-Years'-Digits Depreciation",
    "Future Investment Value (Equal Payments)",
    "Future Investment Value (One Payment)",
    "Number of Payments for Future Value",
    "Interest Rate for Future Value",
    "Time Period for Future Value",
    "Present Investment Value (Equal Payments)",
    "Present Investment Value (One Payment)",
    "Present Investment Value (Perpetuities)",
    "Stock Dividend Yield %",
    "Stock Discount Rate %",
    "Stock Value per Share",
    "Treasury Bills Earnings",
    "Treasury Bills Investment Rate",
    "Days Between Two Dates",
    "Date Calculations",
    "Calendar",
    "Calculator",
    "NotePad",
    "Loan with Extra Payments",
};

constexpr int ManualEntry = 1;
constexpr int AmortizationEntry = 2;
constexpr int LoanPaymentEntry = 3;
constexpr int CalendarEntry = 23;
constexpr int CalculatorEntry = 24;
constexpr int NotepadEntry = 25;
constexpr int ExtraPaymentsEntry = 26;

// Keys that end the menu list: Esc, Enter, F1-F3. The empty entries end it when the exit
// confirmation has handled a mouse event and was answered No.
std::array<std::string, 15> MenuExitKeys() {
    std::array<std::string, 15> keys;
    keys[0] = KeyString(0, 27);
    keys[1] = KeyString(0, 13);
    keys[3] = KeyString(59, 0);
    keys[4] = KeyString(60, 0);
    keys[5] = KeyString(61, 0);
    return keys;
}

void StartUp(std::string_view commandTail) {
    ShellState& shell = Shell();
    SetCursorPosition(1, 1);
    const CommandOptions options = ParseCommandTail(commandTail);
    Ui().PrinterPort = static_cast<int16_t>(options.PrinterPort);
    Ui().MonoOverride = options.Mono;
    RunTitles() = LoadReportTitles(TitlesFileName);
    for (size_t i = 0; i < MenuTexts.size(); ++i) {
        shell.MenuItems[i] = MenuTexts[i];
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
    ClearBand(ctx, 8);
    DrawStatusLine(ctx, true);
    const auto exitKeys = MenuExitKeys();
    SetListWindow(ctx, 10, 3, 22, 47);
    ui.ExitGuard = 7;
    ctx.NoSaveUnder = 0;
    ctx.ClickOutsideExits = -1;
    PickList(ctx, shell.MenuItems, {}, exitKeys);
    if (shell.QuitRequested) {
        return false;
    }
    WaitButtonsUp();
    if (ui.ExitGuard == -7) {
        return true;
    }
    ui.ExitGuard = 0;
    MapStatusClick(ctx);
    int entry = ctx.Selection;
    if (ctx.KeyChar == 25 || ctx.KeyChar == 0) {
        if (ctx.KeyCode == 59) {
            entry = CalculatorEntry;
        } else if (ctx.KeyCode == 60) {
            entry = CalendarEntry;
        } else if (ctx.KeyCode == 61) {
            entry = NotepadEntry;
        }
    }
    shell.LastChoice = entry;
    OpenMenuEntry(entry);
    leftFullScreen = entry == AmortizationEntry;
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

void OpenMenuEntry(int entry) {
    // Screens are added here as they are built; an entry without one returns at once.
    UiContext& ctx = Shell().Ctx;
    switch (entry) {
        case ManualEntry:
            ShowManual(ctx, ManualText());
            break;
        case AmortizationEntry:
            AmortizationScreen(ctx);
            break;
        case LoanPaymentEntry:
            LoanPaymentScreen(ctx);
            break;
        case 4:
            TaxFreeYieldScreen(ctx);
            break;
        case 5:
            StraightLineScreen(ctx);
            break;
        case 6:
            DoubleDecliningBalanceScreen(ctx);
            break;
        case 7:
            SumOfTheYearsDigitsScreen(ctx);
            break;
        case 8:
            FutureValueEqualPaymentsScreen(ctx);
            break;
        case 9:
            FutureValueOnePaymentScreen(ctx);
            break;
        case 10:
            PaymentsForFutureValueScreen(ctx);
            break;
        case 11:
            RateForFutureValueScreen(ctx);
            break;
        case 12:
            YearsForFutureValueScreen(ctx);
            break;
        case 13:
            PresentValueEqualPaymentsScreen(ctx);
            break;
        case 14:
            PresentValueOnePaymentScreen(ctx);
            break;
        case 15:
            PresentValuePerpetuityScreen(ctx);
            break;
        case 16:
            StockDividendYieldScreen(ctx);
            break;
        case 17:
            StockDiscountRateScreen(ctx);
            break;
        case 18:
            StockValuePerShareScreen(ctx);
            break;
        case 19:
            TreasuryBillEarningsScreen(ctx);
            break;
        case 20:
            TreasuryBillInvestmentRateScreen(ctx);
            break;
        case 21:
            DaysBetweenDates(ctx);
            break;
        case 22:
            DateCalculations(ctx);
            break;
        case CalendarEntry:
            OpenCalendar(ctx, 0);
            break;
        case CalculatorEntry:
            OpenCalculator(ctx);
            break;
        case NotepadEntry:
            OpenNotepad(ctx);
            break;
        case ExtraPaymentsEntry:
            ExtraPaymentScreen(ctx);
            break;
        default:
            break;
    }
}

}  // namespace zentavo
