#include "amortization/extra_payment_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

#include "amortization/amortization_fixture.h"
#include "amortization/extra_schedule_lines.h"

namespace zentavo {
namespace {

// The screen over the scripted platform (today is 12-12-2026), in a scratch directory.
class ExtraPaymentScreenTest : public testing::AmortizationTest {
   protected:
    bool RunExtraScreen() {
        return Run([&] { ExtraPaymentScreen(ctx); });
    }
    // Types the first seven fields, each left with Enter; the date field keeps its text.
    void TypeLoan(std::string_view amount, std::string_view rate, std::string_view months,
                  std::string_view payment = "", std::string_view monthly = "",
                  std::string_view yearly = "", std::string_view month = "") {
        for (std::string_view text : {amount, rate, months, payment, monthly, yearly, month}) {
            sys.Type(text).Press("Enter");
        }
    }
    std::string Result(int row, int column) const {
        return sys.Text(row, column, 14);
    }
};

TEST_F(ExtraPaymentScreenTest, ResultsAndTheSavingAfterEveryField) {
    // The decimal model's "monthly and yearly extras" loan without its one-off: first the
    // plain loan (level payment 1,264.14, 360 payments), then with 100 a month and 1000 each
    // June. The date field starts on the first of next month.
    TypeLoan("200000", "6.5", "360");
    EXPECT_FALSE(RunExtraScreen());
    EXPECT_EQ(sys.Text(8, 29, 24), "Loan with Extra Payments");
    EXPECT_EQ(sys.Text(18, 40, 10), "01/01/2027");
    EXPECT_EQ(Result(20, 26), "     $1,264.14");
    EXPECT_EQ(Result(21, 26), "           360");
    EXPECT_EQ(Result(22, 26), "         $0.00");
    EXPECT_EQ(Result(20, 60), "    12/01/2056");
    EXPECT_EQ(Result(21, 60), "   $255,085.82");
    EXPECT_EQ(Result(22, 60), "             0");
    EXPECT_EQ(sys.Attr(20, 30), 31);
    EXPECT_EQ(sys.Text(23, 5, 71), std::string(71, ' '));
    EXPECT_EQ(sys.Text(25, 64, 13), "F9 - Schedule");
    EXPECT_EQ(sys.Attr(25, 64), 32);

    TypeLoan("200000", "6.5", "360", "", "100", "1000", "6");
    sys.Press("Ctrl-End").Type("2027-01-01").Press("Enter");
    sys.Type("12").Press("Enter").Type("5000").Press("Enter");
    EXPECT_FALSE(RunExtraScreen());
    EXPECT_EQ(Result(21, 26), "           244");
    EXPECT_EQ(Result(22, 26), "    $98,465.26");
    EXPECT_EQ(Result(20, 60), "    04/01/2047");
    EXPECT_EQ(Result(21, 60), "   $156,620.56");
    EXPECT_EQ(Result(22, 60), "           116");
}

TEST_F(ExtraPaymentScreenTest, ReasonLineInsteadOfResults) {
    struct Case {
        const char* name;
        const char* amount;
        const char* rate;
        const char* months;
        const char* payment;
        const char* reason;
    };
    // 100000 x 12 / 1200 = 1000.00 of interest a month.
    const Case cases[] = {
        {"payment below the interest", "100000", "12", "360", "999",
         "The payment $999.00 does not cover the interest of $1,000.00 a month."},
        {"too many payments", "1000", "6", "40000", "", "At most 32,767 payments."},
        {"nothing typed yet", "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TypeLoan(c.amount, c.rate, c.months, c.payment);
        EXPECT_FALSE(RunExtraScreen());
        std::string reason = c.reason;
        reason.resize(71, ' ');
        EXPECT_EQ(sys.Text(23, 5, 71), reason);
        EXPECT_EQ(Result(20, 26), std::string(14, ' '));
        EXPECT_EQ(Result(21, 60), std::string(14, ' '));
    }
    // F9 with nothing to show beeps and stays.
    TypeLoan("100000", "12", "360", "999");
    sys.Press("F9");
    EXPECT_FALSE(RunExtraScreen());
    EXPECT_EQ(BeepCount(), 1);
    EXPECT_EQ(sys.Text(5, 37, 14), std::string(14, ' '));
}

TEST_F(ExtraPaymentScreenTest, F2PicksTheFirstPaymentDate) {
    // Seven Enters reach the date field; the calendar opens on its date (January 2027) and
    // Right Right Enter picks the 3rd, shown with slashes like a typed date.
    TypeLoan("1000", "6", "12");
    sys.Press("F2").Press("Right").Press("Right").Press("Enter");
    EXPECT_FALSE(RunExtraScreen());
    EXPECT_EQ(sys.Text(18, 40, 10), "01/03/2027");
    EXPECT_EQ(Result(20, 60), "    12/03/2027");
}

TEST_F(ExtraPaymentScreenTest, OneOffTableScrollsAndCounts) {
    // 1200 at 0 % over 12 months: 100.00 a month. Down from the table's last row on show
    // scrolls; a one-off of 600 typed into row 6 with payment 1 leaves 500 after it, paid in
    // five more payments: 6 in all, 6 saved.
    TypeLoan("1200", "0", "12");
    sys.Press("Enter");  // the date field
    for (int i = 0; i < 5; ++i) sys.Press("Down");
    sys.Type("1").Press("Tab").Type("600").Press("Up");
    EXPECT_FALSE(RunExtraScreen());
    EXPECT_EQ(sys.Text(17, 53, 16), "Rows 2-6 of 20  ");
    EXPECT_EQ(sys.Text(16, 55, 5), "1    ");
    EXPECT_EQ(Result(21, 26), "             6");
    EXPECT_EQ(Result(22, 60), "             6");
    // Up from the table's first row goes back to the date field: twelve payments from
    // March 2027 end in February 2028.
    TypeLoan("1200", "0", "12");
    sys.Press("Enter").Press("Up").Press("Ctrl-End").Type("2027-03-01").Press("Enter");
    EXPECT_FALSE(RunExtraScreen());
    EXPECT_EQ(sys.Text(18, 40, 10), "2027-03-01");
    EXPECT_EQ(Result(20, 60), "    02/01/2028");
}

TEST_F(ExtraPaymentScreenTest, ScheduleListOpensOnF9OrEnterOnTheLastField) {
    // 1000 at 0 % over 3 months from November 2027: 333.33, 333.33 and 333.34.
    TypeLoan("1000", "0", "3");
    sys.Press("Ctrl-End").Type("11/15/2027").Press("Enter");
    sys.Press("F9");
    EXPECT_FALSE(RunExtraScreen());
    EXPECT_EQ(sys.Text(9, 3, 76), ExtraHeading2);
    EXPECT_EQ(sys.Text(11, 3, 76),
              "    1 Nov-2027    333.33      0.00      0.00    333.33     666.67       0.00");
    EXPECT_EQ(sys.Text(13, 3, 34), "   Year 2027 total                ");
    EXPECT_EQ(sys.Text(14, 3, 14), "    3 Jan-2028");
    EXPECT_EQ(sys.RowText(25),
              "F1 Calc  F2 Calendar  F3 Notepad  F4 Titles  F5 Print  F6 File  F7 CSV  F8 Years");

    // F8 hides the subtotals; Esc goes back to the fields, kept.
    TypeLoan("1000", "0", "3");
    sys.Press("Ctrl-End").Type("11/15/2027").Press("Enter").Press("F9").Press("F8");
    EXPECT_FALSE(RunExtraScreen());
    EXPECT_EQ(sys.Text(13, 3, 14), "    3 Jan-2028");
    TypeLoan("1000", "0", "3");
    sys.Press("F9").Press("Esc");
    EXPECT_FALSE(RunExtraScreen());
    EXPECT_EQ(sys.Text(11, 40, 10), "1000      ");
    EXPECT_EQ(Result(21, 26), "             3");

    // Enter on the very last field (the amount of one-off row 20) opens it too: 39 Enters
    // from the table's first field reach it, scrolling a row at a time, and one more opens
    // the list. A click on the status line's F9 as well.
    for (const int enters : {39, 40}) {
        TypeLoan("1000", "0", "3");
        sys.Press("Enter");
        for (int i = 0; i < enters; ++i) sys.Press("Enter");
        EXPECT_FALSE(RunExtraScreen());
        const bool listShown = sys.Text(11, 3, 76).find("Jan-2027") != std::string::npos;
        EXPECT_EQ(listShown, enters == 40);
        if (enters == 39) {
            EXPECT_EQ(sys.Text(17, 53, 17), "Rows 16-20 of 20 ");
        }
    }
    sys.SetMouseButtons(2);
    TypeLoan("1000", "0", "3");
    sys.Click(25, 70);
    EXPECT_FALSE(RunExtraScreen());
    EXPECT_NE(sys.Text(11, 3, 76).find("Jan-2027"), std::string::npos);
}

TEST_F(ExtraPaymentScreenTest, PrintSaveAndCsvOfTheSchedule) {
    RunTitles() = {"Jane Q. Borrower", "", "", "", ""};
    TypeLoan("1000", "0", "3", "", "", "150", "12");
    sys.Press("Ctrl-End").Type("11/15/2027").Press("Enter");
    sys.Press("F9").Press("F5").Press("F6").Press("Enter").Press("F7").Press("Enter");
    EXPECT_FALSE(RunExtraScreen());
    // The notice takes the whole key line, which here runs from column 1 to 80: nothing of
    // the keys is left beside it.
    EXPECT_EQ(sys.RowText(25), (" Saved ZTEXTRA.CSV" + std::string(62, ' ')));
    // 333.33 in November; 483.33 in December with the yearly 150; the 183.34 left in January.
    const std::string saved = FileBytes("ZTEXTRA.ZT");
    EXPECT_EQ(saved.substr(0, 18), "Jane Q. Borrower\r\n");
    EXPECT_NE(saved.find("  Extra Yearly $  :       $150.00 in Dec  Number of Payments   :"
                         "              3\r\n"),
              std::string::npos);
    EXPECT_NE(saved.find("\r\n    2 Dec-2027    333.33    150.00      0.00    483.33     "
                         "183.34       0.00\r\n"),
              std::string::npos);
    // The printer gets the same pages between form feeds.
    const std::string printed = sys.Printed[1];
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed.front(), '\f');
    EXPECT_NE(printed.find("   Year 2028 total"), std::string::npos);
    EXPECT_EQ(FileBytes("ZTEXTRA.CSV"),
              "No.,Date,Payment,Extra,Interest,Principal,Balance,Cumulative Interest\n"
              "1,Nov-2027,333.33,0.00,0.00,333.33,666.67,0.00\n"
              "2,Dec-2027,333.33,150.00,0.00,483.33,183.34,0.00\n"
              "3,Jan-2028,183.34,0.00,0.00,183.34,0.00,0.00\n");
}

}  // namespace
}  // namespace zentavo
