#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zentavo {

// What the five finance screens show, worked out from their field texts alone: each result
// line as a label and a number text (an empty text leaves the line blank) and, when a result
// has no answer, the reason in plain words for the window's reason line. The screens only
// draw these; the tests read them without a screen.

struct ResultText {
    std::string Label;  // "PMT", "I%YR", ...: the line reads "PMT = -1,199.10"
    std::string Value;  // empty: the line stays blank
};

struct FinanceOutcome {
    std::vector<ResultText> Lines;
    std::string Reason;  // empty when every line has its number
};

// How a result is written: money with 2 decimals and thousands separators, a rate as a
// percentage with 4 decimals, a count of periods with 2, a duration or price per 100 with 4.
enum class Shown { Money, Percent, Periods, Fourths };

// The text of a value, or the empty text when it does not fit the widest result line.
std::string ShowNumber(double value, Shown how);

// Field texts in visiting order. An empty (or blank) text counts as not filled in.

// "Number of Payments (N)", "Interest Rate per Year %", "Present Value (PV)", "Payment
// (PMT)", "Future Value (FV)", "Payments per Year", "Payments at Beginning (Y/N)": the one
// empty value of the first five is solved.
FinanceOutcome EvaluateTvm(std::span<const std::string> fields);

// "Nominal Rate per Year %", "Compounding Periods per Year" (1-365 or C), "Effective Rate
// per Year %": the nominal rate gives the effective one; without it the effective rate gives
// the nominal one.
FinanceOutcome EvaluateRateConversion(std::span<const std::string> fields);

// One row of a flow table: CF0's row has no count; an empty count means 1.
struct FlowRowText {
    std::string Amount;
    std::string Count;
};

// "Discount Rate per Period %", "Finance Rate %", "Reinvestment Rate %", "Guess %", then the
// table; the flows end at the first empty amount.
FinanceOutcome EvaluateCashFlows(std::span<const std::string> fields,
                                 std::span<const FlowRowText> rows);

// One dated row: "Date" and "Amount".
struct DatedRowText {
    std::string Date;
    std::string Amount;
};

// "Discount Rate per Year %", "Guess %", then the rows; they end at the first row without a
// date.
FinanceOutcome EvaluateDatedFlows(std::span<const std::string> fields,
                                  std::span<const DatedRowText> rows);

// "Settlement Date", "Maturity Date", "Coupon Rate per Year %", "Yield per Year %", "Price
// per 100", "Redemption per 100", "Coupons per Year", "Day Count Basis": the empty one of
// yield and price is solved.
FinanceOutcome EvaluateBond(std::span<const std::string> fields);

// The words shown when a screen's values leave more than one unknown, or none.
inline constexpr std::string_view OneUnknownReason =
    "Leave exactly one of N, I%YR, PV, PMT and FV empty.";

}  // namespace zentavo
