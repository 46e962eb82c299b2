#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "amortization/extra_payments.h"
#include "amortization/schedule_pages.h"

namespace zentavo {

// The extra-payment schedule as text: the list's lines (76 columns), the CSV the list
// exports and the command line prints. Amounts are shown without "$"; a column whose widest
// amount does not fit widens for the whole schedule, its heading with it, so two amounts
// never run together (the list then shows the lines' first 76 columns).

inline constexpr std::string_view ExtraHeading1 =
    "                                                                  Cumulative";
inline constexpr std::string_view ExtraHeading2 =
    "  No.     Date   Payment     Extra  Interest Principal    Balance   Interest";

// The two heading lines over the schedule's columns: ExtraHeading1 and ExtraHeading2 unless
// its amounts widen a column.
std::array<std::string, 2> ExtraHeadings(const ExtraSchedule& schedule);

// The column names of the CSV header row, as the list heads them.
std::vector<std::string> ExtraCsvHeader();

// One line per payment, with a subtotal line after each year when `withSubtotals`.
std::vector<std::string> ExtraScheduleLines(const ExtraSchedule& schedule, bool withSubtotals);

// "Jan-2027", or blanks when the payment has no date.
std::string MonthYear(const std::optional<DateParts>& date);

// The CSV text: the header row, then one row per payment (subtotals left out). Dates as the
// list shows them ("Jan-2027"), or as YYYY-MM-DD for scripts.
enum class CsvDates { MonthYear, Iso };
std::string ExtraScheduleCsv(const ExtraSchedule& schedule, CsvDates dates);

// The printed and saved pages' summary block and headings: amount, extras, rate, payment
// and the number of payments made.
PageTop ExtraPageTop(const ExtraPaymentLoan& loan, const ExtraSchedule& schedule);

// A plain amount with two decimals, rounded as the pictures round ("1234.50", "-5.50").
std::string PlainAmount(double value);

}  // namespace zentavo
