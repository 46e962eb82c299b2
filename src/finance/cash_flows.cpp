/*
 * Net present value, IRR, MIRR and payback over a table of CashFlow rows. Row 0 is CF0 at period
 * 0, and each later row repeats its amount Count times over consecutive periods. EachPeriod
 * expands the rows into that period sequence, and every calculation walks it. Each public function
 * first calls Inputs, which rejects an empty table or a repeat count outside 1 to MostRepeats, and
 * then checks its rates. NpvAndSlope supplies both NPV and its derivative, so InternalRateOfReturn
 * can hand it to SolveRoot.
 */
#include "finance/cash_flows.h"

#include <cmath>

#include "finance/root_finder.h"

namespace zentavo {
namespace {

int RowCount(std::span<const CashFlow> flows, size_t row) {
    // Row 0 (CF0) counts once whatever its Count; every later row repeats Count times.
    return row == 0 ? 1 : flows[row].Count;
}

bool CountsUsable(std::span<const CashFlow> flows) {
    for (size_t row = 1; row < flows.size(); ++row) {
        // Checking starts at row 1, because RowCount never reads row 0's Count.
        if (flows[row].Count < 1 || flows[row].Count > MostRepeats)
            return false;
    }
    return true;
}

// Calls visit(period, amount) for every period of the table, CF0 as period 0.
template <typename Visit>
void EachPeriod(std::span<const CashFlow> flows, Visit visit) {
    int period = 0;
    for (size_t row = 0; row < flows.size(); ++row) {
        for (int i = 0; i < RowCount(flows, row); ++i) {
            // Example table: CF0 -1000 and a row of 300 with Count 4 visit periods 0 to 4 as
            // -1000, 300, 300, 300, 300.
            visit(period++, flows[row].Amount);
        }
    }
}

int LastPeriod(std::span<const CashFlow> flows) {
    int last = 0;
    EachPeriod(flows, [&](int period, double) { last = period; });
    return last;
}

bool HasBothSigns(std::span<const CashFlow> flows) {
    bool out = false;
    bool in = false;
    for (const CashFlow& flow : flows) {
        // A zero amount counts as neither sign.
        out = out || flow.Amount < 0;
        in = in || flow.Amount > 0;
    }
    return out && in;
}

ValueAndSlope NpvAndSlope(std::span<const CashFlow> flows, double rate) {
    const double logGrowth = std::log1p(rate);
    ValueAndSlope at;
    EachPeriod(flows, [&](int period, double amount) {
        // This computes amount x (1 + rate)^-period through log1p. At rate 0.1 the example table
        // gives -1000 + 272.73 + 247.93 + 225.39 + 204.90 = -49.05.
        const double discounted = amount * std::exp(-period * logGrowth);
        at.Value += discounted;
        at.Slope -= period * discounted / (1 + rate);
    });
    return at;
}

FinanceAnswer Inputs(std::span<const CashFlow> flows) {
    if (flows.empty())
        return Refused(NoAnswer::MissingInput);
    if (!CountsUsable(flows))
        return Refused(NoAnswer::BadPeriods);
    return FinanceAnswer{};
}

// The fractional period at which the running total of `amounts` last turns non-negative.
template <typename Amount>
FinanceAnswer PaybackOf(std::span<const CashFlow> flows, Amount amountAt) {
    double total = 0;
    double paidBack = 0;
    bool everNegative = false;
    EachPeriod(flows, [&](int period, double amount) {
        const double flow = amountAt(period, amount);
        const double before = total;
        total += flow;
        if (period == 0) {
            everNegative = total < 0;
            return;
        }
        everNegative = everNegative || total < 0;
        // For the example table the running totals are -1000, -700, -400, -100, 200, so the
        // crossing at period 4 gives 3 + 100 / 300 = 3.33. A later crossing overwrites an earlier
        // one.
        if (before < 0 && total >= 0)
            paidBack = (period - 1) + (-before / flow);
    });
    // A table whose running total never goes below 0 counts as paid back at once.
    if (!everNegative)
        return Checked(0);
    // A total that ends below 0 means no crossing lasted, so the table is never paid back.
    if (total < 0)
        return Refused(NoAnswer::NeverPaidBack);
    return Checked(paidBack);
}

}  // namespace

FinanceAnswer NetPresentValue(std::span<const CashFlow> flows, double rate) {
    if (const FinanceAnswer checked = Inputs(flows); !checked.Ok())
        return checked;
    // log1p needs the rate above -1.
    if (!(rate > -1))
        return Refused(NoAnswer::RateTooLow);
    return Checked(NpvAndSlope(flows, rate).Value);
}

FinanceAnswer InternalRateOfReturn(std::span<const CashFlow> flows, double guess) {
    if (const FinanceAnswer checked = Inputs(flows); !checked.Ok())
        return checked;
    if (!HasBothSigns(flows))
        return Refused(NoAnswer::NoSignChange);
    // The search starts from the caller's guess and stays between -1 and HighestRate.
    return SolveRoot([&](double r) { return NpvAndSlope(flows, r); }, guess, -1, HighestRate);
}

bool SeveralSignChanges(std::span<const CashFlow> flows) {
    int changes = 0;
    int sign = 0;
    for (const CashFlow& flow : flows) {
        const int s = flow.Amount > 0 ? 1 : flow.Amount < 0 ? -1 : 0;
        // Counts changes between consecutive non-zero rows, skipping zeros: -100, 0, 50, -20 has
        // two changes. Repeats never add a change, so walking rows is enough. More than one change
        // allows more than one NPV root, so the IRR may not be unique.
        if (s != 0 && sign != 0 && s != sign)
            ++changes;
        if (s != 0)
            sign = s;
    }
    return changes > 1;
}

FinanceAnswer ModifiedInternalRateOfReturn(std::span<const CashFlow> flows, double financeRate,
                                           double reinvestRate) {
    if (const FinanceAnswer checked = Inputs(flows); !checked.Ok())
        return checked;
    if (!(financeRate > -1) || !(reinvestRate > -1))
        return Refused(NoAnswer::RateTooLow);
    if (!HasBothSigns(flows))
        return Refused(NoAnswer::NoSignChange);
    const int periods = LastPeriod(flows);
    // A table with only CF0 leaves no periods for the root taken below.
    if (periods == 0)
        return Refused(NoAnswer::BadPeriods);
    double outflows = 0;
    double inflows = 0;
    EachPeriod(flows, [&](int period, double amount) {
        // Outflows are discounted to period 0 at the finance rate. Inflows are compounded to the
        // last period at the reinvest rate; zero amounts take that branch but add nothing.
        if (amount < 0)
            outflows += amount * std::exp(-period * std::log1p(financeRate));
        else
            inflows += amount * std::exp((periods - period) * std::log1p(reinvestRate));
    });
    // This is (inflows / -outflows)^(1 / periods) - 1. For the example table at reinvest rate 0.1,
    // inflows are 1392.3, giving 1.3923^(1/4) - 1 = 0.0863.
    return Checked(std::expm1(std::log(inflows / -outflows) / periods));
}

FinanceAnswer Payback(std::span<const CashFlow> flows) {
    if (const FinanceAnswer checked = Inputs(flows); !checked.Ok())
        return checked;
    return PaybackOf(flows, [](int, double amount) { return amount; });
}

FinanceAnswer DiscountedPayback(std::span<const CashFlow> flows, double rate) {
    if (const FinanceAnswer checked = Inputs(flows); !checked.Ok())
        return checked;
    if (!(rate > -1))
        return Refused(NoAnswer::RateTooLow);
    const double logGrowth = std::log1p(rate);
    // Uses the same crossing rule as Payback, applied to discounted flows. At 0.1 the example
    // table is never paid back, because its discounted total ends at -49.05.
    return PaybackOf(
        flows, [&](int period, double amount) { return amount * std::exp(-period * logGrowth); });
}

}  // namespace zentavo
