#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "amortization/period_labels.h"
#include "amortization/schedule.h"
#include "amortization/schedule_lines.h"

namespace zentavo {
namespace {

std::vector<std::string> CsvLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

TEST(ScheduleCsv, RowsHoldTheListsLabelsAndAmounts) {
    // 10000 at 1 % a month over 12 months, payment 888.4879 (the worked example): the first
    // and last lines read 788.49/100.00/788.49/100.00/9211.51 and 879.67/8.80/10000.00/
    // 661.86/0.00. Relabelled from November 1999, periods read Nov-99 ... Oct-00.
    const std::optional<ScheduleTable> table =
        ComputeSchedule(10000.0f, 0.01f, 12, 888.4879150390625f);
    ASSERT_TRUE(table);
    std::vector<std::string> lines = BuildScheduleText(*table).Lines;
    std::vector<std::string> csv = CsvLines(ScheduleCsv(*table, lines));
    ASSERT_EQ(csv.size(), 13u);
    EXPECT_EQ(csv[0],
              "Period,Towards Principal,Towards Interest,Cumulative Principal,"
              "Cumulative Interest,Remaining Principal");
    EXPECT_EQ(csv[1], "1,788.49,100.00,788.49,100.00,9211.51");
    EXPECT_EQ(csv[12], "12,879.67,8.80,10000.00,661.86,0.00");

    ASSERT_TRUE(RelabelPeriods(lines, 15, 11, 1999, "M"));
    csv = CsvLines(ScheduleCsv(*table, lines));
    EXPECT_EQ(csv[1], "Nov-99,788.49,100.00,788.49,100.00,9211.51");
    EXPECT_EQ(csv[12], "Oct-00,879.67,8.80,10000.00,661.86,0.00");
}

TEST(ScheduleCsv, SavingsPlansLeaveThePrincipalColumnsEmpty) {
    // 1000 at 1 % with 100 deposited each period: interest 10.00, 11.10 (on 1110.00) and
    // 12.21 (on 1221.10); the list blanks the principal columns and so does the CSV.
    const std::optional<ScheduleTable> table = ComputeSchedule(1000.0f, 0.01f, 3, -100.0f);
    ASSERT_TRUE(table);
    const std::vector<std::string> csv =
        CsvLines(ScheduleCsv(*table, BuildScheduleText(*table).Lines));
    const std::vector<std::string> rows(csv.begin() + 1, csv.end());
    EXPECT_EQ(rows, (std::vector<std::string>{"1,,10.00,,10.00,1110.00", "2,,11.10,,21.10,1221.10",
                                              "3,,12.21,,33.31,1333.31"}));
}

}  // namespace
}  // namespace zentavo
