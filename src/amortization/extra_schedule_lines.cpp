#include "amortization/extra_schedule_lines.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "format/csv.h"
#include "format/number_picture.h"
#include "format/number_text.h"

namespace zentavo {
namespace {

constexpr std::string_view NumberPicture = "#####";
constexpr std::string_view PartPicture = "##,###.##";            // payment, extra, interest,
constexpr std::string_view TotalPicture = "###,###.##";          // principal; balance, cumulative
constexpr std::string_view PlainPicture = "###############.##";  // the CSV: never too narrow

// One blank, then the amount. (Appending rather than `" " + text` keeps g++ 12 at -O3 from a
// false -Wrestrict alarm.)
void AddColumn(std::string& line, double value, std::string_view picture) {
    line += ' ';
    line += FormatPicture(NumberText(value), picture);
}

std::string Trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

std::string SubtotalLine(const YearSubtotal& year) {
    std::string line = "   Year ";
    line += std::to_string(year.Year);
    line += " total";
    line.resize(34, ' ');
    AddColumn(line, year.Interest, PartPicture);
    AddColumn(line, year.Principal, PartPicture);
    return line;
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
    std::string text(Names.substr(static_cast<size_t>(date->Month - 1) * 3, 3));
    text += '-';
    text += year;
    return text;
}

namespace {

// Appends the amount as PlainAmount writes it.
void AppendAmount(std::string& text, double value) {
    // The schedule's amounts are whole cents, so the cents count is exact and the digits are
    // those the pictures would show; written directly, the longest schedule's CSV takes a
    // fraction of the time the picture formatter needs.
    const double cents = std::round(value * 100.0);
    if (!(std::fabs(cents) < 1e17)) {
        text += Trimmed(FormatPicture(NumberText(value), PlainPicture));
        return;
    }
    const long long whole = std::llabs(static_cast<long long>(cents));
    char digits[32];
    char* end = std::to_chars(digits, digits + sizeof digits, whole / 100).ptr;
    *end++ = '.';
    *end++ = static_cast<char>('0' + whole % 100 / 10);
    *end++ = static_cast<char>('0' + whole % 10);
    if (cents < 0)
        text += '-';
    text.append(digits, end);
}

}  // namespace

std::string PlainAmount(double value) {
    std::string text;
    AppendAmount(text, value);
    return text;
}

std::vector<std::string> ExtraScheduleLines(const ExtraSchedule& schedule, bool withSubtotals) {
    std::vector<std::string> lines;
    lines.reserve(schedule.Rows.size() + (withSubtotals ? schedule.Subtotals.size() : 0));
    size_t nextYear = 0;
    for (size_t i = 0; i < schedule.Rows.size(); ++i) {
        const ExtraPaymentRow& row = schedule.Rows[i];
        std::string line =
            FormatPicture(NumberText(static_cast<double>(row.Number)), NumberPicture);
        line += ' ';
        line += MonthYear(row.Date);
        AddColumn(line, row.Payment, PartPicture);
        AddColumn(line, row.Extra, PartPicture);
        AddColumn(line, row.Interest, PartPicture);
        AddColumn(line, row.Principal, PartPicture);
        AddColumn(line, row.Balance, TotalPicture);
        AddColumn(line, row.CumulativeInterest, TotalPicture);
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
    // Numbers and dates never need quotes, so the rows are written straight into one text.
    std::string text = CsvRow(ExtraCsvHeader());
    text.reserve(text.size() + schedule.Rows.size() * 80);
    for (const ExtraPaymentRow& row : schedule.Rows) {
        char number[16];
        text.append(number, std::to_chars(number, number + sizeof number, row.Number).ptr);
        text += ',';
        text += dates == CsvDates::Iso ? IsoDate(row.Date) : Trimmed(MonthYear(row.Date));
        for (double amount : {row.Payment, row.Extra, row.Interest, row.Principal, row.Balance,
                              row.CumulativeInterest}) {
            text += ',';
            AppendAmount(text, amount);
        }
        text += '\n';
    }
    return text;
}

PageTop ExtraPageTop(const ExtraPaymentLoan& loan, const ExtraSchedule& schedule) {
    // The amortization pages' layout: values from column 20 on the left and column 66 on the
    // right, the right-hand labels ending in column 64.
    constexpr std::string_view AmountPicture = "$$,#########.##";
    const auto amount = [&](double value) {
        return FormatPicture(NumberText(value), AmountPicture);
    };
    std::string yearly = amount(loan.ExtraYearly);
    if (loan.ExtraYearly > 0 && loan.ExtraMonth >= 1 && loan.ExtraMonth <= 12)
        yearly += " in " + MonthYear(DateParts{loan.ExtraMonth, 1, 2000}).substr(0, 3);
    const std::string values[] = {
        amount(loan.Amount),
        FormatPicture(NumberText(loan.YearlyRate), "########.#####"),
        amount(loan.ExtraMonthly),
        amount(schedule.Payment),
        yearly,
        FormatPicture(NumberText(static_cast<double>(schedule.Rows.size())), "##############"),
    };
    PageTop top;
    top.Summary = FillSummary(
        {"  Loan Amount $   :                        Interest per Year % :                ",
         "  Extra Monthly $ :                       Payment per Month    :                ",
         "  Extra Yearly $  :                       Number of Payments   :                "},
        {{0, 20, values[0], 20},
         {0, 66, values[1], 14},
         {1, 20, values[2], 20},
         {1, 66, values[3], 14},
         {2, 20, values[4], 22},
         {2, 66, values[5], 14}});
    top.Heading1 = ExtraHeading1;
    top.Heading2 = ExtraHeading2;
    return top;
}

}  // namespace zentavo
