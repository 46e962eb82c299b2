/*
 * Checks the time-value-of-money solvers and the rate conversions against spreadsheet tables. Each
 * row names the value to solve, and the row is solved forward. Every solved row then goes back
 * through the rate solver to recover its rate. Refusal cases and a sweep of poor guesses cover the
 * limits of the rate search.
 */
#include "finance/tvm.h"

#include <gtest/gtest.h>

#include <cmath>

#include "finance/case_table.h"
#include "finance/interest_rates.h"

namespace zentavo {
namespace {

using testing::ExpectAnswer;

TEST(Tvm, AgreesWithTheSpreadsheetTable) {
    for (const testing::CaseRow& row : testing::ReadCaseTable("tvm_cases.csv")) {
        // A type of "1" means payments at the beginning of each period. Any solve other than pv,
        // fv, pmt or nper solves for the rate from the row's guess.
        TvmValues v;
        v.Periods = row.Number("n");
        v.Rate = row.Number("rate");
        v.PresentValue = row.Number("pv");
        v.Payment = row.Number("pmt");
        v.FutureValue = row.Number("fv");
        v.AtBeginning = row["type"] == "1";
        const std::string& solve = row["solve"];
        if (solve == "pv")
            ExpectAnswer(row, "expected", SolvePresentValue(v));
        else if (solve == "fv")
            ExpectAnswer(row, "expected", SolveFutureValue(v));
        else if (solve == "pmt")
            ExpectAnswer(row, "expected", SolvePayment(v));
        else if (solve == "nper")
            ExpectAnswer(row, "expected", SolvePeriods(v));
        else
            ExpectAnswer(row, "expected", SolveRate(v, row.Number("guess")));
    }
}

TEST(Tvm, RefusesWhatHasNoAnswer) {
    // 360 monthly payments of 1199.10 at 0.5 % pay off 200000. The fields are periods, rate,
    // present value, payment, future value and the beginning flag.
    const TvmValues loan{360, 0.005, 200000, -1199.10, 0, false};
    TvmValues rateMinus100 = loan;
    rateMinus100.Rate = -1;
    TvmValues noPeriods = loan;
    noPeriods.Periods = 0;
    TvmValues oneSign = loan;
    // A positive payment beside a positive present value leaves the rate search no sign change.
    oneSign.Payment = 1199.10;
    // With no payment and no rate, nothing moves the present value toward the future value, so no
    // period count solves it.
    TvmValues zeroPaymentAtZeroRate = loan;
    zeroPaymentAtZeroRate.Rate = 0;
    zeroPaymentAtZeroRate.Payment = 0;
    // Two receipts and no payment put both sides positive, so there is no sign change.
    const TvmValues twoReceipts{12, 0, 200000, 0, 200000, false};
    const testing::RefusalCase cases[] = {
        {"PV at -100 %", SolvePresentValue(rateMinus100), NoAnswer::RateTooLow},
        {"FV at -100 %", SolveFutureValue(rateMinus100), NoAnswer::RateTooLow},
        {"PMT over no periods", SolvePayment(noPeriods), NoAnswer::BadPeriods},
        {"N with no payment at 0 %", SolvePeriods(zeroPaymentAtZeroRate), NoAnswer::NotSolved},
        {"rate with one sign", SolveRate(oneSign, 0.1), NoAnswer::NoSignChange},
        {"rate over no periods", SolveRate(noPeriods, 0.1), NoAnswer::BadPeriods},
        {"rate of two receipts", SolveRate(twoReceipts, 0.1), NoAnswer::NoSignChange},
    };
    testing::ExpectRefusals(cases);
}

// The rate that produced each of the table's present values, payments, future values and
// counts is found again from them, fractional N included. (Receipts on both sides of the
// payments can balance at a second, negative rate: the guess of 1 % starts near the first.)
TEST(Tvm, RateSolvesBackTheTableRows) {
    for (const testing::CaseRow& row : testing::ReadCaseTable("tvm_cases.csv")) {
        const std::string& solve = row["solve"];
        // Rows that solve for the rate, refused rows and rows at a zero rate are left out.
        if (solve == "rate" || row.None("expected") || row.Number("rate") == 0)
            continue;
        SCOPED_TRACE("line " + std::to_string(row.Line));
        // The rate starts at 0 because it is the unknown here.
        TvmValues v{row.Number("n"),   0, row.Number("pv"), row.Number("pmt"), row.Number("fv"),
                    row["type"] == "1"};
        // The conditional below picks the field that receives the table's answer. Any solve other
        // than pv, pmt or fv, here nper, sets Periods.
        const double answer = row.Number("expected");
        (solve == "pv"    ? v.PresentValue
         : solve == "pmt" ? v.Payment
         : solve == "fv"  ? v.FutureValue
                          : v.Periods) = answer;
        const FinanceAnswer rate = SolveRate(v, 0.01);
        ASSERT_TRUE(rate.Ok());
        // The tolerance is 1e-11 absolute plus 1e-8 relative, so at a rate of 0.005 it is about
        // 6e-11.
        EXPECT_NEAR(rate.Value, row.Number("rate"), 1e-11 + 1e-8 * std::fabs(row.Number("rate")));
    }
}

// A guess far from the answer, or outside the searchable range, still finds the one rate.
TEST(Tvm, RateSolveDoesNotDependOnAGoodGuess) {
    // The payment is given to full precision for 0.5 % a month over 360 months, so each guess must
    // land within 1e-12 of 0.005.
    const TvmValues loan{360, 0, 200000, -1199.1010503055047874, 0, false};
    // The guesses cover near −100 %, zero, far above the answer, below −100 % and NaN.
    for (const double guess : {-0.999, -0.5, 0.0, 3.0, 500.0, -7.0, std::nan("")}) {
        const FinanceAnswer rate = SolveRate(loan, guess);
        ASSERT_TRUE(rate.Ok()) << "guess " << guess;
        EXPECT_NEAR(rate.Value, 0.005, 1e-12) << "guess " << guess;
    }
}

TEST(InterestRates, AgreeWithTheSpreadsheetTable) {
    for (const testing::CaseRow& row : testing::ReadCaseTable("rate_conversion_cases.csv")) {
        // The periods cell is truncated to an integer.
        const int periods = static_cast<int>(row.Number("periods"));
        const double rate = row.Number("rate");
        if (row["convert"] == "effective")
            ExpectAnswer(row, "expected", EffectiveRate(rate, periods));
        else
            ExpectAnswer(row, "expected", NominalRate(rate, periods));
    }
}

TEST(InterestRates, RefuseWhatCannotCompound) {
    // Both −1 and 366 periods are refused by each conversion.
    for (const int periods : {-1, 366}) {
        EXPECT_EQ(EffectiveRate(0.05, periods).Reason, NoAnswer::BadPeriods);
        EXPECT_EQ(NominalRate(0.05, periods).Reason, NoAnswer::BadPeriods);
    }
    // A period's rate of -100 % or less, or an effective rate of -100 %, loses everything.
    EXPECT_EQ(EffectiveRate(-2.5, 2).Reason, NoAnswer::RateTooLow);
    // −2.5 over 2 periods is −125 % per period, and −12 over 12 is exactly −100 %, so both are at
    // or below the limit.
    EXPECT_EQ(EffectiveRate(-12, 12).Reason, NoAnswer::RateTooLow);
    EXPECT_EQ(NominalRate(-1, 12).Reason, NoAnswer::RateTooLow);
    // ContinuousCompounding is passed as the period count, and the same −100 % refusal applies to
    // it.
    EXPECT_EQ(NominalRate(-1, ContinuousCompounding).Reason, NoAnswer::RateTooLow);
}

}  // namespace
}  // namespace zentavo
