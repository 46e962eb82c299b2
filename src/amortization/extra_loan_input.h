#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "amortization/extra_payments.h"
#include "format/date_entry.h"
#include "format/dates.h"

namespace zentavo {

// How the Loan with Extra Payments screen reads its fields, without the screen: the eight
// loan fields in their visiting order, then the one-off table as pairs of payment number and
// amount.
inline constexpr int ExtraLoanFieldCount = 8;
inline constexpr int FirstPaymentDateField = 8;  // 1-based

// YYYY-MM-DD only, a real date from year 1 on as the date field takes it (the command line's
// form). The date field reads dates as every typed date field does (ReadTypedDate) and shows
// them as FormatTypedDate writes them.
std::optional<DateParts> ReadIsoDate(std::string_view text);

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
