#include "amortization/extra_schedule_lines.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace zentavo {
namespace {

// 1000 at 0 % over 3 months from November 2027: 333.33, 333.33, then the 333.34 left, with
// 100 extra in the second payment (so the third pays 233.34). Years end after December and
// with the loan.
ExtraSchedule SmallSchedule(bool dated) {
    ExtraPaymentLoan loan;
    loan.Amount = 1000;
    loan.Months = 3;
    loan.OneOffs = {{2, 100}};
    if (dated)
        loan.FirstPayment = DateParts{11, 15, 2027};
    return ComputeExtraSchedule(loan).Schedule;
}

TEST(ExtraScheduleLines, ColumnsLineUpUnderTheHeadings) {
    const std::vector<std::string> expected = {
        "    1 Nov-2027    333.33      0.00      0.00    333.33     666.67       0.00",
        "    2 Dec-2027    333.33    100.00      0.00    433.33     233.34       0.00",
        "   Year 2027 total                      0.00    766.66",
        "    3 Jan-2028    233.34      0.00      0.00    233.34       0.00       0.00",
        "   Year 2028 total                      0.00    233.34",
    };
    EXPECT_EQ(ExtraScheduleLines(SmallSchedule(true), true), expected);
    // Hidden subtotals leave the payments alone.
    const std::vector<std::string> without = {expected[0], expected[1], expected[3]};
    EXPECT_EQ(ExtraScheduleLines(SmallSchedule(true), false), without);
    for (const std::string& line : expected) EXPECT_LE(line.size(), ExtraHeading2.size());
    // Each heading ends where its column's numbers end; subtotals sit under Interest and
    // Principal (columns 35-44 and 45-54).
    EXPECT_EQ(ExtraHeading2.find("Principal") + 9, expected[2].size());
    EXPECT_EQ(ExtraHeading2.find("Balance") + 7, expected[0].find("666.67") + 6);
    EXPECT_EQ(ExtraHeading2.size(), expected[0].size());
}

TEST(ExtraScheduleLines, UndatedLoansCountYearsByTwelvePayments) {
    const std::vector<std::string> lines = ExtraScheduleLines(SmallSchedule(false), true);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].substr(0, 15), "    1          ");
    EXPECT_EQ(lines[3], "   Year 1 total                         0.00  1,000.00");
}

TEST(ExtraScheduleLines, CsvHoldsEveryPaymentAndNoSubtotal) {
    EXPECT_EQ(ExtraScheduleCsv(SmallSchedule(true), CsvDates::MonthYear),
              "No.,Date,Payment,Extra,Interest,Principal,Balance,Cumulative Interest\n"
              "1,Nov-2027,333.33,0.00,0.00,333.33,666.67,0.00\n"
              "2,Dec-2027,333.33,100.00,0.00,433.33,233.34,0.00\n"
              "3,Jan-2028,233.34,0.00,0.00,233.34,0.00,0.00\n");
    const std::string iso = ExtraScheduleCsv(SmallSchedule(true), CsvDates::Iso);
    EXPECT_NE(iso.find("\n3,2028-01-15,233.34,"), std::string::npos);
    // Amounts wider than the screen's standard columns reach the CSV whole, and the list's
    // widened columns whole too.
    ExtraPaymentLoan big;
    big.Amount = 12345678.9;
    big.Months = 1;
    const std::string csv = ExtraScheduleCsv(ComputeExtraSchedule(big).Schedule, CsvDates::Iso);
    EXPECT_NE(csv.find("\n1,,12345678.90,0.00,0.00,12345678.90,0.00,0.00\n"), std::string::npos);
    EXPECT_NE(
        ExtraScheduleLines(ComputeExtraSchedule(big).Schedule, false)[0].find(" 12,345,678.90 "),
        std::string::npos);
}

TEST(ExtraScheduleLines, PagesCarryTheLoanAndItsExtras) {
    ExtraPaymentLoan loan;
    loan.Amount = 1000;
    loan.Months = 3;
    loan.ExtraMonthly = 25;
    loan.ExtraYearly = 150;
    loan.ExtraMonth = 6;
    const ExtraSchedule schedule = ComputeExtraSchedule(loan).Schedule;
    // 333.33 a month; 358.33, 358.33, then the 283.34 left: three payments. Amounts end in
    // column 33 and the right-hand values in column 79, as on the amortization pages.
    const PageTop top = ExtraPageTop(loan, schedule);
    const std::array<std::string, 3> expected = {
        "  Loan Amount $   :     $1,000.00          Interest per Year % :        0.00000",
        "  Extra Monthly $ :        $25.00         Payment per Month    :        $333.33",
        "  Extra Yearly $  :       $150.00 in Jun  Number of Payments   :              3",
    };
    EXPECT_EQ(top.Summary, expected);
    EXPECT_EQ(top.Heading2, ExtraHeading2);
    // The page header puts them under the five titles, as the amortization pages do.
    const std::vector<std::string> header = PageHeader(ReportTitles{}, top);
    ASSERT_EQ(header.size(), 15u);
    EXPECT_EQ(header[6], expected[0]);
    EXPECT_EQ(header[12], ExtraHeading2);
}

// Loans of 1.5 and 20 million: every amount is shown whole (no overflow mark), a blank stands
// between any two, and the headings still end where their columns' numbers end. The small
// schedule keeps the standard headings.
TEST(ExtraScheduleLines, LargeAmountsWidenTheirColumns) {
    EXPECT_EQ(ExtraHeadings(SmallSchedule(true)),
              (std::array<std::string, 2>{std::string(ExtraHeading1), std::string(ExtraHeading2)}));
    for (const double amount : {1'500'000.0, 20'000'000.0}) {
        SCOPED_TRACE(amount);
        ExtraPaymentLoan loan;
        loan.Amount = amount;
        loan.YearlyRate = 12;
        loan.Months = 36;
        loan.ExtraMonthly = 100'000;
        loan.FirstPayment = DateParts{1, 1, 2027};
        const ExtraSchedule schedule = ComputeExtraSchedule(loan).Schedule;
        const std::array<std::string, 2> headings = ExtraHeadings(schedule);
        for (const std::string& line : ExtraScheduleLines(schedule, true)) {
            EXPECT_EQ(line.find('%'), std::string::npos) << line;
            // Every amount ends in ".dd" followed by a blank or the line's end.
            for (size_t dot = line.find('.'); dot != std::string::npos;
                 dot = line.find('.', dot + 1)) {
                EXPECT_TRUE(dot + 3 == line.size() || line[dot + 3] == ' ') << line;
            }
        }
        // The first payment's line: its last amount ends under "Interest", the one before it
        // (the balance) under "Balance"; "Cumulative" stands over the last column.
        const std::string first = ExtraScheduleLines(schedule, false)[0];
        EXPECT_EQ(first.size(), headings[1].size());
        const size_t balanceEnd = first.find_last_not_of(' ', first.rfind(' ')) + 1;
        EXPECT_EQ(headings[1].find("Balance") + 7, balanceEnd);
        EXPECT_EQ(headings[0].size(), headings[1].size());
        EXPECT_EQ(headings[0].substr(headings[0].size() - 10), "Cumulative");
        if (amount == 20'000'000.0) {
            // By hand: the level payment 20,000,000 x 0.01 / (1 - 1.01^-36) = 664,286.20;
            // interest 200,000.00, so the balance is 20,000,000 - (664,286.20 + 100,000.00 -
            // 200,000.00) = 19,435,713.80.
            for (const char* shown : {" 664,286.20 ", " 100,000.00 ", " 200,000.00 ",
                                      " 564,286.20 ", " 19,435,713.80 "}) {
                EXPECT_NE(first.find(shown), std::string::npos) << shown << first;
            }
        }
    }
}

}  // namespace
}  // namespace zentavo
