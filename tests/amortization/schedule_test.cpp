/*
 * Checks ComputeSchedule, which turns principal, rate per period, number of payments and payment
 * into an optional ScheduleTable. It also checks BuildScheduleText, which formats one line per
 * entry and reports the column widths it chose. Cases trace a monthly loan line by line, a final
 * payment, early payoff, a leftover balance, savings and zero payments, columns widened for large
 * amounts, headings that follow the widths, and inputs that give no table. The last test covers
 * the texts MakeSummaryTexts prepares for the summary.
 */
#include "amortization/schedule.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "amortization/amortization_solver.h"
#include "amortization/schedule_lines.h"
#include "format/number_text.h"

namespace zentavo {
namespace {

std::vector<std::string> LinesFor(float principal, float rate, int payments, float payment) {
    const std::optional<ScheduleTable> table = ComputeSchedule(principal, rate, payments, payment);
    // No table gives an empty vector, so a failed computation fails the comparison instead of
    // dereferencing an empty optional.
    if (!table)
        return {};
    return BuildScheduleText(*table).Lines;
}

// The payment solved for 10000 at 12 % a year over 12 months.
constexpr float SolvedPayment = 888.4879150390625f;

TEST(Schedule, TenThousandAtTwelvePercentLineByLine) {
    // Interest is 1 % of the previous balance and the rest of the payment goes to principal. In
    // period 1, 10000 × 0.01 = 100.00 and 888.49 − 100.00 = 788.49, leaving 9211.51. In period 2,
    // 1 % of 9211.51 is 92.12, so 796.37 goes to principal.
    const std::vector<std::string> expected = {
        "     1     $788.49     $100.00        $788.49        $100.00      $9,211.51",
        "     2     $796.37      $92.12      $1,584.86        $192.12      $8,415.14",
        "     3     $804.34      $84.15      $2,389.20        $276.27      $7,610.80",
        "     4     $812.38      $76.11      $3,201.58        $352.38      $6,798.42",
        "     5     $820.51      $67.98      $4,022.09        $420.36      $5,977.91",
        "     6     $828.71      $59.78      $4,850.80        $480.14      $5,149.20",
        "     7     $837.00      $51.49      $5,687.80        $531.63      $4,312.20",
        "     8     $845.37      $43.12      $6,533.17        $574.75      $3,466.83",
        "     9     $853.82      $34.67      $7,386.99        $609.42      $2,613.01",
        "    10     $862.36      $26.13      $8,249.35        $635.55      $1,750.65",
        "    11     $870.98      $17.51      $9,120.33        $653.06        $879.67",
        // The balance after period 11 is below the payment: period 12 pays it off.
        "    12     $879.67       $8.80     $10,000.00        $661.86          $0.00",
    };
    EXPECT_EQ(LinesFor(10000.0f, 0.01f, 12, SolvedPayment), expected);
}

TEST(Schedule, FinalPaymentReplacesThePayment) {
    const std::optional<ScheduleTable> table = ComputeSchedule(10000.0f, 0.01f, 12, SolvedPayment);
    ASSERT_TRUE(table);
    // The last balance 879.67 with one period's interest.
    EXPECT_EQ(NumberText(table->Payment), " 888.4667");
    const ScheduleEntry& last = table->Entries.back();
    EXPECT_EQ(last.CumulativePrincipal, 10000.0f);
    EXPECT_EQ(last.Remaining, 0.0f);
}

TEST(Schedule, EdgePlans) {
    struct Case {
        const char* name;
        float principal;
        float rate;
        int payments;
        float payment;
        std::vector<std::string> lines;  // the last ones of the schedule
    };
    // Paying 500 on 1000 leaves 15.10 after period 2, below the payment, so period 3 pays 15.25
    // and every later column is zero. Paying 885, less than the solved payment, leaves 44.24 after
    // period 12. A negative payment is a deposit: 1000 + 10 interest + 100 gives 1110, with the
    // principal columns blank.
    const Case cases[] = {
        {"payment too large: the final payment comes early, later lines are zero",
         1000.0f,
         0.01f,
         5,
         500.0f,
         {
             "     1     $490.00      $10.00        $490.00         $10.00        $510.00",
             "     2     $494.90       $5.10        $984.90         $15.10         $15.10",
             "     3      $15.10       $0.15      $1,000.00         $15.25          $0.00",
             "     4       $0.00       $0.00          $0.00          $0.00          $0.00",
             "     5       $0.00       $0.00          $0.00          $0.00          $0.00",
         }},
        {"balance not below the payment before the last period: a remainder is left",
         10000.0f,
         0.01f,
         12,
         885.0f,
         {"    12     $875.80       $9.20      $9,955.76        $664.24         $44.24"}},
        {"savings: principal columns blank, the balance grows",
         1000.0f,
         0.01f,
         3,
         -100.0f,
         {
             "     1                  $10.00                        $10.00      $1,110.00",
             "     2                  $11.10                        $21.10      $1,221.10",
             "     3                  $12.21                        $33.31      $1,333.31",
         }},
        {"payment 0: interest only, the interest is added to the balance",
         1000.0f,
         0.01f,
         2,
         0.0f,
         {
             "     1                  $10.00                        $10.00      $1,010.00",
             "     2                  $10.10                        $20.10      $1,020.10",
         }},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = LinesFor(c.principal, c.rate, c.payments, c.payment);
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(c.payments)) << c.name;
        // Only the last rows of each case are compared, counted back from the end; the cast gives
        // the signed offset the iterator arithmetic takes.
        const std::vector<std::string> tail(lines.end() - static_cast<long>(c.lines.size()),
                                            lines.end());
        EXPECT_EQ(tail, c.lines) << c.name;
    }
}

// Amounts from a million up once ran into the column before them ("     15,600,000.00...").
// Hand derivations: 20,000,000 at 12 % paying 8,000,000: interest 2,400,000, 1,728,000 and
// 975,360 (12 % of 14,400,000 and 8,128,000), the rest of each payment towards principal.
// 1,500,000 at 1 %: one payment of 1,515,000 repays it (interest 15,000); two of 1,000,000
// leave 515,000 after the first, which the second repays with 5,150 interest. 200,000,000
// at 0 % in two payments of 100,000,000.
TEST(Schedule, LargeAmountsKeepABlankBetweenColumns) {
    // columns holds the six widths from period to remaining principal. The two-payment 1.5 million
    // case uses StandardColumns, and its lines split as 6, 12, 12, 15, 15, 15, or 75 characters;
    // each widened case sums to 76.
    struct Case {
        const char* name;
        float principal;
        float rate;
        int payments;
        float payment;
        std::vector<std::string> lines;
        ScheduleColumns columns;
    };
    // For 20 million, "5,600,000.00" is 12 characters, so a 13-wide column keeps one blank only by
    // dropping the $. "$2,400,000.00" is 13 characters, so the cumulative interest column shrinks
    // to 14, which brings the line to 76.
    const Case cases[] = {
        {"20 million: the two parts widen by one and drop the $ where they must; the"
         " cumulative interest gives one back so the line fits the list's 76 columns",
         20000000.0f,
         0.12f,
         3,
         8000000.0f,
         {
             "     1 5,600,000.00 2,400,000.00  $5,600,000.00 $2,400,000.00 $14,400,000.00",
             "     2 6,272,000.00 1,728,000.00 $11,872,000.00 $4,128,000.00  $8,128,000.00",
             "     3 7,024,640.00  $975,360.00 $18,896,640.00 $5,103,360.00  $1,103,360.00",
         },
         {6, 13, 13, 15, 14, 15}},
        {"1.5 million in one payment: only the principal part widens",
         1500000.0f,
         0.01f,
         1,
         1515000.0f,
         {"     1 1,500,000.00  $15,000.00  $1,500,000.00     $15,000.00          $0.00"},
         {6, 13, 12, 15, 15, 15}},
        {"1.5 million in two payments fits as it always did",
         1500000.0f,
         0.01f,
         2,
         1000000.0f,
         {
             "     1 $985,000.00  $15,000.00    $985,000.00     $15,000.00    $515,000.00",
             "     2 $515,000.00   $5,150.00  $1,500,000.00     $20,150.00          $0.00",
         },
         StandardColumns},
        {"hundreds of millions: totals drop the $ and keep their width; the unused"
         " cumulative interest column gives back two",
         200000000.0f,
         0.0f,
         2,
         100000000.0f,
         {
             "     1 100,000,000.00       $0.00 100,000,000.00        $0.00 100,000,000.00",
             "     2 100,000,000.00       $0.00 200,000,000.00        $0.00          $0.00",
         },
         {6, 15, 12, 15, 13, 15}},
    };
    for (const Case& c : cases) {
        const std::optional<ScheduleTable> table =
            ComputeSchedule(c.principal, c.rate, c.payments, c.payment);
        ASSERT_TRUE(table) << c.name;
        const ScheduleText text = BuildScheduleText(*table);
        // Both the lines and the widths are checked, since the headings are laid out from the
        // widths.
        EXPECT_EQ(text.Lines, c.lines) << c.name;
        EXPECT_EQ(text.Columns, c.columns) << c.name;
    }
}

TEST(Schedule, HeadingsMoveWithWidenedColumns) {
    const std::array<std::string, 2> standard = ScheduleHeadings(StandardColumns);
    // The standard widths must reproduce the fixed heading strings exactly.
    EXPECT_EQ(standard[0], ScheduleHeading1);
    EXPECT_EQ(standard[1], ScheduleHeading2);
    // Each heading ends at the right edge of its column. A cumulative interest width of 17 moves
    // "Interest" two places right of where 15 puts it, and 14 moves it one place left.
    const std::array<std::string, 2> wide = ScheduleHeadings({6, 13, 13, 15, 17, 15});
    EXPECT_EQ(wide[0],
              "             Towards      Towards     Cumulative       Cumulative      Remaining");
    EXPECT_EQ(wide[1],
              " Period    Principal     Interest      Principal         Interest      Principal");
    const std::array<std::string, 2> narrowed = ScheduleHeadings({6, 13, 13, 15, 14, 15});
    EXPECT_EQ(narrowed[0],
              "             Towards      Towards     Cumulative    Cumulative      Remaining");
    EXPECT_EQ(narrowed[1],
              " Period    Principal     Interest      Principal      Interest      Principal");
}

TEST(Schedule, OverflowingBalanceGivesNoTable) {
    // A savings balance at 50 % a period passes the largest single after a few periods.
    EXPECT_FALSE(ComputeSchedule(3e38f, 0.5f, 10, -1.0f));
    EXPECT_FALSE(ComputeSchedule(1e30f, 0.99f, 499, -1.0f));
    EXPECT_TRUE(ComputeSchedule(1e30f, 0.01f, 12, -1.0f));
}

TEST(Schedule, LengthOutsideTheLimitGivesNoTable) {
    // A negative length and one past MaxPayments give no table; MaxPayments itself is accepted.
    EXPECT_FALSE(ComputeSchedule(1000.0f, 0.01f, -1, 100.0f));
    EXPECT_FALSE(ComputeSchedule(1000.0f, 0.01f, MaxPayments + 1, 100.0f));
    EXPECT_TRUE(ComputeSchedule(1000.0f, 0.01f, MaxPayments, 100.0f));
}

TEST(ScheduleSummary, TextsForTheBoxAndThePageHeader) {
    // Every text is right-aligned in fourteen characters. The monthly rate 0.01 shows as 12.00000,
    // the per-period rate times 12 and times 100.
    const SummaryTexts monthly = MakeSummaryTexts(10000.0f, 0.01f, 12, SolvedPayment, true);
    EXPECT_EQ(monthly.Principal, "    $10,000.00");
    EXPECT_EQ(monthly.Rate, "      12.00000");
    EXPECT_EQ(monthly.Payment, "       $888.49");
    EXPECT_EQ(monthly.Payments, "            12");

    // Yearly rates are shown times 100; a savings deposit shows without its sign.
    const SummaryTexts yearly = MakeSummaryTexts(1000.0f, 0.075f, 30, -100.0f, false);
    EXPECT_EQ(yearly.Rate, "       7.50000");
    EXPECT_EQ(yearly.Payment, "       $100.00");
    // The singular word carries a trailing blank; the plural is asked for with the monthly flag.
    EXPECT_EQ(PeriodWord(false), "Year ");
    EXPECT_EQ(PeriodsWord(true), "Months");
}

}  // namespace
}  // namespace zentavo
