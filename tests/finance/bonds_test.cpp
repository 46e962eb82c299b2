/*
 * Checks the bond routines against a table of spreadsheet results. It covers coupon periods and
 * day counts first, then price, accrued interest, durations and yield, then the reasons given for
 * unusable terms. BondOf turns each table row into a Bond. A "none" cell means the routine must
 * refuse.
 */
#include "finance/bonds.h"

#include <gtest/gtest.h>

#include "finance/case_table.h"
#include "finance/coupon_days.h"
#include "format/dates.h"

namespace zentavo {
namespace {

using testing::Agrees;
using testing::ExpectAnswer;

// Reads an ISO "YYYY-MM-DD" date by fixed positions and passes month, day and year to ToDayNumber
// in that order.
std::int32_t Day(const std::string& iso) {
    return ToDayNumber(std::stoi(iso.substr(5, 2)), std::stoi(iso.substr(8, 2)),
                       std::stoi(iso.substr(0, 4)));
}

// Maps the table columns onto a bond. Frequency and basis are cast from numeric cells, so a
// fractional cell is truncated.
Bond BondOf(const testing::CaseRow& row) {
    Bond bond;
    bond.Settlement = Day(row["settlement"]);
    bond.Maturity = Day(row["maturity"]);
    bond.CouponRate = row.Number("coupon");
    bond.Redemption = row.Number("redemption");
    bond.Frequency = static_cast<int>(row.Number("frequency"));
    bond.Basis = static_cast<int>(row.Number("basis"));
    return bond;
}

TEST(Bonds, CouponPeriodsAndDaysAgreeWithTheSpreadsheetTable) {
    for (const testing::CaseRow& row : testing::ReadCaseTable("bond_cases.csv")) {
        // Names the row in any failure, since one loop covers the whole table.
        SCOPED_TRACE(row["name"] + " line " + std::to_string(row.Line));
        const Bond bond = BondOf(row);
        const std::optional<CouponPeriod> period =
            FindCouponPeriod(bond.Settlement, bond.Maturity, bond.Frequency);
        ASSERT_TRUE(period);
        EXPECT_EQ(period->Previous, Day(row["previous_coupon"]));
        EXPECT_EQ(period->Next, Day(row["next_coupon"]));
        EXPECT_EQ(period->Remaining, row.Number("coupons_left"));
        const CouponDays days =
            CountCouponDays(*period, bond.Settlement, bond.Frequency, *ToDayBasis(bond.Basis));
        EXPECT_EQ(days.SinceLast, row.Number("days_since_coupon"));
        EXPECT_EQ(days.InPeriod, row.Number("days_in_period"));
        EXPECT_EQ(days.ToNext, row.Number("days_to_coupon"));
    }
}

TEST(Bonds, PricesYieldsAndDurationsAgreeWithTheTable) {
    for (const testing::CaseRow& row : testing::ReadCaseTable("bond_cases.csv")) {
        SCOPED_TRACE(row["name"] + " line " + std::to_string(row.Line));
        const Bond bond = BondOf(row);
        ExpectAnswer(row, "price_at_yield", BondPrice(bond, row.Number("yield")));
        ExpectAnswer(row, "accrued", AccruedInterest(bond));
        // The durations assume redemption at 100, as the spreadsheet's DURATION does.
        Bond atPar = bond;
        // Only the copy changes, so the yield search below still uses the table's redemption.
        atPar.Redemption = 100;
        ExpectAnswer(row, "duration", MacaulayDuration(atPar, row.Number("yield")));
        ExpectAnswer(row, "modified_duration", ModifiedDuration(atPar, row.Number("yield")));

        const double price = row.Number("price");
        const FinanceAnswer yield = BondYield(bond, price);
        if (!row.None("yield_at_price")) {
            ExpectAnswer(row, "yield_at_price", yield);
        } else {
            // The engine's search gave up; a yield found here must price back exactly.
            ASSERT_TRUE(yield.Ok());
            EXPECT_TRUE(Agrees(price, BondPrice(bond, yield.Value).Value));
        }
    }
}

TEST(Bonds, RefuseUnusableTerms) {
    // The terms are settlement, maturity, coupon 5 %, redemption 100, two coupons a year and basis
    // 0. Each variant below changes one term.
    const Bond good{ToDayNumber(2, 15, 2008), ToDayNumber(11, 15, 2017), 0.05, 100, 2, 0};
    Bond basis5 = good;
    basis5.Basis = 5;
    Bond threeCoupons = good;
    threeCoupons.Frequency = 3;
    Bond backwards = good;
    std::swap(backwards.Settlement, backwards.Maturity);
    Bond sameDay = good;
    sameDay.Settlement = sameDay.Maturity;
    Bond negativeCoupon = good;
    negativeCoupon.CouponRate = -0.01;
    Bond noRedemption = good;
    noRedemption.Redemption = 0;
    // Frequency 3 is expected under the same reason as a bad basis. A yield of −2 with two coupons
    // a year is −100 % per period, which leaves no discount factor.
    const testing::RefusalCase cases[] = {
        {"basis 5", BondPrice(basis5, 0.05), NoAnswer::BadBasis},
        {"3 coupons", AccruedInterest(threeCoupons), NoAnswer::BadBasis},
        {"maturity first", BondYield(backwards, 99), NoAnswer::DatesOutOfOrder},
        {"settled at maturity", MacaulayDuration(sameDay, 0.05), NoAnswer::DatesOutOfOrder},
        {"negative coupon", BondPrice(negativeCoupon, 0.05), NoAnswer::BadAmount},
        {"no redemption", BondYield(noRedemption, 99), NoAnswer::BadAmount},
        {"price 0", BondYield(good, 0), NoAnswer::BadAmount},
        {"yield -200 % twice a year", BondPrice(good, -2), NoAnswer::RateTooLow},
        {"duration at -200 %", ModifiedDuration(good, -2.5), NoAnswer::RateTooLow},
    };
    testing::ExpectRefusals(cases);
}

}  // namespace
}  // namespace zentavo
