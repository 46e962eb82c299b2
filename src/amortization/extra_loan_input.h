#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "amortization/extra_payments.h"
#include "format/dates.h"

namespace zentavo {

// How the Loan with Extra Payments screen reads its fields, without the screen: the eight
// loan fields in their visiting order, then the one-off table as pairs of payment number and
// amount.
inline constexpr int ExtraLoanFieldCount = 8;
inline constexpr int FirstPaymentDateField = 8;  // 1-based

// A real date written MM/DD/YYYY (any separator; a two-digit year as everywhere in the
// program) or YYYY-MM-DD; a day past the end of its month is refused.
std::optional<DateParts> ReadPaymentDate(std::string_view text);

// YYYY-MM-DD only, a real date.
std::optional<DateParts> ReadIsoDate(std::string_view text);

// MM/DD/YYYY, as the date field shows a date.
std::string PaymentDateText(const DateParts& date);

// The date field's starting text: the first day of the month after `today`.
std::string FirstOfNextMonthText(const DateParts& today);

struct ExtraLoanReading {
    ExtraPaymentLoan Loan;
    std::string Problem;  // a field that cannot be read, in plain words; empty when none
};

// `loanFields` holds the eight loan fields; `oneOffFields` the table's fields row by row
// (number, amount, number, amount, ...). Rows with an empty amount are skipped; an empty
// payment field means the level payment; an empty date field gives an undated schedule.
ExtraLoanReading ReadExtraLoan(std::span<const std::string> loanFields,
                               std::span<const std::string> oneOffFields);

// The screen's result lines as they show, each 14 characters, right-aligned; the payoff
// date stays empty for a loan without dates.
struct ExtraResultTexts {
    std::string Payment, PayoffDate, Payments, TotalInterest, InterestSaved, PaymentsSaved;
};
ExtraResultTexts FormatExtraResults(const ExtraPaymentSummary& summary);

}  // namespace zentavo
