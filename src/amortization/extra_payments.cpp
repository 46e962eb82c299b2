/*
 * Builds the month-by-month schedule of a loan with extra payments, and the totals that compare it
 * with the same loan without extras. ComputeExtraSchedule checks the inputs through InputProblem
 * and fixes the regular payment. It then walks the balance down one row per month, taking each
 * month's extras from ExtraFor and closing the loan in the row whose total reaches the balance, or
 * in row Months. AddSubtotals then cuts the rows into years. SummarizeExtraSchedule runs
 * ComputeExtraSchedule again on a copy with no extras, and every amount passes through RoundCents
 * so sums stay in whole cents.
 */
#include "amortization/extra_payments.h"

#include <algorithm>
#include <cmath>

#include "format/number_picture.h"
#include "format/number_text.h"

namespace zentavo {
namespace {

// The largest loan the screen's ten-digit field can hold; doubles keep exact cents far
// beyond it, so every sum of the schedule stays exact.
constexpr double LargestAmount = 9999999999.99;
constexpr double LargestRate = 100.0;

std::string Dollars(double value) {
    // The picture pads the amount on the left; the leading blanks are cut so it sits inside the
    // refusal's sentence.
    std::string text = FormatPicture(NumberText(value), "$$#,###,###,###.##");
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

// A refusal carries an empty schedule, so callers must check Problem before reading rows.
ExtraScheduleResult Refuse(LoanProblem problem, std::string reason) {
    ExtraScheduleResult result;
    result.Problem = problem;
    result.Reason = std::move(reason);
    return result;
}

bool IsAmount(double value) {
    // Accepts 0 through LargestAmount; negatives, NaN and infinities fail.
    return std::isfinite(value) && value >= 0 && value <= LargestAmount;
}

// The reason an input cannot be used, or the empty text.
std::string InputProblem(const ExtraPaymentLoan& loan) {
    // The checks run in this order and only the first failure is reported.
    if (!IsAmount(loan.Amount))
        return "The loan amount must be between 0 and 9,999,999,999.99.";
    if (!std::isfinite(loan.YearlyRate) || loan.YearlyRate < 0 || loan.YearlyRate >= LargestRate)
        return "The interest rate must be at least 0 and below 100 %.";
    if (loan.Months > MaxLoanPayments)
        return "At most 32,767 payments.";
    if (!IsAmount(loan.Payment))
        return "The payment must be a positive amount.";
    if (!IsAmount(loan.ExtraMonthly) || !IsAmount(loan.ExtraYearly))
        return "Extra payments must be positive amounts.";
    if (loan.ExtraYearly > 0 && (loan.ExtraMonth < 1 || loan.ExtraMonth > 12))
        return "The month of the yearly extra must be 1 to 12.";
    if (loan.OneOffs.size() > MaxOneOffPayments)
        return "At most 20 one-off payments.";
    for (const OneOffPayment& oneOff : loan.OneOffs) {
        if (!IsAmount(oneOff.Amount))
            return "One-off payments must be positive amounts.";
        // Only a nonzero one-off needs a valid number; a one-off of 0 may carry any number, since
        // it adds nothing.
        if (oneOff.Amount > 0 && (oneOff.Number < 1 || oneOff.Number > loan.Months))
            return "A one-off payment number must be 1 to " + std::to_string(loan.Months) + ".";
    }
    return {};
}

// The extra due with payment `number` (1-based) on `date`.
double ExtraFor(const ExtraPaymentLoan& loan, int number, const std::optional<DateParts>& date) {
    double extra = loan.ExtraMonthly;
    // Undated, the month cycles with the payment: payment 13 gives (13 - 1) % 12 + 1 = 1, the
    // first month of the second run.
    const int monthOfYear = date ? date->Month : (number - 1) % 12 + 1;
    if (monthOfYear == loan.ExtraMonth)
        extra += loan.ExtraYearly;
    // One-offs sharing a payment number add together.
    for (const OneOffPayment& oneOff : loan.OneOffs) {
        if (oneOff.Number == number)
            extra += oneOff.Amount;
    }
    return extra;
}

// A year ends after December, after every 12th payment when undated, and with the loan.
bool EndsYear(const ExtraPaymentRow& row) {
    return row.Date ? row.Date->Month == 12 : row.Number % 12 == 0;
}

void AddSubtotals(ExtraSchedule& schedule) {
    YearSubtotal year;
    for (std::size_t i = 0; i < schedule.Rows.size(); ++i) {
        const ExtraPaymentRow& row = schedule.Rows[i];
        // Each running sum is rounded at every step, so subtotals stay in whole cents like the
        // rows.
        year.Interest = RoundCents(year.Interest + row.Interest);
        year.Principal = RoundCents(year.Principal + row.Principal);
        // The last row always closes a year, so a final partial year gets its subtotal too.
        if (EndsYear(row) || i + 1 == schedule.Rows.size()) {
            year.AfterRow = i;
            // Undated, payments 1-12 are year 1 and 13-24 year 2; a loan ending with payment 30
            // gives (30 + 11) / 12 = 3.
            year.Year = row.Date ? row.Date->Year : (row.Number + 11) / 12;
            schedule.Subtotals.push_back(year);
            year = YearSubtotal{};
        }
    }
}

}  // namespace

double RoundCents(double value) {
    if (!std::isfinite(value))
        return value;
    const double cents = std::fabs(value) * 100.0;
    // A decimal half cent is stored a hair below or above it. Interest at a rate of up to four
    // decimals is a whole number of 1/12,000,000 cent, so nothing but a true half lies within
    // 1e-8 cent below it, while the binary error stays under that up to interest of about
    // $200,000 a month.
    const double rounded = std::floor(cents + 0.5 + 1e-8) / 100.0;
    // Rounding the magnitude and then restoring the sign sends halves away from zero: 2.675,
    // stored just below, gives 267.4999… cents, which with 0.5 and the margin floors to 268, so
    // 2.68; -2.675 gives -2.68.
    return value < 0 ? -rounded : rounded;
}

double LevelPayment(double amount, double yearlyRate, int months) {
    // The negated comparisons also return 0 for a NaN amount or rate.
    if (!(amount > 0) || months <= 0 || !(yearlyRate >= 0))
        return 0;
    if (yearlyRate == 0)
        return RoundCents(amount / months);
    const double rate = yearlyRate / 1200.0;
    // The annuity formula amount × r / (1 − (1 + r)^−n), with expm1 and log1p keeping the
    // denominator accurate for tiny r. For 1,000 at 12 % over 12 months, r = 0.01 and 1 − 1.01^−12
    // ≈ 0.112551, giving ≈ 88.8488, rounded to 88.85.
    const double payment = amount * rate / -std::expm1(-months * std::log1p(rate));
    // An overflowing result gives 0, which ComputeExtraSchedule then refuses as a payment too
    // small.
    return std::isfinite(payment) ? RoundCents(payment) : 0;
}

DateParts PaymentDate(const DateParts& first, int index) {
    // Counting months from year 0 turns the step into whole-number division; 31 March plus 1 gives
    // April, and the day becomes 30.
    const int monthIndex = first.Year * 12 + (first.Month - 1) + index;
    DateParts date;
    date.Year = monthIndex / 12;
    date.Month = monthIndex % 12 + 1;
    static constexpr int MonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int lastDay = MonthDays[date.Month - 1];
    if (date.Month == 2 && IsLeapYear(date.Year))
        lastDay = 29;
    date.Day = std::min(first.Day, lastDay);
    return date;
}

ExtraScheduleResult ComputeExtraSchedule(const ExtraPaymentLoan& loan) {
    // Without an amount or a term there is no loan yet: Incomplete with no reason, unless another
    // input is already out of range, which is reported instead.
    if (!(loan.Amount > 0) || loan.Months <= 0) {
        std::string reason = InputProblem(loan);
        return reason.empty() ? Refuse(LoanProblem::Incomplete, {})
                              : Refuse(LoanProblem::Invalid, std::move(reason));
    }
    if (std::string reason = InputProblem(loan); !reason.empty())
        return Refuse(LoanProblem::Invalid, std::move(reason));

    // Rounding the inputs to cents keeps every later sum in whole cents.
    const double amount = RoundCents(loan.Amount);
    const double payment = loan.Payment > 0 ? RoundCents(loan.Payment)
                                            : LevelPayment(amount, loan.YearlyRate, loan.Months);
    const double firstInterest = RoundCents(amount * loan.YearlyRate / 1200.0);
    // A balance that the payment cannot hold down would grow without end.
    if (!(payment > 0) || (payment < firstInterest && loan.Months > 1)) {
        // A one-month loan is never refused for a small payment, since its only row clears the
        // balance; a zero payment, including a failed LevelPayment, always is.
        return Refuse(LoanProblem::PaymentTooSmall, "The payment " + Dollars(payment) +
                                                        " does not cover the interest of " +
                                                        Dollars(firstInterest) + " a month.");
    }

    ExtraScheduleResult result;
    ExtraSchedule& schedule = result.Schedule;
    schedule.Payment = payment;
    double balance = amount;
    double cumulative = 0;
    // Row Months always clears the balance, so the loop ends there at the latest and a schedule
    // has at most Months rows.
    for (int number = 1; balance > 0; ++number) {
        ExtraPaymentRow row;
        row.Number = number;
        if (loan.FirstPayment)
            row.Date = PaymentDate(*loan.FirstPayment, number - 1);
        row.Interest = RoundCents(balance * loan.YearlyRate / 1200.0);
        const double due = RoundCents(balance + row.Interest);
        const double scheduled = RoundCents(payment + ExtraFor(loan, number, row.Date));
        // The final row caps the regular part at what is due and puts the rest in Extra, which in
        // row Months may exceed the scheduled extras. With 100 at 12 % and payment 60, row 1 pays
        // 1.00 interest and 59 principal, leaving 41; row 2 owes 41.41, below 60, so it pays 41.41
        // with no extra.
        if (scheduled >= due || number == loan.Months) {
            row.Payment = std::min(payment, due);
            row.Extra = RoundCents(due - row.Payment);
            row.Principal = balance;
            balance = 0;
        } else {
            row.Payment = payment;
            row.Extra = RoundCents(scheduled - payment);
            // Interest is taken from the scheduled total first; the extras go wholly to principal.
            row.Principal = RoundCents(scheduled - row.Interest);
            balance = RoundCents(balance - row.Principal);
        }
        cumulative = RoundCents(cumulative + row.Interest);
        row.Balance = balance;
        row.CumulativeInterest = cumulative;
        schedule.Rows.push_back(row);
    }
    schedule.TotalInterest = cumulative;
    AddSubtotals(schedule);
    return result;
}

ExtraPaymentSummary SummarizeExtraSchedule(const ExtraPaymentLoan& loan,
                                           const ExtraSchedule& schedule) {
    ExtraPaymentSummary summary;
    summary.Payment = schedule.Payment;
    summary.Payments = static_cast<int>(schedule.Rows.size());
    summary.TotalInterest = schedule.TotalInterest;
    if (!schedule.Rows.empty())
        summary.PayoffDate = schedule.Rows.back().Date;
    // The comparison keeps the amount, rate, term and dates, fixes the payment at the one actually
    // used and drops every extra.
    ExtraPaymentLoan plain = loan;
    plain.Payment = schedule.Payment;
    plain.ExtraMonthly = 0;
    plain.ExtraYearly = 0;
    plain.OneOffs.clear();
    const ExtraScheduleResult without = ComputeExtraSchedule(plain);
    // If the loan without extras is refused, both savings stay 0.
    if (without.Problem == LoanProblem::None) {
        summary.InterestSaved = RoundCents(without.Schedule.TotalInterest - schedule.TotalInterest);
        summary.PaymentsSaved = static_cast<int>(without.Schedule.Rows.size()) - summary.Payments;
    }
    return summary;
}

}  // namespace zentavo
