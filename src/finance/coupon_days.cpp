/*
 * Works out where a bond's coupon dates fall and how many days its formulas count within a coupon
 * period. FindCouponPeriod steps a count of periods back from maturity through CouponBefore, which
 * turns that count into a day number by month arithmetic, until it finds the period holding
 * settlement. CountCouponDays then measures that period on one of five bases, using Days360 for
 * the two 30/360 bases and plain day-number differences for the rest.
 */
#include "finance/coupon_days.h"

#include <algorithm>

#include "format/dates.h"

namespace zentavo {
namespace {

// month runs 1-12 and indexes the table from 0; only February depends on the year.
int DaysInMonth(int month, int year) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

bool IsMonthEnd(const DateParts& date) {
    return date.Day == DaysInMonth(date.Month, date.Year);
}

bool IsLastOfFebruary(const DateParts& date) {
    return date.Month == 2 && IsMonthEnd(date);
}

// The coupon `count` periods before maturity; no value before the first countable day.
std::optional<std::int32_t> CouponBefore(const DateParts& maturity, int count, int frequency) {
    // Counting months from year 0 lets a step back of count * (12 / frequency) months cross year
    // ends by plain division: maturity 30 June 2030, count 1, frequency 2 gives 24359, that is
    // December 2029.
    const int monthIndex = maturity.Year * 12 + (maturity.Month - 1) - count * (12 / frequency);
    if (monthIndex < 0)
        return std::nullopt;
    const int year = monthIndex / 12;
    const int month = monthIndex % 12 + 1;
    const int lastDay = DaysInMonth(month, year);
    // A month-end maturity puts every coupon on its month's last day (31 December 2029 above);
    // otherwise the maturity day is cut to the month's length, so 30 August gives 28 February in a
    // common year.
    const int day = IsMonthEnd(maturity) ? lastDay : std::min(maturity.Day, lastDay);
    const std::int32_t dayNumber = ToDayNumber(month, day, year);
    if (dayNumber < FirstDayNumber)
        return std::nullopt;
    return dayNumber;
}

}  // namespace

// The cast holds because the enumerators are numbered 0-4, the range the check allows.
std::optional<DayBasis> ToDayBasis(int basis) {
    if (basis < 0 || basis > 4)
        return std::nullopt;
    return static_cast<DayBasis>(basis);
}

std::optional<CouponPeriod> FindCouponPeriod(std::int32_t settlement, std::int32_t maturity,
                                             int frequency) {
    if (frequency != 1 && frequency != 2 && frequency != 4)
        return std::nullopt;
    const std::optional<DateParts> end = FromDayNumber(maturity);
    const std::optional<DateParts> start = FromDayNumber(settlement);
    if (!end || !start || settlement >= maturity)
        return std::nullopt;
    // Start just short of the count the months suggest, then step to the exact period.
    const int months = (end->Year - start->Year) * 12 + (end->Month - start->Month);
    // Settlement 15 March 2025, maturity 30 June 2030, twice a year: 63 months give 63 / 6 - 1 =
    // 9; the 9th coupon back (31 December 2025) is after settlement, so count rises through 10 to
    // 11 (31 December 2024).
    int count = std::max(1, months / (12 / frequency) - 1);
    std::optional<std::int32_t> previous = CouponBefore(*end, count, frequency);
    while (previous && *previous > settlement) {
        ++count;
        previous = CouponBefore(*end, count, frequency);
    }
    if (!previous)
        return std::nullopt;
    // Moves toward maturity while the nearer coupon is still on or before settlement, so Previous
    // is the latest such coupon; in the example 30 June 2025 is after settlement and count stays
    // 11.
    while (count > 1) {
        const std::optional<std::int32_t> later = CouponBefore(*end, count - 1, frequency);
        if (!later || *later > settlement)
            break;
        --count;
        previous = later;
    }
    // Count 0 gives maturity itself, so in the last period Next is maturity; Remaining is count,
    // 11 in the example (30 June 2025 to 30 June 2030).
    const std::optional<std::int32_t> next = CouponBefore(*end, count - 1, frequency);
    return CouponPeriod{*previous, *next, count};
}

int Days360(std::int32_t from, std::int32_t to, bool european) {
    const DateParts a = *FromDayNumber(from);
    const DateParts b = *FromDayNumber(to);
    int d1 = a.Day;
    int d2 = b.Day;
    if (european) {
        // European rules cap each day at 30 on its own, whatever the other day is.
        d1 = std::min(d1, 30);
        d2 = std::min(d2, 30);
    } else {
        // US rules; a 31st at the end counts as the 30th only when the start day itself was
        // the 30th or 31st, before the end of February is moved to the 30th (so 28 February
        // to 31 August is 181 days), as the spreadsheets' coupon functions count.
        if (IsLastOfFebruary(a) && IsLastOfFebruary(b))
            d2 = 30;
        if (d2 == 31 && d1 >= 30)
            d2 = 30;
        if (IsLastOfFebruary(a))
            d1 = 30;
        d1 = std::min(d1, 30);
    }
    // 31 January to 1 March on US rules: d1 is 30, d2 is 1, and 2 * 30 + 1 - 30 gives 31 days.
    return (b.Year - a.Year) * 360 + (b.Month - a.Month) * 30 + (d2 - d1);
}

CouponDays CountCouponDays(const CouponPeriod& period, std::int32_t settlement, int frequency,
                           DayBasis basis) {
    CouponDays days;
    switch (basis) {
        case DayBasis::Us30360:
        case DayBasis::European30360: {
            const bool european = basis == DayBasis::European30360;
            // The period is a fixed 360 / frequency (180 twice a year) while its parts come from
            // Days360, so they need not add up to it: 31 August 2025 to 28 February 2026 with
            // settlement 15 September gives 15 + 163 = 178.
            days.InPeriod = 360.0 / frequency;
            days.SinceLast = Days360(period.Previous, settlement, european);
            days.ToNext = Days360(settlement, period.Next, european);
            break;
        }
        case DayBasis::ActualActual:
            // The real length of the period, such as 181 days from 31 August 2025 to 28 February
            // 2026.
            days.InPeriod = period.Next - period.Previous;
            days.SinceLast = settlement - period.Previous;
            days.ToNext = period.Next - settlement;
            break;
        case DayBasis::Actual360:
        case DayBasis::Actual365:
            // These bases count real days in the parts but a fixed year fraction for the period:
            // 182.5 days on actual/365 twice a year.
            days.InPeriod = (basis == DayBasis::Actual360 ? 360.0 : 365.0) / frequency;
            days.SinceLast = settlement - period.Previous;
            days.ToNext = period.Next - settlement;
            break;
    }
    return days;
}

}  // namespace zentavo
