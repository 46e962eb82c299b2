#pragma once

#include <string>
#include <vector>

namespace zentavo {

enum class DepreciationMethod { StraightLine, DoubleDecliningBalance, SumOfTheYearsDigits };

// One year of a schedule: the book value at its start and the year's depreciation.
struct DepreciationYear {
    double BookValue = 0;
    double Depreciation = 0;
};

// Whether cost, salvage value and life (whole years) give a schedule: a cost above 0 and
// above the salvage value, a life of at least 1 year (3 for double-declining balance).
bool DepreciationInputsValid(DepreciationMethod method, double cost, double salvage, int life);

// Years 1..life. The declining methods stop once the running total reaches cost - salvage,
// cutting that year to fit; the years after it stay at 0.
std::vector<DepreciationYear> DepreciationSchedule(DepreciationMethod method, double cost,
                                                   double salvage, int life);

// The sum of the years' depreciation as their 15-digit texts read back.
double DepreciationTotal(const std::vector<DepreciationYear>& years);

// The schedule list's texts: heading, a blank line, one line per year, the rule, the total.
std::vector<std::string> DepreciationListItems(const std::vector<DepreciationYear>& years);

// The CSV of the list: "Year", "Book Value", "Annual Deprec.", then one row per year with
// the amounts as the list rounds them (the rule and the total left out).
std::string DepreciationCsv(const std::vector<DepreciationYear>& years);

}  // namespace zentavo
