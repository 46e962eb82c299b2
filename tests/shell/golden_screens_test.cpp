// Whole screens of the running program against the goldens in tests/golden/: the start
// screen, every menu entry's first screen, each calculator after a solve, the schedule, the
// pop-up tools over a form, the exit box and monochrome. Each is reached as a user would,
// from the start of the program. ZENTAVO_UPDATE_GOLDEN=1 rewrites the files; review the diff.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "amortization/report_titles.h"
#include "shell/main_menu.h"
#include "shell/shell_state.h"
#include "support/golden.h"
#include "support/screen_test.h"
#include "tools/calculator/calculator.h"
#include "tools/editor/notepad.h"
#include "ui/popups.h"

namespace zentavo {
namespace {

using Script = std::function<void(HeadlessPlatform&)>;

// Down to menu entry n (counted from 1) and Enter.
Script Open(int entry) {
    return [entry](HeadlessPlatform& sys) {
        for (int i = 1; i < entry; ++i) {
            sys.Press("Down");
        }
        sys.Press("Enter");
    };
}

// Entry n, then each text typed over the next field and left with Enter.
Script Solve(int entry, std::vector<std::string> typed) {
    return [entry, typed](HeadlessPlatform& sys) {
        Open(entry)(sys);
        for (const std::string& text : typed) {
            sys.Press("Ctrl-End").Type(text).Press("Enter");
        }
    };
}

// One script after another.
Script Then(Script first, Script second) {
    return [first, second](HeadlessPlatform& sys) {
        first(sys);
        second(sys);
    };
}

Script Keys(std::vector<std::string> keys) {
    return [keys](HeadlessPlatform& sys) {
        for (const std::string& key : keys) {
            sys.Press(key);
        }
    };
}

struct GoldenCase {
    const char* Name;  // the golden's file name
    Script Act;
    const char* Tail = "";  // the command line
    CalendarDate Today{12, 12, 2026};
};

// The loan form with the worked example solved: 10,000 at 12% over 12 months.
const Script LoanSolved = Solve(3, {"10000", "12", "12"});
// A loan with a monthly extra and one one-off payment.
const Script ExtraPaymentsSolved =
    Solve(31, {"200000", "6.5", "360", "", "100", "1000", "6", "2027-01-01"});

const GoldenCase Cases[] = {
    {"start_screen", Keys({})},
    {"exit_box", Keys({"Down", "Esc"})},
    {"start_screen_monochrome", Keys({}), "m"},
    {"loan_payment_solved_monochrome", LoanSolved, "m"},
    {"entry_28_cash_flows_monochrome", Open(28), "m"},
    {"loan_with_extra_payments_solved_monochrome", ExtraPaymentsSolved, "m"},
    {"entry_01_users_manual", Open(1)},
    {"entry_02_amortization", Open(2)},
    {"entry_03_loan_payment", Open(3)},
    {"entry_04_tax_free_yield", Open(4)},
    {"entry_05_straight_line", Open(5)},
    {"entry_06_double_declining", Open(6)},
    {"entry_07_sum_of_years_digits", Open(7)},
    {"entry_08_future_value_equal_payments", Open(8)},
    {"entry_09_future_value_one_payment", Open(9)},
    {"entry_10_payments_for_future_value", Open(10)},
    {"entry_11_rate_for_future_value", Open(11)},
    {"entry_12_years_for_future_value", Open(12)},
    {"entry_13_present_value_equal_payments", Open(13)},
    {"entry_14_present_value_one_payment", Open(14)},
    {"entry_15_present_value_perpetuity", Open(15)},
    {"entry_16_stock_dividend_yield", Open(16)},
    {"entry_17_stock_discount_rate", Open(17)},
    {"entry_18_stock_value_per_share", Open(18)},
    {"entry_19_treasury_bill_earnings", Open(19)},
    {"entry_20_treasury_bill_rate", Open(20)},
    {"entry_21_days_between_dates", Open(21)},
    {"entry_22_date_calculations", Open(22)},
    {"entry_23_calendar", Open(23)},
    {"entry_24_calculator", Open(24)},
    {"entry_25_notepad", Open(25)},
    {"entry_26_time_value_of_money", Open(26)},
    {"entry_27_effective_nominal_rates", Open(27)},
    {"entry_28_cash_flows", Open(28)},
    {"entry_29_dated_cash_flows", Open(29)},
    {"entry_30_bond_price_and_yield", Open(30)},
    {"entry_31_loan_with_extra_payments", Open(31)},
    // Results, from cases worked out beside the calculators' own tests.
    {"amortization_schedule", Then(Open(2), Keys({"1", "0", "0", "0", "0", "Enter", "1", "2",
                                                  "Enter", "1", "2", "Enter", "Enter", "Enter"}))},
    {"loan_payment_solved", LoanSolved},
    {"tax_free_yield_solved", Solve(4, {"6", "28", "N"})},
    {"straight_line_solved", Solve(5, {"1000", "100", "3"})},
    {"double_declining_solved", Solve(6, {"1000", "100", "5"})},
    {"sum_of_years_digits_solved", Solve(7, {"1500", "0", "5"})},
    {"loan_with_extra_payments_solved", ExtraPaymentsSolved},
    {"future_value_equal_payments_solved", Solve(8, {"1000", "10", "2", "100", "Y"})},
    {"future_value_one_payment_solved", Solve(9, {"1000", "10", "2"})},
    {"payments_for_future_value_solved", Solve(10, {"1000", "12", "100", "m"})},
    {"rate_for_future_value_solved", Solve(11, {"2000", "1000", "10"})},
    {"years_for_future_value_solved", Solve(12, {"2000", "1000", "7.2"})},
    {"present_value_equal_payments_solved", Solve(13, {"100", "10", "3", "Y"})},
    {"present_value_one_payment_solved", Solve(14, {"1000", "10", "2"})},
    {"present_value_perpetuity_solved", Solve(15, {"100", "5"})},
    {"stock_dividend_yield_solved", Solve(16, {"3", "60"})},
    {"stock_discount_rate_solved", Solve(17, {"2", "50", "5"})},
    {"stock_value_per_share_solved", Solve(18, {"2", "9", "5"})},
    {"treasury_bill_earnings_solved", Solve(19, {"10000", "5", "91"})},
    {"treasury_bill_rate_solved", Solve(20, {"10000", "9875", "91"})},
    {"days_between_dates_solved",
     Then(Open(21),
          Keys({"Enter", "Right", "Right", "Right", "Right", "Right", "Right", "Right", "Enter"})),
     "",
     {12, 25, 1993}},
    {"date_calculations_solved",
     Then(Open(22), Keys({"Enter", "2", "9", "Enter"})),
     "",
     {1, 31, 1996}},
    // The pop-up tools over a solved form.
    {"loan_payment_calculator", Then(LoanSolved, Keys({"F1"}))},
    {"loan_payment_calendar", Then(LoanSolved, Keys({"F2"}))},
    {"loan_payment_notepad", Then(LoanSolved, Keys({"F3"}))},
};

// Failures name the case, not its bytes.
void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << c.Name;
}

class GoldenScreens : public testing::ScreenTest, public ::testing::WithParamInterface<GoldenCase> {
   protected:
    GoldenScreens() {
        // A fresh run each time: nothing kept from an earlier case.
        Shell() = ShellState{};
        TheDeskCalculator() = DeskCalculator{};
        RunTitles() = {};
        InstallPopupTools();
        for (std::string& line : NotepadText()) {
            line.clear();
        }
    }
    ~GoldenScreens() override {
        Popups() = PopupTools{};
    }
};

TEST_P(GoldenScreens, MatchesItsGolden) {
    const GoldenCase& c = GetParam();
    sys.SetToday(c.Today);
    c.Act(sys);
    // Every screen here waits for the next key when the script runs out.
    EXPECT_FALSE(Run([&] { RunZentavo(c.Tail); }));
    EXPECT_TRUE(testing::MatchesGolden(sys, c.Name));
}

INSTANTIATE_TEST_SUITE_P(Screens, GoldenScreens, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<GoldenCase>& param) {
                             return std::string(param.param.Name);
                         });

}  // namespace
}  // namespace zentavo
