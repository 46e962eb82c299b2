#include "amortization/extra_schedule_lines.h"

#include <cstdio>

#include "format/csv.h"
#include "format/number_picture.h"
#include "format/number_text.h"

namespace zentavo {
namespace {

constexpr std::string_view NumberPicture = "#####";
constexpr std::string_view PartPicture = "##,###.##";            // payment, extra, interest,
constexpr std::string_view TotalPicture = "###,###.##";          // principal; balance, cumulative
constexpr std::string_view PlainPicture = "###############.##";  // the CSV: never too narrow

std::string Column(double value, std::string_view picture) {
    return " " + FormatPicture(NumberText(value), picture);
}

std::string Trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

std::string SubtotalLine(const YearSubtotal& year) {
    std::string label = "   Year " + std::to_string(year.Year) + " total";
    label.resize(34, ' ');
    return label + Column(year.Interest, PartPicture) + Column(year.Principal, PartPicture);
}

std::string IsoDate(const std::optional<DateParts>& date) {
    if (!date)
        return {};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date->Year, date->Month, date->Day);
    return text;
}

}  // namespace

std::vector<std::string> ExtraCsvHeader() {
    return {"No.",      "Date",      "Payment", "Extra",
            "Interest", "Principal", "Balance", "Cumulative Interest"};
}

std::string MonthYear(const std::optional<DateParts>& date) {
    if (!date)
        return std::string(8, ' ');
    static constexpr std::string_view Names = "JanFebMarAprMayJunJulAugSepOctNovDec";
    char year[8];
    std::snprintf(year, sizeof year, "%04d", date->Year);
    return std::string(Names.substr(static_cast<size_t>(date->Month - 1) * 3, 3)) + "-" + year;
}

std::string PlainAmount(double value) {
    return Trimmed(FormatPicture(NumberText(value), PlainPicture));
}

std::vector<std::string> ExtraScheduleLines(const ExtraSchedule& schedule, bool withSubtotals) {
    std::vector<std::string> lines;
    lines.reserve(schedule.Rows.size() + (withSubtotals ? schedule.Subtotals.size() : 0));
    size_t nextYear = 0;
    for (size_t i = 0; i < schedule.Rows.size(); ++i) {
        const ExtraPaymentRow& row = schedule.Rows[i];
        std::string line =
            FormatPicture(NumberText(static_cast<double>(row.Number)), NumberPicture);
        line += " " + MonthYear(row.Date);
        line += Column(row.Payment, PartPicture);
        line += Column(row.Extra, PartPicture);
        line += Column(row.Interest, PartPicture);
        line += Column(row.Principal, PartPicture);
        line += Column(row.Balance, TotalPicture);
        line += Column(row.CumulativeInterest, TotalPicture);
        lines.push_back(std::move(line));
        if (nextYear < schedule.Subtotals.size() && schedule.Subtotals[nextYear].AfterRow == i) {
            if (withSubtotals)
                lines.push_back(SubtotalLine(schedule.Subtotals[nextYear]));
            ++nextYear;
        }
    }
    return lines;
}

std::string ExtraScheduleCsv(const ExtraSchedule& schedule, CsvDates dates) {
    std::string text = CsvRow(ExtraCsvHeader());
    for (const ExtraPaymentRow& row : schedule.Rows) {
        text += CsvRow({std::to_string(row.Number),
                        dates == CsvDates::Iso ? IsoDate(row.Date) : Trimmed(MonthYear(row.Date)),
                        PlainAmount(row.Payment), PlainAmount(row.Extra), PlainAmount(row.Interest),
                        PlainAmount(row.Principal), PlainAmount(row.Balance),
                        PlainAmount(row.CumulativeInterest)});
    }
    return text;
}

}  // namespace zentavo
