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
    // Amounts too wide for the screen's columns still reach the CSV whole.
    ExtraPaymentLoan big;
    big.Amount = 12345678.9;
    big.Months = 1;
    const std::string csv = ExtraScheduleCsv(ComputeExtraSchedule(big).Schedule, CsvDates::Iso);
    EXPECT_NE(csv.find("\n1,,12345678.90,0.00,0.00,12345678.90,0.00,0.00\n"), std::string::npos);
    EXPECT_NE(ExtraScheduleLines(ComputeExtraSchedule(big).Schedule, false)[0].find('%'),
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

}  // namespace
}  // namespace zentavo
