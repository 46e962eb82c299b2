#include "calculators/loan_payment.h"

#include <gtest/gtest.h>

#include <string>

#include "support/screen_test.h"
#include "ui/popups.h"

namespace zentavo {
namespace {

TEST(ComputeLoanPayment, RaisesThePaymentToTheNextCent) {
    const auto loan = ComputeLoanPayment(10000, 12, 12);
    ASSERT_TRUE(loan.has_value());
    // The exact annuity payment is 888.48788; 0.0049 (single) is added.
    EXPECT_NEAR(loan->Payment, 888.48788 + 0.004900000058114529, 1e-5);
    EXPECT_NEAR(loan->TotalInterest, 661.91344, 1e-5);
}

TEST(ComputeLoanPayment, GuardsRefuseNonPositiveInputs) {
    const double cases[][3] = {
        {10000, 0, 12}, {0, 12, 12}, {10000, 12, 0}, {-5, 12, 12}, {10000, -1, 12}, {1, 1, -3},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(ComputeLoanPayment(c[0], c[1], c[2]).has_value())
            << c[0] << ' ' << c[1] << ' ' << c[2];
    }
}

// What the fake pop-up tools saw.
struct ToolCalls {
    int Calculator = 0;
    int Calendar = 0;
    int CalendarFlag = -1;
    int Notepad = 0;
};
ToolCalls calls;

class LoanScreenTest : public testing::ScreenTest {
   protected:
    void SetUp() override {
        calls = ToolCalls{};
        Popups().Calculator = [](UiContext& c) {
            ++calls.Calculator;
            c.KeyCode = 0;
        };
        Popups().Calendar = [](UiContext& c, int flag) {
            ++calls.Calendar;
            calls.CalendarFlag = flag;
            c.KeyCode = 0;
        };
        Popups().Notepad = [](UiContext&) { ++calls.Notepad; };
    }
    void TearDown() override {
        Popups() = PopupTools{};
    }
    bool RunScreen() {
        return Run([&] { LoanPaymentScreen(ctx); });
    }
    // The field being edited, told by where the cursor is.
    int EditedField() const {
        return sys.CursorColumn() == 45 ? sys.CursorRow() - 12 : 0;
    }
    std::string Payment() const {
        return sys.Text(17, 44, 15);
    }
    std::string Interest() const {
        return sys.Text(18, 44, 15);
    }
};

TEST_F(LoanScreenTest, WorkedExampleAndWrapToTheFirstField) {
    sys.Type("10000").Press("Enter").Type("12").Press("Enter");
    EXPECT_FALSE(RunScreen());
    // Results are recomputed after every field; incomplete inputs leave them blank.
    EXPECT_EQ(Payment(), std::string(15, ' '));
    EXPECT_EQ(EditedField(), 3);
    sys.Type("10000").Press("Enter").Type("12").Press("Enter").Type("12").Press("Enter");
    EXPECT_FALSE(RunScreen());
    EXPECT_EQ(Payment(), "      $888.49  ");
    EXPECT_EQ(Interest(), "      $661.91  ");  // both end in column 56
    EXPECT_EQ(sys.Attr(17, 56), 31);
    EXPECT_EQ(EditedField(), 1);
    // From the first result on the fields show blanks, not the light shade.
    EXPECT_EQ(sys.Text(13, 45, 10), "10000     ");
}

TEST_F(LoanScreenTest, InputsFailingTheGuardsLeaveTheResultsBlank) {
    const char* rates[] = {"0", "", "-5"};
    for (const char* rate : rates) {
        // A first full example fills the results; the failing inputs must clear them.
        sys.Type("10000").Press("Enter").Type("12").Press("Enter").Type("12").Press("Enter");
        sys.Press("Down").Press("Ctrl-End").Type(rate).Press("Enter");
        EXPECT_FALSE(RunScreen()) << rate;
        EXPECT_EQ(Payment(), std::string(15, ' ')) << rate;
        EXPECT_EQ(Interest(), std::string(15, ' ')) << rate;
        EXPECT_EQ(EditedField(), 3) << rate;
    }
}

TEST_F(LoanScreenTest, ResultTooWideShowsTheOverflowMark) {
    sys.Type("9999999999").Press("Enter").Type("99.9999").Press("Enter").Type("9999");
    sys.Press("Enter");
    EXPECT_FALSE(RunScreen());
    // 833,332,499.92 keeps only the digits that fit, after the "%".
    EXPECT_EQ(Payment(), "  %,332,499.92 ");
    EXPECT_EQ(Interest().substr(0, 1), "%");
}

TEST_F(LoanScreenTest, HotKeysOpenTheToolsAndComeBackToTheSameField) {
    sys.Type("10000").Press("Enter").Press("F1");
    EXPECT_FALSE(RunScreen());
    EXPECT_EQ(calls.Calculator, 1);
    EXPECT_EQ(EditedField(), 2);
    sys.Press("Enter").Press("F2").Press("F3");
    EXPECT_FALSE(RunScreen());
    EXPECT_EQ(calls.Calendar, 1);
    EXPECT_EQ(calls.CalendarFlag, 0);
    EXPECT_EQ(calls.Notepad, 1);
    EXPECT_EQ(EditedField(), 2);
}

TEST_F(LoanScreenTest, StatusLineClicksOpenTheToolsTheyName) {
    sys.Click(25, 20).Click(25, 40).Click(25, 55).Click(25, 5);
    EXPECT_FALSE(RunScreen());
    EXPECT_EQ(calls.Calculator, 1);
    EXPECT_EQ(calls.Calendar, 1);
    EXPECT_EQ(calls.Notepad, 1);
    // A click off the labels only moves on to the next field.
    EXPECT_EQ(EditedField(), 2);
}

TEST_F(LoanScreenTest, EscAndRightClickLeaveButALeftClickInColumnOneDoesNot) {
    sys.Type("5").Press("Esc");
    EXPECT_TRUE(RunScreen());
    sys.Click(15, 30, true);
    EXPECT_TRUE(RunScreen());
    sys.Click(5, 1);
    EXPECT_FALSE(RunScreen());
    EXPECT_EQ(EditedField(), 2);
}

}  // namespace
}  // namespace zentavo
