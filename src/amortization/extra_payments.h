#pragma once

#include <optional>
#include <string>
#include <vector>

#include "format/dates.h"

namespace zentavo {

// A loan repaid monthly with extra payments on top of the regular one, computed as a bank
// does: amounts are doubles holding whole cents, each month's interest is the balance times
// the yearly rate / 1200 rounded to the cent (halves up), and the last payment is whatever
// clears the balance. Nothing here draws or reads the keyboard: the screen, the schedule list
// and the command line all call the same routines.

inline constexpr int MaxLoanPayments = 32767;
inline constexpr int MaxOneOffPayments = 20;

struct OneOffPayment {
    int Number = 0;  // the payment it is added to, 1-based
    double Amount = 0;
};

struct ExtraPaymentLoan {
    double Amount = 0;
    double YearlyRate = 0;  // percent
    int Months = 0;
    double Payment = 0;  // 0: the level payment for amount, rate and months
    double ExtraMonthly = 0;
    double ExtraYearly = 0;
    int ExtraMonth = 0;  // 1-12: the calendar month of the yearly extra (the payment's place
                         // in its run of 12 when the loan has no dates)
    std::vector<OneOffPayment> OneOffs;
    std::optional<DateParts> FirstPayment;  // without it the payments carry no dates
};

struct ExtraPaymentRow {
    int Number = 0;
    std::optional<DateParts> Date;
    double Payment = 0;  // the regular part (less in a final payment that needs less)
    double Extra = 0;    // everything paid on top of it
    double Interest = 0;
    double Principal = 0;
    double Balance = 0;
    double CumulativeInterest = 0;
};

// The totals of one calendar year (or one run of 12 payments when undated), placed after
// its last payment.
struct YearSubtotal {
    std::size_t AfterRow = 0;  // index into Rows
    int Year = 0;              // the calendar year, or the loan year 1, 2, ... when undated
    double Interest = 0;
    double Principal = 0;
};

struct ExtraSchedule {
    double Payment = 0;  // the regular payment used
    std::vector<ExtraPaymentRow> Rows;
    std::vector<YearSubtotal> Subtotals;
    double TotalInterest = 0;
};

enum class LoanProblem {
    None,
    Incomplete,       // no amount or no months yet: nothing to say, nothing to show
    Invalid,          // an input out of range; Reason says which
    PaymentTooSmall,  // the payment does not cover the first month's interest
};

struct ExtraScheduleResult {
    LoanProblem Problem = LoanProblem::None;
    std::string Reason;  // one line in plain words when Problem is Invalid or PaymentTooSmall
    ExtraSchedule Schedule;
};

// Rounds to the cent, halves away from zero, forgiving the binary representation's error
// so that an amount that is a half cent in decimal rounds up.
double RoundCents(double value);

// The level payment that repays `amount` in `months` at `yearlyRate` percent, rounded to the
// cent (halves up); amount / months at rate 0. 0 when the inputs cannot give one.
double LevelPayment(double amount, double yearlyRate, int months);

// The whole schedule. The last payment is the one whose scheduled total reaches the balance
// plus its interest, or payment `Months` (which then pays whatever is left).
ExtraScheduleResult ComputeExtraSchedule(const ExtraPaymentLoan& loan);

// What the extras change, against the same loan and payment without any extra.
struct ExtraPaymentSummary {
    double Payment = 0;
    std::optional<DateParts> PayoffDate;
    int Payments = 0;
    double TotalInterest = 0;
    double InterestSaved = 0;
    int PaymentsSaved = 0;
};
ExtraPaymentSummary SummarizeExtraSchedule(const ExtraPaymentLoan& loan,
                                           const ExtraSchedule& schedule);

// The date of the payment `index` months after `first` (index 0 is `first`); a day past the
// end of a shorter month becomes that month's last day.
DateParts PaymentDate(const DateParts& first, int index);

}  // namespace zentavo
