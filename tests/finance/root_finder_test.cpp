#include "finance/root_finder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "finance/finance_answer.h"

namespace zentavo {
namespace {

// A double NaN: the NAN macro is a float, and its promotion is a warning under clang.
constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

// Functions on which Newton's method alone fails: the search must fall back and stay bounded.
TEST(FindRoot, FallsBackToBisectionAndGivesUpInBoundedTime) {
    int calls = 0;
    struct Case {
        const char* Name;
        RootFunction F;
        double Guess;
        std::optional<double> Root;
    };
    const Case cases[] = {
        // Newton cycles between -1 and 1 on x^3 - 2x + 2 from 0; the root is -1.7693.
        {"cycle",
         [&](double x) {
             ++calls;
             return ValueAndSlope{x * x * x - 2 * x + 2, 3 * x * x - 2};
         },
         0, -1.7692923542386314},
        // A flat slope everywhere: Newton cannot move.
        {"no slope",
         [&](double x) {
             ++calls;
             return ValueAndSlope{x > 0.3 ? 1.0 : -1.0, 0};
         },
         0.1, 0.3},
        {"no root",
         [&](double x) {
             ++calls;
             return ValueAndSlope{x * x + 1, 2 * x};
         },
         0.5, std::nullopt},
        {"not a number",
         [&](double) {
             ++calls;
             return ValueAndSlope{NotANumber, NotANumber};
         },
         0.5, std::nullopt},
    };
    for (const Case& c : cases) {
        calls = 0;
        const std::optional<double> root = FindRoot(c.F, c.Guess, -100, 100);
        ASSERT_EQ(root.has_value(), c.Root.has_value()) << c.Name;
        if (root) {
            EXPECT_NEAR(*root, *c.Root, 1e-9) << c.Name;
        }
        EXPECT_LT(calls, 1000) << c.Name;
    }
}

// Every reason has words that fit a screen line beside the window frame.
TEST(NoAnswerText, EveryReasonFitsOneLine) {
    for (int r = static_cast<int>(NoAnswer::MissingInput);
         r <= static_cast<int>(NoAnswer::OutOfRange); ++r) {
        const std::string_view text = NoAnswerText(static_cast<NoAnswer>(r));
        EXPECT_FALSE(text.empty()) << r;
        EXPECT_LE(text.size(), 60u) << text;
    }
    EXPECT_FALSE(Checked(std::numeric_limits<double>::infinity()).Ok());
    EXPECT_FALSE(Checked(NotANumber).Ok());
}

}  // namespace
}  // namespace zentavo
