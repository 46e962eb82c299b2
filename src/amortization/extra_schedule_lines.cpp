#include "amortization/extra_schedule_lines.h"

#include <algorithm>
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
constexpr std::string_view PlainPicture = "###############.##";  // the CSV: never too narrow
// Wide enough for any amount the engine allows; a column shows it trimmed to its width.
constexpr std::string_view WidePicture = "###,###,###,###,###.##";

std::string Trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

std::string AmountText(double value) {
    return Trimmed(FormatPicture(NumberText(value), WidePicture));
}

// One blank, then the amount right-aligned in `width` columns. (Appending rather than
// `" " + text` keeps g++ 12 at -O3 from a false -Wrestrict alarm.)
void AddColumn(std::string& line, double value, size_t width) {
    const std::string text = AmountText(value);
    line += ' ';
    line.append(width > text.size() ? width - text.size() : 0, ' ');
    line += text;
}

// The columns' widths: 9 for the payment's parts and 10 for the running totals, as the
// headings stand, or what the widest amount of the schedule needs, so that two amounts
// never run together.
struct ExtraWidths {
    size_t Part = 9;
    size_t Total = 10;
};

ExtraWidths MeasureColumns(const ExtraSchedule& schedule) {
    ExtraWidths widths;
    for (const ExtraPaymentRow& row : schedule.Rows) {
        for (double part : {row.Payment, row.Extra, row.Interest, row.Principal})
            widths.Part = std::max(widths.Part, AmountText(part).size());
        for (double total : {row.Balance, row.CumulativeInterest})
            widths.Total = std::max(widths.Total, AmountText(total).size());
    }
    for (const YearSubtotal& year : schedule.Subtotals) {
        for (double part : {year.Interest, year.Principal})
            widths.Part = std::max(widths.Part, AmountText(part).size());
    }
    return widths;
}

std::string SubtotalLine(const YearSubtotal& year, const ExtraWidths& widths) {
    std::string line = "   Year ";
    line += std::to_string(year.Year);
    line += " total";
    line.resize(14 + 2 * (1 + widths.Part), ' ');  // under the interest column
    AddColumn(line, year.Interest, widths.Part);
    AddColumn(line, year.Principal, widths.Part);
    return line;
}

// A heading right-aligned over a column of `width` with its blank.
void AddHeading(std::string& line, std::string_view text, size_t width) {
    line.append(width + 1 - std::min(width + 1, text.size()), ' ');
    line += text;
}

std::string IsoDate(const std::optional<DateParts>& date) {
    if (!date)
        return {};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date->Year, date->Month, date->Day);
    return text;
}

}  // namespace

std::array<std::string, 2> ExtraHeadings(const ExtraSchedule& schedule) {
    const ExtraWidths widths = MeasureColumns(schedule);
    std::string second = "  No.     Date";
    for (std::string_view name : {"Payment", "Extra", "Interest", "Principal"})
        AddHeading(second, name, widths.Part);
    AddHeading(second, "Balance", widths.Total);
    AddHeading(second, "Interest", widths.Total);
    std::string first(second.size() - widths.Total - 1, ' ');
    AddHeading(first, "Cumulative", widths.Total);
    return {first, second};
}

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
    const ExtraWidths widths = MeasureColumns(schedule);
    std::vector<std::string> lines;
    lines.reserve(schedule.Rows.size() + (withSubtotals ? schedule.Subtotals.size() : 0));
    size_t nextYear = 0;
    for (size_t i = 0; i < schedule.Rows.size(); ++i) {
        const ExtraPaymentRow& row = schedule.Rows[i];
        std::string line =
            FormatPicture(NumberText(static_cast<double>(row.Number)), NumberPicture);
        line += ' ';
        line += MonthYear(row.Date);
        AddColumn(line, row.Payment, widths.Part);
        AddColumn(line, row.Extra, widths.Part);
        AddColumn(line, row.Interest, widths.Part);
        AddColumn(line, row.Principal, widths.Part);
        AddColumn(line, row.Balance, widths.Total);
        AddColumn(line, row.CumulativeInterest, widths.Total);
        lines.push_back(std::move(line));
        if (nextYear < schedule.Subtotals.size() && schedule.Subtotals[nextYear].AfterRow == i) {
            if (withSubtotals)
                lines.push_back(SubtotalLine(schedule.Subtotals[nextYear], widths));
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
    const std::array<std::string, 2> headings = ExtraHeadings(schedule);
    top.Heading1 = headings[0];
    top.Heading2 = headings[1];
    return top;
}

}  // namespace zentavo
