/*
 * Builds the amortization table period by period in single precision. Each step widens its
 * operands to double and rounds the result back to a cents-rounded single. ComputeSchedule splits
 * each payment into interest on the current balance and principal, and keeps running totals of
 * both. Once the balance falls below the payment with a period still to come, FinalEntry fills
 * that next period with a payoff and replaces the table's payment; later periods stay zero.
 * IsFinite guards every filled entry, so a table that overflows yields no result.
 */
#include "amortization/schedule.h"

#include <cmath>
#include <cstddef>

#include "amortization/amortization_solver.h"
#include "amortization/cents_rounding.h"
#include "amortization/single_precision.h"

namespace zentavo {
namespace {

bool IsFinite(const ScheduleEntry& entry) {
    return std::isfinite(entry.TowardsPrincipal) && std::isfinite(entry.TowardsInterest) &&
           std::isfinite(entry.CumulativePrincipal) && std::isfinite(entry.CumulativeInterest) &&
           std::isfinite(entry.Remaining);
}

// The period after the one that left `balance` below the payment: it pays off the balance
// with its interest, and that sum becomes the payment.
ScheduleEntry FinalEntry(float principal, float rate, float balance, float cumulativeInterest,
                         float& payment) {
    const double i = Wide(rate);
    // The payment that clears the balance in one period, balance / (1 - (1 + i)^-1) * i, which
    // equals balance * (1 + i); for a balance of 50 at i = 0.01 it is 50.50.
    payment = ToSingle(Wide(balance) / (1.0 - std::pow(1.0 + i, -1.0)) * i);
    ScheduleEntry entry;
    entry.TowardsInterest = RoundToCents(ToSingle(Wide(balance) * i));
    entry.TowardsPrincipal = RoundToCents(balance);
    entry.CumulativeInterest = ToSingle(Wide(cumulativeInterest) + Wide(entry.TowardsInterest));
    // The payoff repays everything still owed, so the running principal becomes the whole
    // principal.
    entry.CumulativePrincipal = principal;
    entry.Remaining = 0.0f;
    return entry;
}

}  // namespace

std::optional<ScheduleTable> ComputeSchedule(float principal, float rate, int payments,
                                             float payment) {
    // Zero payments is allowed and gives a table with no entries that keeps the given payment.
    if (payments < 0 || payments > MaxPayments)
        return std::nullopt;
    ScheduleTable table;
    table.Entries.resize(static_cast<std::size_t>(payments));
    table.Payment = payment;
    const double i = Wide(rate);
    float balance = principal;
    float cumulativePrincipal = 0.0f;
    float cumulativeInterest = 0.0f;
    for (std::size_t k = 0; k < table.Entries.size(); ++k) {
        ScheduleEntry& entry = table.Entries[k];
        entry.TowardsInterest = RoundToCents(ToSingle(i * Wide(balance)));
        entry.TowardsPrincipal =
            RoundToCents(ToSingle(Wide(table.Payment) - Wide(entry.TowardsInterest)));
        cumulativePrincipal =
            RoundToCents(ToSingle(Wide(cumulativePrincipal) + Wide(entry.TowardsPrincipal)));
        cumulativeInterest =
            RoundToCents(ToSingle(Wide(cumulativeInterest) + Wide(entry.TowardsInterest)));
        // The balance comes from the principal each time, so rounding never accumulates.
        balance = RoundToCents(ToSingle(Wide(principal) - Wide(cumulativePrincipal)));
        entry.CumulativePrincipal = cumulativePrincipal;
        entry.CumulativeInterest = cumulativeInterest;
        entry.Remaining = balance;
        if (!IsFinite(entry))
            return std::nullopt;
        // While the balance is at least the payment, the next period is an ordinary one.
        if (!(balance < table.Payment))
            continue;
        // When this was already the last period, no payoff entry is added and the table ends with
        // this balance.
        if (k + 1 < table.Entries.size()) {
            ScheduleEntry& last = table.Entries[k + 1];
            last = FinalEntry(principal, rate, balance, cumulativeInterest, table.Payment);
            if (!IsFinite(last) || !std::isfinite(table.Payment))
                return std::nullopt;
        }
        // Periods after the payoff are never filled and keep their zero amounts.
        break;
    }
    return table;
}

}  // namespace zentavo
