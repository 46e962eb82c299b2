/*
 * Checks that a calculator screen shows the reason from its Compute function in place of the
 * result, and that a later valid run clears it. The test builds a one-field Doubler screen from
 * constant layout tables. Explain text goes to the Reason area, and the result goes to the one
 * result line.
 */
#include "calculators/calculator_screen.h"

#include <gtest/gtest.h>

#include "calculators/calculator_cases.h"

namespace zentavo {
namespace {

// A screen of one field that doubles a positive amount and says why it will not otherwise.
constexpr ScreenText Prompts[] = {{13, 10, "Amount :"}};
// One five-character input at row 13, column 20.
constexpr InputField Fields[] = {{13, 20, "#####"}};
constexpr ResultArea Areas[] = {{15, 20, 15}};
// The result area covers the same 15 cells the result line formats into.
constexpr ResultLine Results[] = {{15, 20, "$$##,###.##"}};

// Inputs are numbered from 1 and results from 0. A false return leaves results[0] unset and the
// explained reason shown.
bool Double(const CalculatorInputs& in, CalculatorResults results) {
    if (!(in.Number(1) > 0)) {
        results.Explain("Amount must be above 0");
        return false;
    }
    results[0] = in.Number(1) * 2;
    return true;
}

// Reason puts the explanation at row 16, column 8, 40 cells wide, below the result line on row 15.
constexpr CalculatorScreen Doubler = {
    .Top = 11,
    .Bottom = 17,
    .Left = 6,
    .Right = 60,
    .Title = {10, 26, "Doubler"},
    .Prompts = Prompts,
    .Fields = Fields,
    .Areas = Areas,
    .Results = Results,
    .Compute = Double,
    .Reason = {16, 8, 40},
};

class CalculatorScreenReason : public testing::CalculatorScreenTest {};

// The second run keeps ctx. Ctrl-End erases the 0 before 21 is typed, giving 21 × 2 = 42.00 and a
// blanked reason row.
TEST_F(CalculatorScreenReason, ShowsTheReasonInsteadOfTheResultAndClearsIt) {
    sys.Type("0").Press("Enter");
    EXPECT_FALSE(Run([&] { RunCalculatorScreen(ctx, Doubler); }));
    EXPECT_EQ(sys.Text(16, 8, 22), "Amount must be above 0");
    EXPECT_EQ(sys.Text(15, 20, 15), testing::Blanks(15));

    sys.Press("Ctrl-End").Type("21").Press("Enter");
    EXPECT_FALSE(Run([&] { RunCalculatorScreen(ctx, Doubler); }));
    EXPECT_NE(sys.Text(15, 20, 15).find("$42.00"), std::string::npos);
    EXPECT_EQ(sys.Text(16, 8, 40), testing::Blanks(40));
}

}  // namespace
}  // namespace zentavo
