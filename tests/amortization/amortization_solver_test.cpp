/*
 * Tests how field texts are read into amortization values, the acceptance rule, and the solver.
 * The Values helper builds a monthly record, turning a yearly percent into a per-month fraction.
 * Each test checks SolveUnknown, SolveRate, RoundUpPayments or AcceptValues against fixed numbers
 * or formatted texts. The failure cases also check that each outcome's reason fits the input
 * window's line.
 */
#include "amortization/amortization_solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "amortization/schedule_lines.h"
#include "format/number_text.h"

namespace zentavo {
namespace {

AmortizationValues Values(float principal, float ratePercent, float payments, float payment) {
    AmortizationValues values;
    values.Principal = principal;
    // The division runs in double and is rounded to a single once, so 12 gives 12 / 100 / 12 =
    // 0.01f.
    values.Rate = static_cast<float>(static_cast<double>(ratePercent) / 100.0 / 12.0);
    values.Payments = payments;
    values.Payment = payment;
    // Every record built here is monthly, so every rate the tests pass is per month.
    values.Monthly = true;
    return values;
}

TEST(AmortizationInput, ReadsFieldTextsLikeTheForm) {
    const AmortizationValues monthly = ReadAmortizationValues("10000", "7.5%", "12", "m", "x5");
    EXPECT_TRUE(monthly.Monthly);
    EXPECT_EQ(monthly.Principal, 10000.0f);
    // The expected rate is built the same way: 7.5% held as the single 0.075, then divided by 12
    // in double.
    EXPECT_EQ(monthly.Rate, static_cast<float>(static_cast<double>(0.075f) / 12.0));
    EXPECT_EQ(monthly.Payments, 12.0f);
    EXPECT_EQ(monthly.Payment, 0.0f);  // letters before the number read as 0

    // An empty frequency is yearly, so 12 becomes 0.12 with no division by 12.
    const AmortizationValues yearly = ReadAmortizationValues("1", "12", "3", "", "-50");
    EXPECT_FALSE(yearly.Monthly);  // only "M" means monthly
    EXPECT_EQ(yearly.Rate, 0.12f);
    EXPECT_EQ(yearly.Payment, -50.0f);
}

TEST(AmortizationInput, MonthlyRateIsTwelfthOfTheSingleYearlyRate) {
    // 12 % a year is 0.01 a month exactly as a single, which the worked examples rely on.
    EXPECT_EQ(ReadAmortizationValues("", "12", "", "M", "").Rate, 0.01f);
}

TEST(AmortizationInput, AcceptanceRule) {
    struct Case {
        const char* name;
        AmortizationValues values;
        int currentField;
        bool accepted;
    };
    // The cases pin the edges: two values are refused and three or four accepted; 499 payments
    // pass and 500 do not. 1200 % a year is exactly 1.0 per month and is refused, while 1199 %
    // passes. Field 4 instead of 6 is refused.
    const Case cases[] = {
        {"three given", Values(10000, 12, 12, 0), 6, true},
        {"all four given", Values(10000, 12, 12, 888.49f), 6, true},
        {"only two given", Values(10000, 12, 0, 0), 6, false},
        {"not leaving the payment field", Values(10000, 12, 12, 0), 4, false},
        {"499 payments", Values(10000, 12, 499, 0), 6, true},
        {"500 payments", Values(10000, 12, 500, 0), 6, false},
        {"rate of 100 % per period", Values(10000, 1200, 12, 0), 6, false},
        {"rate just under 100 % per period", Values(10000, 1199, 12, 0), 6, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AcceptValues(c.values, c.currentField), c.accepted) << c.name;
    }
}

TEST(AmortizationSolver, PaymentSolvedForTenThousandAtTwelvePercent) {
    AmortizationValues values = Values(10000, 12, 12, 0);
    ASSERT_EQ(SolveUnknown(values), SolveOutcome::Solved);
    // Worked: 10000 · 0.01 / (1 − 1.01^−12) = 100 / 0.112551 ≈ 888.488.
    EXPECT_EQ(NumberText(values.Payment), " 888.4879");
    EXPECT_EQ(values.Payments, 12.0f);
}

TEST(AmortizationSolver, RateSearchTakes135StepsFor888_49) {
    const RateSearch search = SolveRate(10000.0f, 12.0f, 888.49f);
    ASSERT_TRUE(search.Found);
    EXPECT_EQ(search.Steps, 135);
    // The found rate sits just above 0.01, because 888.49 is a little more than the exact 888.4879
    // payment.
    EXPECT_EQ(NumberText(search.Rate), " 1.000038E-02");
    // Just above the exact rate: its present value is the first to fall below the principal.
    EXPECT_LT(PresentValue(search.Rate, 12.0f, 888.49f), 10000.0f);

    AmortizationValues values = Values(10000, 0, 12, 888.49f);
    ASSERT_EQ(SolveUnknown(values), SolveOutcome::Solved);
    EXPECT_EQ(values.Rate, search.Rate);
    // The summary shows the yearly percent: 1.000038E-02 × 12 × 100 ≈ 12.00046.
    EXPECT_EQ(MakeSummaryTexts(values.Principal, values.Rate, 12, values.Payment, true).Rate,
              "      12.00046");
}

TEST(AmortizationSolver, PaymentsSolvedAndRoundedUp) {
    AmortizationValues values = Values(10000, 12, 0, 888.49f);
    ASSERT_EQ(SolveUnknown(values), SolveOutcome::Solved);
    EXPECT_EQ(values.Payments, 12.0f);  // 11.99997 before rounding up
    EXPECT_EQ(values.Payment, 888.49f);

    // Rounding goes up to the next whole payment, except for a value already whole: 12 stays 12,
    // while 12.5 becomes 13.
    EXPECT_EQ(RoundUpPayments(11.99997f), 12.0f);
    EXPECT_EQ(RoundUpPayments(12.0f), 12.0f);
    EXPECT_EQ(RoundUpPayments(12.5f), 13.0f);
}

TEST(AmortizationSolver, AllFourGivenSolvesNothing) {
    AmortizationValues values = Values(10000, 12, 12, 900);
    const AmortizationValues before = values;
    // With all four values given, the record comes back unchanged and the outcome is still Solved.
    ASSERT_EQ(SolveUnknown(values), SolveOutcome::Solved);
    EXPECT_EQ(values.Principal, before.Principal);
    EXPECT_EQ(values.Rate, before.Rate);
    EXPECT_EQ(values.Payments, 12.0f);
    EXPECT_EQ(values.Payment, 900.0f);
}

TEST(AmortizationSolver, PrincipalSolvedFromThePayment) {
    AmortizationValues values = Values(0, 12, 12, 888.4879f);
    ASSERT_EQ(SolveUnknown(values), SolveOutcome::Solved);
    // This inverts the payment test: 888.4879 leads back to 10000 within a cent.
    EXPECT_NEAR(values.Principal, 10000.0f, 0.01f);
}

TEST(AmortizationSolver, PaymentBelowOneCentBecomesZero) {
    // 0.1 · 0.01 / 0.112551 ≈ 0.0089, which is below one cent and so is stored as 0.
    AmortizationValues values = Values(0.1f, 12, 12, 0);
    ASSERT_EQ(SolveUnknown(values), SolveOutcome::Solved);
    EXPECT_EQ(values.Payment, 0.0f);
}

TEST(AmortizationSolver, NegativePaymentIsASavingsPlanLeftAsGiven) {
    AmortizationValues values = Values(1000, 6, 24, -100);
    ASSERT_EQ(SolveUnknown(values), SolveOutcome::Solved);
    EXPECT_EQ(values.Payment, -100.0f);
}

TEST(AmortizationSolver, FailuresSayWhy) {
    struct Case {
        const char* name;
        AmortizationValues values;
        SolveOutcome outcome;
    };
    const Case cases[] = {
        // 10000 / 12 = 833.33 is not below 500: the rate search cannot start.
        {"principal per payment not below the payment", Values(10000, 0, 12, 500),
         SolveOutcome::PaymentsBelowPrincipal},
        // The present value never falls to a negative principal; the search must still end.
        {"rate search with a negative principal", Values(-10000, 0, 12, 500),
         SolveOutcome::NoRateFound},
        // One period's interest is 100, and 100.3 exceeds 100.2.
        {"payment not 0.3 % above the interest", Values(10000, 12, 0, 100.2f),
         SolveOutcome::NeverRepaid},
        // Covers the interest, but only after some 57000 months.
        {"solved plan longer than the longest allowed", Values(10000, 0.12f, 0, 1.0031f),
         SolveOutcome::TooManyPayments},
        // 1e-30 % a year: 1 + rate is 1, and the payment would divide by 0.
        {"rate too small to compute with", Values(10000, 1e-30f, 12, 0),
         SolveOutcome::RateTooSmall},
        {"principal overflows", Values(0, 1.2f, 499, 3e38f), SolveOutcome::Unusable},
        {"principal typed too large for a single", Values(INFINITY, 12, 12, 100),
         SolveOutcome::Unusable},
        {"payment overflows", Values(3e38f, 1199, 1, 0), SolveOutcome::Unusable},
    };
    for (const Case& c : cases) {
        AmortizationValues values = c.values;
        const SolveOutcome outcome = SolveUnknown(values);
        EXPECT_EQ(outcome, c.outcome) << c.name;
        // Every reason fits the line the input window has for it.
        EXPECT_FALSE(SolveFailureText(outcome).empty()) << c.name;
        // 55 is the width of the reason line on the input form.
        EXPECT_LE(SolveFailureText(outcome).size(), 55u) << c.name;
    }
}

TEST(AmortizationSolver, RateSearchStopsAtItsStepLimit) {
    // A negative principal can never be reached, so the step count is the only thing that ends
    // this search.
    const RateSearch search = SolveRate(-10000.0f, 12.0f, 500.0f);
    EXPECT_FALSE(search.Found);
    EXPECT_LE(search.Steps, MaxRateSteps);
}

TEST(AmortizationSolver, LongSolvedPlanWithinTheLimitIsKept) {
    // 0.12 % a year: 1.05 a month pays the 1.00 interest and a little principal.
    AmortizationValues values = Values(10000, 0.12f, 0, 1.05f);
    ASSERT_EQ(SolveUnknown(values), SolveOutcome::Solved);
    EXPECT_GT(values.Payments, 499.0f);
    EXPECT_LE(values.Payments, static_cast<float>(MaxPayments));
}

}  // namespace
}  // namespace zentavo
