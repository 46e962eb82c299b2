/*
 * Checks the extra-payment schedule against a line-based case table made with Python's decimal
 * module, and against hand-worked loans. ReadCases turns the table's "case", "loan", "row", "year"
 * and "summary" lines into TableCase records. Each loan then goes through ComputeExtraSchedule and
 * SummarizeExtraSchedule, and every money value is compared in whole cents. Further tests pin down
 * LevelPayment's rounding, the 32,767-payment limit, the refusals and their reason texts, and how
 * PaymentDate handles month ends.
 */
#include "amortization/extra_payments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zentavo {
namespace {

// One loan of extra_payment_cases.txt, written by make_extra_tables.py with Python's decimal.
struct TableCase {
    std::string Name;
    ExtraPaymentLoan Loan;
    std::vector<ExtraPaymentRow> Rows;
    std::vector<YearSubtotal> Years;
    // These expected totals come from the case's "summary" line. They stay 0 if that line is
    // absent.
    double Payment = 0;
    int Payments = 0;
    double TotalInterest = 0;
    double InterestSaved = 0;
    int PaymentsSaved = 0;
};

// Reads fixed positions: characters 0-3 are the year, 5-6 the month and 8-9 the day. For example,
// "2027-01-15" gives month 1, day 15, year 2027. The separators are never checked.
DateParts IsoDate(const std::string& text) {
    DateParts date;
    date.Year = std::stoi(text.substr(0, 4));
    date.Month = std::stoi(text.substr(5, 2));
    date.Day = std::stoi(text.substr(8, 2));
    return date;
}

// "-" stands for no one-offs. Otherwise the text is comma-separated "number:amount" items, so
// "12:5000,60:250.5" gives payment 12 with 5000 and payment 60 with 250.5.
std::vector<OneOffPayment> ParseOneOffs(const std::string& text) {
    std::vector<OneOffPayment> oneOffs;
    if (text == "-")
        return oneOffs;
    std::stringstream list(text);
    std::string item;
    while (std::getline(list, item, ',')) {
        const size_t colon = item.find(':');
        oneOffs.push_back({std::stoi(item.substr(0, colon)), std::stod(item.substr(colon + 1))});
    }
    return oneOffs;
}

// The path is taken from ZENTAVO_SOURCE_DIR, or the current directory if it is unset. A missing
// file gives an empty vector, which the test reports. Every line other than "case" is added to the
// last case, so the file must open with a "case" line.
std::vector<TableCase> ReadCases() {
    const char* root = std::getenv("ZENTAVO_SOURCE_DIR");
    std::ifstream file(std::string(root ? root : ".") +
                       "/tests/amortization/extra_payment_cases.txt");
    std::vector<TableCase> cases;
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream in(line);
        std::string kind;
        in >> kind;
        if (kind == "case") {
            cases.emplace_back();
            // Dropping the five characters of "case " leaves the name as written, spaces included.
            cases.back().Name = line.substr(5);
            continue;
        }
        TableCase& current = cases.back();
        if (kind == "loan") {
            ExtraPaymentLoan& loan = current.Loan;
            // The loan fields come in order, then the ISO start date and the one-off list as
            // single words.
            std::string start, oneOffs;
            in >> loan.Amount >> loan.YearlyRate >> loan.Months >> loan.Payment >>
                loan.ExtraMonthly >> loan.ExtraYearly >> loan.ExtraMonth >> start >> oneOffs;
            // Every table case gets a first payment date, so all of its rows carry dates.
            loan.FirstPayment = IsoDate(start);
            loan.OneOffs = ParseOneOffs(oneOffs);
        } else if (kind == "row") {
            ExtraPaymentRow row;
            std::string date;
            in >> row.Number >> date >> row.Payment >> row.Extra >> row.Interest >> row.Principal >>
                row.Balance >> row.CumulativeInterest;
            row.Date = IsoDate(date);
            current.Rows.push_back(row);
        } else if (kind == "year") {
            YearSubtotal year;
            year.AfterRow = current.Rows.size() - 1;  // the line follows the row it closes
            in >> year.Year >> year.Interest >> year.Principal;
            current.Years.push_back(year);
        } else if (kind == "summary") {
            in >> current.Payment >> current.Payments >> current.TotalInterest >>
                current.InterestSaved >> current.PaymentsSaved;
        }
    }
    return cases;
}

// Whole cents compared as cents: the table's decimal text and the schedule's double agree
// exactly when both round to the same cent.
long long Cents(double value) {
    // For example, 1264.14 becomes 126414. Rounding to the nearest cent hides binary errors just
    // above or below a cent.
    return std::llround(value * 100.0);
}

TEST(ExtraPayments, AgreesWithTheDecimalModel) {
    const std::vector<TableCase> cases = ReadCases();
    ASSERT_FALSE(cases.empty()) << "extra_payment_cases.txt not found";
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const ExtraScheduleResult result = ComputeExtraSchedule(c.Loan);
        // If a table loan is refused, this case stops and the reason text is printed.
        ASSERT_EQ(result.Problem, LoanProblem::None) << result.Reason;
        const ExtraSchedule& schedule = result.Schedule;
        // The row counts must match before the loop indexes both vectors with the same i.
        ASSERT_EQ(schedule.Rows.size(), c.Rows.size());
        for (size_t i = 0; i < c.Rows.size(); ++i) {
            const ExtraPaymentRow& got = schedule.Rows[i];
            const ExtraPaymentRow& want = c.Rows[i];
            SCOPED_TRACE("payment " + std::to_string(want.Number));
            EXPECT_EQ(got.Number, want.Number);
            EXPECT_EQ(got.Date, want.Date);
            EXPECT_EQ(Cents(got.Payment), Cents(want.Payment));
            EXPECT_EQ(Cents(got.Extra), Cents(want.Extra));
            EXPECT_EQ(Cents(got.Interest), Cents(want.Interest));
            EXPECT_EQ(Cents(got.Principal), Cents(want.Principal));
            EXPECT_EQ(Cents(got.Balance), Cents(want.Balance));
            EXPECT_EQ(Cents(got.CumulativeInterest), Cents(want.CumulativeInterest));
        }
        ASSERT_EQ(schedule.Subtotals.size(), c.Years.size());
        for (size_t i = 0; i < c.Years.size(); ++i) {
            EXPECT_EQ(schedule.Subtotals[i].AfterRow, c.Years[i].AfterRow);
            EXPECT_EQ(schedule.Subtotals[i].Year, c.Years[i].Year);
            EXPECT_EQ(Cents(schedule.Subtotals[i].Interest), Cents(c.Years[i].Interest));
            EXPECT_EQ(Cents(schedule.Subtotals[i].Principal), Cents(c.Years[i].Principal));
        }
        const ExtraPaymentSummary summary = SummarizeExtraSchedule(c.Loan, schedule);
        EXPECT_EQ(Cents(summary.Payment), Cents(c.Payment));
        EXPECT_EQ(summary.Payments, c.Payments);
        EXPECT_EQ(Cents(summary.TotalInterest), Cents(c.TotalInterest));
        EXPECT_EQ(Cents(summary.InterestSaved), Cents(c.InterestSaved));
        EXPECT_EQ(summary.PaymentsSaved, c.PaymentsSaved);
        // The payoff date is expected to be the date of the last row.
        EXPECT_EQ(summary.PayoffDate, c.Rows.back().Date);
    }
}

TEST(ExtraPayments, LevelPaymentRoundsHalfUp) {
    struct Case {
        double amount, rate;
        int months;
        double payment;  // worked by hand
    };
    const Case cases[] = {
        // 10000 x 0.01 / (1 - 1.01^-12) = 888.4878867: 888.49.
        {10000, 12, 12, 888.49},
        // Rate 0: 1000 / 8 = 125 exactly, 100 / 8 = 12.5, 0.05 / 2 = 0.025 is half a cent up.
        {1000, 0, 8, 125.00},
        {100, 0, 8, 12.50},
        {0.05, 0, 2, 0.03},
        // One payment: the amount and a month's interest, 1000 x 1.005.
        {1000, 6, 1, 1005.00},
        // Nothing to work out.
        {0, 6, 12, 0},
        {1000, 6, 0, 0},
    };
    // Expected payments are compared in cents, so 888.4878867 and 888.49 count as equal once
    // rounded.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.amount) + " at " + std::to_string(c.rate));
        EXPECT_EQ(Cents(LevelPayment(c.amount, c.rate, c.months)), Cents(c.payment));
    }
}

TEST(ExtraPayments, LongestLoanRunsToItsLastPayment) {
    // 32,767 payments of 100.00 at rate 0 repay 3,276,700.00 exactly; at 0.01 % a year the
    // interest of 3,276,700 is 27.31 a month, so the level payment is a little more.
    ExtraPaymentLoan loan;
    // 3,276,700 / 32,767 = 100 exactly, so every level payment is 100.00 and the balance reaches 0
    // on the last one.
    loan.Amount = 3276700;
    loan.Months = MaxLoanPayments;
    ExtraScheduleResult result = ComputeExtraSchedule(loan);
    ASSERT_EQ(result.Problem, LoanProblem::None);
    ASSERT_EQ(result.Schedule.Rows.size(), 32767u);
    EXPECT_EQ(result.Schedule.Rows.back().Payment, 100.0);
    EXPECT_EQ(result.Schedule.Rows.back().Balance, 0.0);
    // Without dates a subtotal closes every 12 payments and the last, partial year.
    EXPECT_EQ(result.Schedule.Subtotals.size(), 2731u);
    // 32,767 = 12 × 2,730 + 7, which makes 2,730 full years and one partial year. That gives 2,731
    // subtotals, and the last is year 2731.
    EXPECT_EQ(result.Schedule.Subtotals.back().Year, 2731);

    loan.YearlyRate = 0.01;
    result = ComputeExtraSchedule(loan);
    ASSERT_EQ(result.Problem, LoanProblem::None);
    EXPECT_EQ(result.Schedule.Rows.size(), 32767u);
    EXPECT_EQ(result.Schedule.Rows.back().Balance, 0.0);
    EXPECT_GT(result.Schedule.Payment, 100.0);
}

TEST(ExtraPayments, RefusesWhatCannotBeRepaid) {
    struct Case {
        const char* name;
        ExtraPaymentLoan loan;
        LoanProblem problem;
        const char* reason;
    };
    // Only these four fields are set. The extras and one-offs keep their defaults.
    const auto loan = [](double amount, double rate, int months, double payment) {
        ExtraPaymentLoan l;
        l.Amount = amount;
        l.YearlyRate = rate;
        l.Months = months;
        l.Payment = payment;
        return l;
    };
    // Here a yearly extra is given while its month stays at 0.
    ExtraPaymentLoan badMonth = loan(1000, 6, 12, 0);
    badMonth.ExtraYearly = 100;
    ExtraPaymentLoan badOneOff = loan(1000, 6, 12, 0);
    // The one-off is for payment 13, but the loan has 12 payments.
    badOneOff.OneOffs = {{13, 50}};
    const Case cases[] = {
        // 100000 x 12 / 1200 = 1000.00 a month: 999.99 lets the balance grow.
        {"payment below the interest", loan(100000, 12, 360, 999.99), LoanProblem::PaymentTooSmall,
         "The payment $999.99 does not cover the interest of $1,000.00 a month."},
        {"no amount yet", loan(0, 6, 12, 0), LoanProblem::Incomplete, ""},
        {"no months yet", loan(1000, 6, 0, 0), LoanProblem::Incomplete, ""},
        {"too many payments", loan(1000, 6, 32768, 0), LoanProblem::Invalid,
         "At most 32,767 payments."},
        {"negative rate", loan(1000, -1, 12, 0), LoanProblem::Invalid,
         "The interest rate must be at least 0 and below 100 %."},
        {"yearly extra without its month", badMonth, LoanProblem::Invalid,
         "The month of the yearly extra must be 1 to 12."},
        {"one-off after the last payment", badOneOff, LoanProblem::Invalid,
         "A one-off payment number must be 1 to 12."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ExtraScheduleResult result = ComputeExtraSchedule(c.loan);
        EXPECT_EQ(result.Problem, c.problem);
        EXPECT_EQ(result.Reason, c.reason);
        // A refused loan gets no rows at all.
        EXPECT_TRUE(result.Schedule.Rows.empty());
    }
}

// The day is clamped to the month's end. January 31 plus one month gives February 29, 2028. Plus
// two months gives March 31 again, so the clamp does not carry forward. Plus thirteen months gives
// February 28, 2029.
TEST(ExtraPayments, PaymentDatesKeepTheDayOrTheMonthsLast) {
    const DateParts jan31{1, 31, 2028};
    EXPECT_EQ(PaymentDate(jan31, 1), (DateParts{2, 29, 2028}));  // leap year
    EXPECT_EQ(PaymentDate(jan31, 2), (DateParts{3, 31, 2028}));
    EXPECT_EQ(PaymentDate(jan31, 13), (DateParts{2, 28, 2029}));
    EXPECT_EQ(PaymentDate(DateParts{12, 15, 2027}, 1), (DateParts{1, 15, 2028}));
}

}  // namespace
}  // namespace zentavo
