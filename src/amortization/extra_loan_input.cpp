/*
 * Turns the Loan with Extra Payments screen's field texts into an ExtraPaymentLoan, and its
 * summary back into display texts. ReadExtraLoan reads loan fields by their 1-based field number,
 * then the one-off pairs, and stops at the first text it cannot read, leaving the reason in
 * Problem. FormatExtraResults goes the other way, through number pictures and the typed-date
 * format.
 */
#include "amortization/extra_loan_input.h"

#include <cmath>

#include "format/number_picture.h"
#include "format/number_text.h"
#include "format/numeric_value.h"
#include "format/text_lines.h"

namespace zentavo {
namespace {

// A whole number typed into a field: the field's number, which must have no fraction.
std::optional<int> WholeNumber(std::string_view text) {
    // A NaN fails the floor comparison and an infinity fails the 1e9 bound, so only values an int
    // holds reach the cast: 12 gives 12, and 12.5 gives nothing.
    const double value = NumericValue(text);
    if (value != std::floor(value) || std::fabs(value) > 1e9)
        return std::nullopt;
    return static_cast<int>(value);
}

std::string Picture(double value, std::string_view picture) {
    return FormatPicture(NumberText(value), picture);
}

}  // namespace

std::optional<DateParts> ReadIsoDate(std::string_view text) {
    // Exactly YYYY-MM-DD; the field's reader also takes blanks around it and one-digit parts.
    if (text.size() != 10)
        return std::nullopt;
    // Positions 4 and 7 must be dashes and every other position a digit, so slashed or
    // blank-padded text is refused before ReadTypedDate checks the date itself.
    for (size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 4 || i == 7;
        if (dash ? text[i] != '-' : (text[i] < '0' || text[i] > '9'))
            return std::nullopt;
    }
    return ReadTypedDate(text);
}

std::string FirstOfNextMonthText(const DateParts& today) {
    // The day is set to 1 before PaymentDate steps one payment on, so today's day of the month
    // does not change the result.
    return FormatTypedDate(PaymentDate(DateParts{today.Month, 1, today.Year}, 1));
}

ExtraLoanReading ReadExtraLoan(std::span<const std::string> loanFields,
                               std::span<const std::string> oneOffFields) {
    ExtraLoanReading reading;
    ExtraPaymentLoan& loan = reading.Loan;
    const auto number = [&](int field) {
        return NumericValue(loanFields[static_cast<size_t>(field - 1)]);
    };
    loan.Amount = number(1);
    loan.YearlyRate = number(2);
    loan.Payment = number(4);
    loan.ExtraMonthly = number(5);
    loan.ExtraYearly = number(6);
    // Field 3 must be whole, or reading fails. Field 7 falls back to 0 when it is not whole.
    const std::optional<int> months = WholeNumber(loanFields[2]);
    const std::optional<int> month = WholeNumber(loanFields[6]);
    if (!months) {
        reading.Problem = "The number of payments must be a whole number.";
        return reading;
    }
    loan.Months = *months;
    loan.ExtraMonth = month.value_or(0);
    const std::string& dateText = loanFields[FirstPaymentDateField - 1];
    if (!TrimBlanks(dateText).empty()) {
        loan.FirstPayment = ReadTypedDate(dateText);
        if (!loan.FirstPayment) {
            reading.Problem = "The first payment date must be MM/DD/YYYY or YYYY-MM-DD.";
            return reading;
        }
    }
    // The i + 1 < size test reads only complete pairs, so an odd last text is ignored. A row is
    // skipped only when both of its texts are blank.
    for (size_t i = 0; i + 1 < oneOffFields.size(); i += 2) {
        if (TrimBlanks(oneOffFields[i + 1]).empty() && TrimBlanks(oneOffFields[i]).empty())
            continue;
        const std::optional<int> payment = WholeNumber(oneOffFields[i]);
        if (!payment || *payment < 1) {
            reading.Problem = "A one-off payment needs the number of the payment it goes with.";
            return reading;
        }
        loan.OneOffs.push_back({*payment, NumericValue(oneOffFields[i + 1])});
    }
    return reading;
}

ExtraResultTexts FormatExtraResults(const ExtraPaymentSummary& summary) {
    ExtraResultTexts texts;
    texts.Payment = Picture(summary.Payment, "$$##,###,###.##");
    // Four blanks go before the date to line it up with the other values; without a date the text
    // stays empty.
    if (summary.PayoffDate)
        texts.PayoffDate = "    " + FormatTypedDate(*summary.PayoffDate);
    texts.Payments = Picture(summary.Payments, "##############");
    texts.TotalInterest = Picture(summary.TotalInterest, "$$##,###,###.##");
    texts.InterestSaved = Picture(summary.InterestSaved, "$$##,###,###.##");
    texts.PaymentsSaved = Picture(summary.PaymentsSaved, "##############");
    return texts;
}

}  // namespace zentavo
