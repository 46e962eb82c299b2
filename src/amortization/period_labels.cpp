#include "amortization/period_labels.h"

#include <algorithm>
#include <cstddef>

#include "format/number_picture.h"
#include "format/number_text.h"

namespace zentavo {
namespace {

constexpr std::size_t LabelWidth = 6;
constexpr std::string_view MonthNames = "JanFebMarAprMayJunJulAugSepOctNovDec";

// Day numbers picked on the calendar that mean "numbers" and "months or years".
constexpr int NumberDay = 1;
constexpr int CalendarDay = 15;

// A year past 9999 would be wider than the column; it is cut, never allowed to shift the line.
std::string FitLabel(std::string label) {
    label.resize(LabelWidth, ' ');
    return label;
}

int FloorMod(int value, int divisor) {
    const int rest = value % divisor;
    return rest < 0 ? rest + divisor : rest;
}

}  // namespace

std::string PeriodNumberLabel(int period) {
    return FitLabel(FormatPicture(NumberText(static_cast<double>(period)), "######"));
}

std::string PeriodYearLabel(int period, int firstYear) {
    return FitLabel(NumberText(static_cast<double>(firstYear + period - 1)) + " ");
}

std::string PeriodMonthLabel(int period, int firstMonth, int firstYear) {
    const int monthsOn = FloorMod(firstMonth - 1, 12) + (period - 1);
    const int month = monthsOn % 12;
    // Only the last two digits of the year show; they roll over from 99 to 00.
    const int year = (FloorMod(firstYear, 100) + monthsOn / 12) % 100;
    std::string label(MonthNames.substr(static_cast<std::size_t>(month) * 3, 3));
    label += '-';
    label += static_cast<char>('0' + year / 10);
    label += static_cast<char>('0' + year % 10);
    return label;
}

bool RelabelPeriods(std::vector<std::string>& lines, int day, int month, int year,
                    std::string_view frequency) {
    const bool numbers = day == NumberDay;
    const bool years = day == CalendarDay && frequency == "Y";
    const bool months = day == CalendarDay && frequency == "M";
    if (!numbers && !years && !months)
        return false;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const int period = static_cast<int>(k + 1);
        const std::string label = numbers ? PeriodNumberLabel(period)
                                  : years ? PeriodYearLabel(period, year)
                                          : PeriodMonthLabel(period, month, year);
        std::string& line = lines[k];
        line.replace(0, std::min(LabelWidth, line.size()), label, 0,
                     std::min(LabelWidth, line.size()));
    }
    return true;
}

}  // namespace zentavo
