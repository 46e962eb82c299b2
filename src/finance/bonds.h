#pragma once

#include <cstdint>

#include "finance/finance_answer.h"

namespace zentavo {

// A bond bought on Settlement that pays CouponRate (0.05 is 5 %) of 100 a year in Frequency
// coupons (1, 2 or 4) and Redemption per 100 at Maturity; days are day numbers, Basis is the
// day-count basis 0-4. Prices are per 100 of face value, yields fractions a year.
struct Bond {
    std::int32_t Settlement = 0;
    std::int32_t Maturity = 0;
    double CouponRate = 0;
    double Redemption = 100;
    int Frequency = 2;
    int Basis = 0;
};

// The price without accrued interest at a yearly yield, as spreadsheets' PRICE: every
// remaining flow discounted at yield / frequency a period over the periods to its date, the
// first period cut short to days-to-next-coupon / days-in-period; with one coupon left, simple
// interest over the part period.
FinanceAnswer BondPrice(const Bond& bond, double yield);
// The yield at which BondPrice gives `price`.
FinanceAnswer BondYield(const Bond& bond, double price);
// Coupon / frequency x days since the last coupon / days in the coupon period.
FinanceAnswer AccruedInterest(const Bond& bond);
// Macaulay duration in years: the flows' times weighted by their present values.
FinanceAnswer MacaulayDuration(const Bond& bond, double yield);
// Macaulay duration / (1 + yield / frequency).
FinanceAnswer ModifiedDuration(const Bond& bond, double yield);

}  // namespace zentavo
