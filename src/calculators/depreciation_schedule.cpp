/*
 * Builds depreciation schedules year by year for three methods and turns them into the list's
 * texts and CSV rows. DepreciationInputsValid decides whether the inputs give a schedule at all.
 * DepreciationSchedule then fills one entry per year of life, using Decline for the two declining
 * methods so that the year in which the running total reaches cost minus salvage is cut to fit.
 * DepreciationTotal, DepreciationListItems and DepreciationCsv read those entries and format each
 * amount through NumberText, so the total adds the written amounts rather than the raw doubles.
 */
#include "calculators/depreciation_schedule.h"

#include <cstdio>

#include "format/csv.h"
#include "format/number_picture.h"
#include "format/number_text.h"
#include "format/numeric_value.h"

namespace zentavo {

namespace {

constexpr std::string_view ScheduleAmountPicture = "$$#,###########.##";  // 17 characters
constexpr std::string_view Heading = " Year       Book Value     Annual Deprec.";
constexpr std::string_view Rule = "                           -------------- ";
constexpr std::string_view TotalPrompt = "Total Depreciation --->";

// Every amount in the list (book value, depreciation and total) goes through this one picture,
// which keeps the columns aligned.
std::string Amount(double value) {
    return FormatPicture(NumberText(value), ScheduleAmountPicture);
}

// Year number in 3 characters, then the book value and the depreciation: 39 characters.
std::string YearLine(int year, const DepreciationYear& line) {
    // "%3d" pads years 1 to 999 to three characters, so the amounts start in the same column on
    // every line.
    char number[8];
    std::snprintf(number, sizeof number, "%3d", year);
    return std::string(number) + ' ' + Amount(line.BookValue) + ' ' + Amount(line.Depreciation);
}

// Both declining methods: the year's amount is cut so the running total lands on the
// depreciable amount, and the schedule ends there.
template <class YearAmount>
void Decline(std::vector<DepreciationYear>& years, double cost, double depreciable,
             YearAmount amountFor) {
    // Example, double-declining with cost 1000, salvage 100 and life 3 (depreciable 900): year 1
    // takes 666.67, leaving 333.33; year 2 takes 222.22, for a total of 888.89; year 3's 74.07
    // would bring the total to 962.96, so it is cut to 900 - 888.89 = 11.11.
    double book = cost;
    double total = 0;
    for (size_t i = 0; i < years.size(); ++i) {
        double amount = amountFor(i, book);
        years[i].BookValue = book;
        total += amount;
        if (total >= depreciable) {
            // depreciable + (amount - total) is what was still left before this year. Any later
            // years keep both values at 0.
            years[i].Depreciation = depreciable + (amount - total);
            return;
        }
        years[i].Depreciation = amount;
        book -= amount;
    }
}

}  // namespace

bool DepreciationInputsValid(DepreciationMethod method, double cost, double salvage, int life) {
    const int shortestLife = method == DepreciationMethod::DoubleDecliningBalance ? 3 : 1;
    return cost > 0 && cost > salvage && life >= shortestLife;
}

std::vector<DepreciationYear> DepreciationSchedule(DepreciationMethod method, double cost,
                                                   double salvage, int life) {
    // A life of 0 or below gives no years, so the straight-line loop never divides by a zero
    // lifeYears.
    std::vector<DepreciationYear> years(static_cast<size_t>(life > 0 ? life : 0));
    const double depreciable = cost - salvage;
    const double lifeYears = life;
    switch (method) {
        case DepreciationMethod::StraightLine: {
            double book = cost;
            for (DepreciationYear& year : years) {
                year.BookValue = book;
                year.Depreciation = depreciable / lifeYears;
                book -= depreciable / lifeYears;
            }
            break;
        }
        case DepreciationMethod::DoubleDecliningBalance:
            // No switch to straight-line: with a low salvage value the book value stays
            // above it.
            Decline(years, cost, depreciable,
                    [&](size_t, double book) { return book / lifeYears * 2; });
            break;
        case DepreciationMethod::SumOfTheYearsDigits: {
            // Example: with life 3 the digits are 6, so 900 splits as 450, 300 and 150. The total
            // reaches exactly 900 in the last year, which keeps its full amount.
            const double digits = lifeYears * (lifeYears + 1) / 2;
            Decline(years, cost, depreciable, [&](size_t i, double) {
                return depreciable * (lifeYears - static_cast<double>(i)) / digits;
            });
            break;
        }
    }
    return years;
}

double DepreciationTotal(const std::vector<DepreciationYear>& years) {
    double total = 0;
    for (const DepreciationYear& year : years) {
        total += NumericValue(NumberText(year.Depreciation));
    }
    return total;
}

std::vector<std::string> DepreciationListItems(const std::vector<DepreciationYear>& years) {
    // The second line is a single blank rather than an empty text, because the list ends at its
    // first empty text.
    std::vector<std::string> items = {std::string(Heading), " "};
    for (size_t i = 0; i < years.size(); ++i) {
        items.push_back(YearLine(static_cast<int>(i + 1), years[i]));
    }
    items.emplace_back(Rule);
    // The total is the sum of the written year amounts, run through the same 17-character picture
    // as the years.
    items.push_back(std::string(TotalPrompt) + Amount(DepreciationTotal(years)));
    return items;
}

std::string DepreciationCsv(const std::vector<DepreciationYear>& years) {
    std::string text = CsvRow({"Year", "Book Value", "Annual Deprec."});
    for (size_t i = 0; i < years.size(); ++i) {
        text += CsvRow({std::to_string(i + 1), CsvAmount(NumberText(years[i].BookValue)),
                        CsvAmount(NumberText(years[i].Depreciation))});
    }
    return text;
}

}  // namespace zentavo
