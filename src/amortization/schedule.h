#pragma once

#include <optional>
#include <vector>

namespace zentavo {

// One payment period of the schedule. Amounts are singles rounded to cents.
struct ScheduleEntry {
    float TowardsPrincipal = 0.0f;
    float TowardsInterest = 0.0f;
    float CumulativePrincipal = 0.0f;
    float CumulativeInterest = 0.0f;
    float Remaining = 0.0f;
};

struct ScheduleTable {
    std::vector<ScheduleEntry> Entries;  // period k at index k - 1; unfilled periods stay 0
    float Payment = 0.0f;  // the payment as it stands afterwards (a final payment replaces it)
};

// Computes the period-by-period table for principal `principal`, `rate` per period,
// `payments` periods (at most MaxPayments) and `payment` per period. When the balance drops
// below the payment before the last period, the next period pays it off and ends the table.
// Empty when `payments` lies outside 0..MaxPayments, or when any amount overflows to infinity
// or is not a number (a savings plan at a high rate over many periods can).
std::optional<ScheduleTable> ComputeSchedule(float principal, float rate, int payments,
                                             float payment);

}  // namespace zentavo
