#include "calculators/finance_screens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/calculator_cases.h"
#include "calculators/finance_answers.h"
#include "finance/finance_answer.h"
#include "platform/keys.h"
#include "ui/popups.h"

namespace zentavo {
namespace {

using testing::Shown;

// Expected numbers come from the spreadsheet tables of tests/finance (gnumeric) or are worked
// out by hand beside the case.
class FinanceScreens : public testing::CalculatorScreenTest {
   protected:
    // Types each text into the next field over what it held, leaving it with Enter.
    void Fill(const std::vector<std::string>& texts) {
        for (const std::string& text : texts) {
            sys.Press("Ctrl-End").Type(text).Press("Enter");
        }
    }
    // Runs the screen over the script; it is still waiting for input at the end.
    void RunScreen(void (*screen)(UiContext&)) {
        ctx = UiContext{};
        EXPECT_FALSE(Run([&] { screen(ctx); }));
    }
    void ExpectShown(const std::vector<Shown>& expected) {
        for (const Shown& shown : expected) {
            EXPECT_EQ(sys.Text(shown.Row, shown.Column, testing::CellCount(shown.Text)), shown.Text)
                << "at row " << shown.Row << ", column " << shown.Column;
        }
    }
};

TEST_F(FinanceScreens, TimeValueOfMoneySolvesWhicheverValueIsEmpty) {
    struct Case {
        std::vector<std::string> Typed;
        std::string Result;
    };
    // 200,000 over 360 monthly payments at 6 % a year: PMT(0.5 %, 360, 200000) is
    // -1,199.1011 in the spreadsheet; the other rows solve that loan back, and FV(0.4 %, 120,
    // -200, -1000) is 32,340.92.
    const Case cases[] = {
        {{"360", "6", "200000", "", "0"}, "PMT = -1,199.10"},
        {{"", "6", "200000", "-1199.1010503055", "0"}, "N = 360.00"},
        {{"360", "", "200000", "-1199.1010503055", "0"}, "I%YR = 6.0000"},
        {{"360", "6", "", "-1199.1010503055", "0"}, "PV = 200,000.00"},
        {{"120", "4.8", "-1000", "-200", ""}, "FV = 32,340.92"},
        // Payments at the beginning: PMT(0.5 %, 360, 200000, 0, 1) is -1,193.1354.
        {{"360", "6", "200000", "", "0", "12", "Y"}, "PMT = -1,193.14"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Result);
        Fill(c.Typed);
        RunScreen(TimeValueOfMoneyScreen);
        ExpectShown({{8, 23, "Time Value of Money (Solve Any One)"},
                     {10, 19, "Number of Payments (N) : "},
                     {19, 20, c.Result + "   "},
                     {21, 10, std::string(60, ' ')}});
    }
}

TEST_F(FinanceScreens, TimeValueOfMoneyExplainsAndRefuses) {
    // Two values left empty: nothing to show, and the reason line says what to do.
    Fill({"360", "6", "", "", "0"});
    RunScreen(TimeValueOfMoneyScreen);
    ExpectShown({{19, 20, std::string(50, ' ')}, {21, 10, std::string(OneUnknownReason)}});
    EXPECT_TRUE(sys.Sounds.empty());

    // A letter in a number field and anything but Y or N in the last field are refused
    // with the error sound and never reach their fields.
    sys.Press("x").Press("Enter");
    for (int i = 0; i < 5; ++i) {
        sys.Press("Enter");
    }
    sys.Press("Q").Press("Enter");
    RunScreen(TimeValueOfMoneyScreen);
    EXPECT_EQ(sys.Sounds.size(), 2u);
    EXPECT_EQ(sys.Text(10, 45, 10), "░░░░░░░░░░");  // still empty
    EXPECT_NE(sys.Text(16, 45, 1), "Q");
}

TEST_F(FinanceScreens, RateConversionEitherWay) {
    struct Case {
        std::vector<std::string> Typed;
        std::string Result;
        std::string Reason;
    };
    // EFFECT(6 %, 12) = 6.1678 %, NOMINAL(8 %, 4) = 7.7706 %, EXP(5 %) - 1 = 5.1271 %.
    const Case cases[] = {
        {{"6", "12", ""}, "Effective = 6.1678", ""},
        {{"", "4", "8"}, "Nominal = 7.7706", ""},
        {{"5", "C", ""}, "Effective = 5.1271", ""},
        {{"6", "400", ""}, "", "Compounding periods must be 1 to 365 or C."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed[1]);
        Fill(c.Typed);
        RunScreen(InterestRateConversionScreen);
        std::string result = c.Result;
        result.resize(50, ' ');
        std::string reason = c.Reason;
        reason.resize(60, ' ');
        ExpectShown(
            {{10, 22, "Effective and Nominal Interest Rates"}, {16, 20, result}, {18, 10, reason}});
    }
}

TEST_F(FinanceScreens, CashFlowsShowEveryResult) {
    // -100, 60, 60 at 10 %: NPV 4.1322, IRR 13.0662 %, MIRR 12.2497 % (gnumeric), paid back
    // after 1 + 40/60 periods, discounted after 1 + (100 - 54.55) / 49.59 = 1.92.
    Fill({"10", "10", "10", "", "-100", "60", "", "60", ""});
    RunScreen(CashFlowScreen);
    ExpectShown({{8, 21, "Net Present Value and IRR (Cash Flows)"},
                 {10, 46, "NPV = 4.13 "},
                 {11, 46, "IRR = 13.0662 "},
                 {12, 46, "MIRR = 12.2497 "},
                 {13, 46, "Payback = 1.67 "},
                 {14, 46, "Discounted Payback = 1.92 "},
                 {16, 5, "CF0"},
                 {17, 5, "CF1"},
                 {23, 4, std::string(74, ' ')}});
}

TEST_F(FinanceScreens, CashFlowTableScrollsPastItsFiveRows) {
    // CF0 -1000 and seven flows of 200: at a rate of 0 the NPV is 400 and the total first
    // turns non-negative at the end of period 5.
    Fill({"0", "", "", "", "-1000"});
    for (int i = 0; i < 7; ++i) {
        Fill({"200", ""});
    }
    RunScreen(CashFlowScreen);
    ExpectShown({{10, 46, "NPV = 400.00 "},
                 {13, 46, "Payback = 5.00 "},
                 // The row after CF7 waits at the bottom: CF4 to CF8 are on show.
                 {17, 5, "CF4 "},
                 {20, 5, "CF7 "},
                 {20, 11, "200"},
                 {21, 5, "CF8 "},
                 {23, 4, std::string(NoAnswerText(NoAnswer::MissingInput))}});

    // PgUp from the table scrolls back to the first rows.
    Fill({"0", "", "", "", "-1000"});
    for (int i = 0; i < 7; ++i) {
        Fill({"200", ""});
    }
    sys.Press("PgUp").Press("PgUp");
    RunScreen(CashFlowScreen);
    ExpectShown({{17, 5, "CF1 "}, {17, 11, "200"}, {21, 5, "CF5 "}});
}

TEST_F(FinanceScreens, UpFromTheTableGoesBackToCf0) {
    // Up in CF1's amount returns to CF0, which is retyped: -250 + 300 / 1.1 = 22.73.
    Fill({"10", "", "", "", "-100"});
    sys.Press("Up");
    Fill({"-250", "300"});
    RunScreen(CashFlowScreen);
    ExpectShown({{16, 11, "-250 "}, {17, 11, "300 "}, {10, 46, "NPV = 22.73 "}});
}

TEST_F(FinanceScreens, CashFlowsThatNeverPayBackSayWhy) {
    Fill({"5", "5", "5", "", "-1000", "100", "5"});
    RunScreen(CashFlowScreen);
    // IRR(-1000, 100 x 5) = -19.4019 % in the spreadsheet.
    ExpectShown({{11, 46, "IRR = -19.4019 "},
                 {13, 46, std::string(32, ' ')},
                 {23, 4, std::string(NoAnswerText(NoAnswer::NeverPaidBack))}});
}

TEST_F(FinanceScreens, DatedFlowsTakeBothDateForms) {
    // gnumeric: XNPV(9 %) = 2,086.6476 and XIRR = 37.3363 %.
    Fill({"9", "", "01/01/2024", "-10000", "2024-03-01", "2750", "10/30/2024", "4250", "02/15/2025",
          "3250", "04/01/2025", "2750"});
    RunScreen(DatedCashFlowScreen);
    ExpectShown({{8, 24, "Dated Cash Flows (XNPV and XIRR)"},
                 {10, 46, "XNPV = 2,086.65 "},
                 {11, 46, "XIRR = 37.3363 "},
                 {14, 5, "1   "},
                 {14, 10, "01/01/2024"},
                 {15, 10, "2024-03-01"}});
    EXPECT_TRUE(sys.Sounds.empty());
}

TEST_F(FinanceScreens, DatedFlowsRefuseADayThatDoesNotExist) {
    // 30 February is refused: the error sound, and the next text goes into the same field.
    Fill({"9", "", "02/30/2024", "01/01/2024"});
    RunScreen(DatedCashFlowScreen);
    EXPECT_EQ(sys.Sounds.size(), 1u);
    // The amount field beside it is still empty.
    ExpectShown({{14, 10, "01/01/2024"}, {14, 22, "   "}});
}

TEST_F(FinanceScreens, F2InADateFieldPicksTheDateOnTheCalendar) {
    Popups().Calendar = [](UiContext& c, int) {
        ++testing::toolCalls.Calendar;
        c.Month = 2;
        c.Day = 29;
        c.Year = 2024;
        c.KeyCode = 0;
        c.KeyChar = CharEnter;
    };
    Fill({"9", ""});
    sys.Press("F2");
    RunScreen(DatedCashFlowScreen);
    EXPECT_EQ(testing::toolCalls.Calendar, 1);
    ExpectShown({{14, 10, "02-29-2024"}});
}

TEST_F(FinanceScreens, BondSolvesPriceOrYield) {
    // gnumeric, settlement 2008-02-15, maturity 2017-11-15, 5 % coupon twice a year on
    // actual/actual: PRICE at 6 % = 92.6909, accrued 100 x 0.05 / 2 x 92 / 182 = 1.2637,
    // YIELD at 98.5 = 5.1970 %; durations from the table's derivation.
    Fill({"02/15/2008", "11/15/2017", "5", "6", "", "100", "2", "1"});
    RunScreen(BondScreen);
    ExpectShown({{8, 30, "Bond Price and Yield"},
                 {10, 46, "Price = 92.6909 "},
                 {11, 46, "Yield = 6.0000 "},
                 {12, 46, "Accrued Interest = 1.2637 "},
                 {13, 46, "Price with Interest = 93.9547 "},
                 {14, 46, "Duration = 7.6423 "},
                 {15, 46, "Modified Duration = 7.4197 "}});

    Fill({"02/15/2008", "11/15/2017", "5", "", "98.5", "100", "2", "1"});
    RunScreen(BondScreen);
    ExpectShown({{10, 46, "Price = 98.5000 "}, {11, 46, "Yield = 5.1970 "}});

    Fill({"02/15/2008", "11/15/2017", "5", "6", "98.5"});
    RunScreen(BondScreen);
    ExpectShown(
        {{10, 46, std::string(32, ' ')}, {22, 4, "Leave either the yield or the price empty."}});
}

}  // namespace
}  // namespace zentavo
