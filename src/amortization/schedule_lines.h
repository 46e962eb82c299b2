#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "amortization/schedule.h"

namespace zentavo {

// The column headings over the schedule, on screen and on every printed or saved page.
inline constexpr std::string_view ScheduleHeading1 =
    "            Towards     Towards     Cumulative     Cumulative      Remaining";
inline constexpr std::string_view ScheduleHeading2 =
    " Period   Principal    Interest      Principal       Interest      Principal";

// The settled values as the summary box shows them and the page header repeats them.
struct SummaryTexts {
    std::string Principal;
    std::string Rate;     // yearly, in percent
    std::string Payment;  // absolute value
    std::string Payments;
};

SummaryTexts MakeSummaryTexts(float principal, float rate, int payments, float payment,
                              bool monthly);

// "Month" or "Year ", and "Months" or "Years ": padded so the labels keep their length.
std::string_view PeriodWord(bool monthly);
std::string_view PeriodsWord(bool monthly);

// Widths of the six columns of a schedule line: the period, the two parts of the payment and
// the three running totals.
using ScheduleColumns = std::array<int, 6>;
inline constexpr ScheduleColumns StandardColumns = {6, 12, 12, 15, 15, 15};

// The schedule as text: one line per period and the widths of its columns.
struct ScheduleText {
    std::vector<std::string> Lines;
    ScheduleColumns Columns = StandardColumns;
};

// One line per period: the period number and the five amounts, 75 characters while every
// amount leaves a blank in front of it in the standard columns (amounts below one million
// always do). So that two amounts never run together, an amount that would fill its column
// drops its "$", and when that is not enough the column widens for every line, just enough
// for its widest amount; lines of a table that fits are unchanged. When the table's payment
// is zero or negative (interest only, or savings) the principal columns are left blank.
ScheduleText BuildScheduleText(const ScheduleTable& table);

// The two heading rows over columns of these widths: a widened column moves its heading
// right by as much.
std::array<std::string, 2> ScheduleHeadings(const ScheduleColumns& columns);

// False when the table's payment is zero or negative and the principal columns stay blank.
bool PrincipalShown(const ScheduleTable& table);

// The CSV of the list: the column names, then per period its label as the line shows it
// (relabelled months or years included) and the five amounts as the line rounds them.
std::string ScheduleCsv(const ScheduleTable& table, const std::vector<std::string>& lines);

}  // namespace zentavo
