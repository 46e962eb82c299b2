#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zentavo {

// The label of period `period` (from 1) in each of the three forms the period column takes:
// its number ('    12'), a year (' 1994 ' for period 1 of a plan starting in 1994) or a month
// ('Nov-99'). Each is six characters wide.
std::string PeriodNumberLabel(int period);
std::string PeriodYearLabel(int period, int firstYear);
std::string PeriodMonthLabel(int period, int firstMonth, int firstYear);

// Rewrites the period column (the first six characters) of every schedule line after the
// user picked a day on the calendar: day 1 brings the numbers back; day 15 labels the periods
// with years when `frequency` is "Y" or with months when it is "M", counting from the chosen
// month and year. Any other choice changes nothing; returns whether the lines changed.
bool RelabelPeriods(std::vector<std::string>& lines, int day, int month, int year,
                    std::string_view frequency);

}  // namespace zentavo
