#pragma once

#include <cstdint>
#include <optional>

namespace zentavo {

// Day-count bases as spreadsheets number them.
enum class DayBasis {
    Us30360 = 0,
    ActualActual = 1,
    Actual360 = 2,
    Actual365 = 3,
    European30360 = 4,
};

// Converts 0-4; no value for anything else.
std::optional<DayBasis> ToDayBasis(int basis);

// The coupon period that holds a settlement day: coupons fall every 12 / frequency months
// back from maturity (on the month's last day when maturity is one), `Previous` is the last
// coupon on or before settlement, `Next` the first after it, `Remaining` the coupons from
// `Next` to maturity inclusive. Days are day numbers.
struct CouponPeriod {
    std::int32_t Previous = 0;
    std::int32_t Next = 0;
    int Remaining = 0;
};

// No value unless settlement < maturity and frequency is 1, 2 or 4.
std::optional<CouponPeriod> FindCouponPeriod(std::int32_t settlement, std::int32_t maturity,
                                             int frequency);

// The day counts of a bond's formulas, on the chosen basis: days from the previous coupon to
// settlement (spreadsheets' COUPDAYBS), days in the coupon period (COUPDAYS) and days from
// settlement to the next coupon (COUPDAYSNC).
struct CouponDays {
    double SinceLast = 0;
    double InPeriod = 0;
    double ToNext = 0;
};

CouponDays CountCouponDays(const CouponPeriod& period, std::int32_t settlement, int frequency,
                           DayBasis basis);

// Days from one day to another on a 30-day-month calendar, US (NASD) or European rules.
int Days360(std::int32_t from, std::int32_t to, bool european);

}  // namespace zentavo
