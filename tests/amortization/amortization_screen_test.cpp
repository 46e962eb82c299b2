#include "amortization/amortization_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "amortization/amortization_fixture.h"
#include "ui/main_screen.h"

namespace zentavo {
namespace {

using AmortizationScreenTest = testing::AmortizationTest;

// What became of one set of inputs: the schedule with its summary box, the screen left, or
// the form still running on the input screen.
enum class Ending { Schedule, Left, Form };

struct InputCase {
    const char* Name;
    const char* Principal;
    const char* Rate;
    const char* Payments;
    const char* Frequency;
    const char* Payment;
    const char* LastKey;  // leaves the payment field
    Ending Expected;
    int Beeps;
    // The summary box of a schedule: principal, yearly rate, number, payment (column 37).
    const char* Summary[4];
};

TEST_F(AmortizationScreenTest, AcceptingSolvingAndRefusingInputs) {
    const InputCase cases[] = {
        {"payment solved",
         "10000",
         "12",
         "12",
         "M",
         "",
         "Enter",
         Ending::Schedule,
         0,
         {"    $10,000.00", "      12.00000", "            12", "       $888.49"}},
        {"rate solved",
         "10000",
         "",
         "12",
         "M",
         "888.49",
         "Enter",
         Ending::Schedule,
         0,
         {"    $10,000.00", "      12.00046", "            12", "       $888.49"}},
        {"number solved and rounded up",
         "10000",
         "12",
         "",
         "M",
         "888.49",
         "Enter",
         Ending::Schedule,
         0,
         {"    $10,000.00", "      12.00000", "            12", "       $888.49"}},
        {"principal solved",
         "",
         "12",
         "12",
         "M",
         "888.49",
         "Enter",
         Ending::Schedule,
         0,
         {"    $10,000.02", "      12.00000", "            12", "       $888.49"}},
        {"empty frequency is yearly",
         "10000",
         "12",
         "12",
         "",
         "",
         "Enter",
         Ending::Schedule,
         0,
         {"    $10,000.00", "      12.00000", "            12", "     $1,614.37"}},
        {"savings plan",
         "1000",
         "6",
         "24",
         "M",
         "-100",
         "Enter",
         Ending::Schedule,
         0,
         {"     $1,000.00", "       6.00000", "            24", "       $100.00"}},
        {"Esc in the payment field still goes on",
         "10000",
         "12",
         "12",
         "M",
         "",
         "Esc",
         Ending::Schedule,
         0,
         {"    $10,000.00", "      12.00000", "            12", "       $888.49"}},
        {"499 payments", "10000", "12", "499", "M", "", "Enter", Ending::Schedule, 0, {}},
        {"500 payments are refused", "10000", "12", "500", "M", "", "Enter", Ending::Form, 0, {}},
        {"two values, then Esc", "10000", "12", "", "M", "", "Esc", Ending::Left, 0, {}},
        {"rate search cannot start", "10000", "", "12", "M", "500", "Enter", Ending::Form, 1, {}},
        {"Esc with values that cannot be settled stays to say why",
         "10000",
         "",
         "12",
         "M",
         "500",
         "Esc",
         Ending::Form,
         1,
         {}},
        {"payment barely above the interest",
         "10000",
         "12",
         "",
         "M",
         "100.2",
         "Enter",
         Ending::Form,
         1,
         {}},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.Name);
        sys.Sounds.clear();
        ClearBand(ctx, 1);
        sys.Type(c.Principal).Press("Enter").Type(c.Rate).Press("Enter").Type(c.Payments);
        sys.Press("Enter").Press("Ctrl-End").Type(c.Frequency).Press("Enter");
        sys.Type(c.Payment).Press(c.LastKey);
        const bool returned = RunScreen();
        EXPECT_EQ(returned, c.Expected == Ending::Left);
        EXPECT_EQ(BeepCount(), c.Beeps);
        const bool scheduleShown = sys.Text(2, 56, 18) == "Starting Principal";
        EXPECT_EQ(scheduleShown, c.Expected == Ending::Schedule);
        if (c.Expected == Ending::Schedule && c.Summary[0] != nullptr) {
            for (int row = 2; row <= 5; ++row) {
                EXPECT_EQ(sys.Text(row, 37, 14), c.Summary[row - 2]) << "row " << row;
            }
        }
    }
}

// `text` followed by `fill` up to `width` cells, as a field or line shows it.
std::string PadTo(std::string_view text, size_t width, std::string_view fill) {
    std::string shown(text);
    for (size_t i = text.size(); i < width; ++i) shown += fill;
    return shown;
}

// Values that cannot be settled once went back to the last schedule's texts (or to the menu,
// with everything lost): now the form keeps every typed value and one line says why.
TEST_F(AmortizationScreenTest, UnsettledValuesStayWithTheirReason) {
    struct Case {
        const char* name;
        const char* principal;
        const char* rate;
        const char* payments;
        const char* payment;
        const char* reason;
    };
    const Case cases[] = {
        {"payment barely above the interest", "20000", "12", "", "100.2",
         "These payments never repay the loan: raise the payment."},
        {"rate search cannot start", "10000", "", "12", "500",
         "The payments add up to no more than the principal."},
        {"some 57000 months", "10000", "0.12", "", "1.0031",
         "More than 32,767 payments needed: raise the payment."},
        {"rate too small", "10000", "1e-30", "12", "",
         "The interest rate is too small to work with."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sys.Sounds.clear();
        // A first schedule keeps its texts; the values typed afterwards must survive.
        TypeInputs("5000", "6", "10", "M", "");
        sys.Press("Esc");
        for (const char* text : {c.principal, c.rate, c.payments}) {
            sys.Press("Ctrl-End").Type(text).Press("Enter");
        }
        sys.Press("Enter").Press("Ctrl-End").Type(c.payment).Press("Enter");
        EXPECT_FALSE(RunScreen());
        EXPECT_EQ(BeepCount(), 1);
        EXPECT_EQ(sys.Text(10, 20, 26), "Amortization Schedule Plus");
        EXPECT_EQ(sys.Text(13, 45, 10), PadTo(c.principal, 10, "░"));
        EXPECT_EQ(sys.Text(14, 45, 10), PadTo(c.rate, 10, " "));
        EXPECT_EQ(sys.Text(15, 45, 4), PadTo(c.payments, 4, " "));
        EXPECT_EQ(sys.Text(17, 45, 9), PadTo(c.payment, 9, " "));
        EXPECT_EQ(sys.Text(18, 5, 55), PadTo(c.reason, 55, " "));
    }
}

// A schedule whose amounts overflow comes back to the form, values kept, with the reason.
TEST_F(AmortizationScreenTest, ScheduleTooLargeComesBackWithItsReason) {
    // A savings balance at 50 % a month passes the largest single within the 499 periods.
    TypeInputs("9999999999", "600", "499", "M", "-1");
    EXPECT_FALSE(RunScreen());
    EXPECT_EQ(BeepCount(), 1);
    EXPECT_EQ(sys.Text(13, 45, 10), "9999999999");
    EXPECT_EQ(sys.Text(18, 5, 42), "The amounts grow too large for a schedule.");
}

TEST_F(AmortizationScreenTest, EscFromTheScheduleComesBackWithTheValuesKept) {
    TypeInputs("10000", "7.5%", "36", "y", "");
    sys.Press("End").Press("Esc");
    EXPECT_FALSE(RunScreen());
    EXPECT_EQ(sys.Text(2, 67, 4), "(TM)");  // the banner is drawn again
    EXPECT_EQ(sys.Text(13, 45, 10), "10000░░░░░");
    EXPECT_EQ(sys.Text(14, 45, 10), "7.5%      ");
    EXPECT_EQ(sys.Text(15, 45, 4), "36  ");
    EXPECT_EQ(sys.Text(16, 45, 1), "Y");  // upper-cased
    EXPECT_EQ(sys.Text(17, 45, 9), "         ");
    // The same values again, from the first field: Enter through to the payment field.
    TypeInputs("10000", "7.5%", "36", "y", "");
    sys.Press("End").Press("Esc").Press("Enter").Press("Enter").Press("Enter").Press("Enter");
    sys.Press("Enter");
    EXPECT_FALSE(RunScreen());
    EXPECT_EQ(sys.Text(4, 56, 16), "Number of Years ");
    EXPECT_EQ(HighlightedPeriod(), "     1");
}

TEST_F(AmortizationScreenTest, PopupKeysComeBackToTheSameField) {
    sys.Type("10000").Press("Enter").Press("F1").Press("F3").Click(25, 20);
    EXPECT_FALSE(RunScreen());
    EXPECT_EQ(calculatorCalls, 2);
    EXPECT_EQ(notepadCalls, 1);
    EXPECT_EQ(sys.CursorRow(), 14);
    EXPECT_EQ(sys.CursorColumn(), 45);
}

}  // namespace
}  // namespace zentavo
