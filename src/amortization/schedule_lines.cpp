#include "amortization/schedule_lines.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "format/csv.h"
#include "format/number_picture.h"
#include "format/number_text.h"

namespace zentavo {
namespace {

constexpr std::string_view PeriodPicture = "######";
constexpr std::string_view PartPicture = "$$,#######.##";
constexpr std::string_view TotalPicture = "$$,##########.##";
constexpr std::string_view SummaryAmountPicture = "$$,#########.##";
constexpr std::string_view SummaryRatePicture = "########.#####";
constexpr std::string_view SummaryCountPicture = "##############";

std::string Amount(float value, std::string_view picture) {
    return FormatPicture(NumberText(value), picture);
}

// Below this payment (a single-precision constant) the plan repays no principal.
constexpr float SmallestPayment = 0.000001f;

constexpr std::size_t AmountColumns = 5;

// Wide enough for any single-precision amount, so the text never takes the "%" form.
const std::string WidestPicture = "$$," + std::string(60, '#') + ".##";

// An amount without the blanks in front of it, and without its "$" when `dollar` is false.
std::string AmountText(float value, bool dollar) {
    std::string text = Amount(value, WidestPicture);
    text.erase(0, text.find_first_not_of(' '));
    if (!dollar)
        std::erase(text, '$');
    return text;
}

// The schedule list shows this many characters of a line; a table whose columns had to widen
// gives back room its columns do not use, so that it fits there when it can.
constexpr std::size_t ListWidth = 76;

// One amount column of the lines: its picture, the entry's amount it shows, and the width
// that keeps a blank in front of every amount.
struct AmountColumn {
    std::string_view Picture;
    float ScheduleEntry::*Value;
    bool Shown = true;
    std::size_t Width = 0;
    std::size_t Narrowest = 0;  // the heading's longest word and a blank
    bool Standard = true;       // every amount shows through the picture as it stands

    // An amount without blanks: with its "$" when that leaves a blank in front of it.
    std::string Bare(float value) const {
        std::string text = AmountText(value, true);
        return text.size() + 1 > Width ? AmountText(value, false) : text;
    }

    std::string Text(const ScheduleEntry& entry) const {
        if (!Shown)
            return std::string(Width, ' ');
        if (Standard)
            return Amount(entry.*Value, Picture);
        const std::string text = Bare(entry.*Value);
        return std::string(Width - text.size(), ' ') + text;
    }
};

// Whether the amount leaves a blank in front of it in a field of `width` characters.
bool LeavesABlank(const std::string& text, std::size_t width) {
    return text.size() == width && text.front() == ' ';
}

// Widens the column just enough for amounts that fill it, after they drop their "$".
void WidenColumn(AmountColumn& column, const std::vector<ScheduleEntry>& entries) {
    if (!column.Shown)
        return;
    std::size_t widest = column.Width;
    for (const ScheduleEntry& entry : entries) {
        const float value = entry.*column.Value;
        if (LeavesABlank(Amount(value, column.Picture), column.Width))
            continue;
        column.Standard = false;
        widest = std::max(widest, AmountText(value, false).size() + 1);
    }
    column.Width = widest;
}

// Narrows columns, the rightmost first, to what their amounts show, until the line fits the
// list or nothing is left to give.
void GiveBackRoom(std::array<AmountColumn, AmountColumns>& columns,
                  const std::vector<ScheduleEntry>& entries, std::size_t lineWidth) {
    for (auto column = columns.rbegin(); column != columns.rend() && lineWidth > ListWidth;
         ++column) {
        std::size_t used = column->Narrowest;
        for (const ScheduleEntry& entry : entries) {
            if (column->Shown)
                used = std::max(used, column->Bare(entry.*column->Value).size() + 1);
        }
        const std::size_t spare =
            std::min(column->Width - std::min(used, column->Width), lineWidth - ListWidth);
        if (spare == 0)
            continue;
        column->Width -= spare;
        column->Standard = false;
        lineWidth -= spare;
    }
}

}  // namespace

SummaryTexts MakeSummaryTexts(float principal, float rate, int payments, float payment,
                              bool monthly) {
    const float percentFactor = monthly ? 1200.0f : 100.0f;
    const float yearlyPercent =
        static_cast<float>(static_cast<double>(rate) * static_cast<double>(percentFactor));
    SummaryTexts texts;
    texts.Principal = Amount(principal, SummaryAmountPicture);
    texts.Rate = Amount(yearlyPercent, SummaryRatePicture);
    texts.Payment = Amount(std::fabs(payment), SummaryAmountPicture);
    texts.Payments = FormatPicture(NumberText(static_cast<double>(payments)), SummaryCountPicture);
    return texts;
}

std::string_view PeriodWord(bool monthly) {
    return monthly ? "Month" : "Year ";
}

std::string_view PeriodsWord(bool monthly) {
    return monthly ? "Months" : "Years ";
}

ScheduleText BuildScheduleText(const ScheduleTable& table) {
    const bool principalShown = PrincipalShown(table);
    const std::vector<ScheduleEntry>& entries = table.Entries;
    std::array<AmountColumn, AmountColumns> columns = {{
        {PartPicture, &ScheduleEntry::TowardsPrincipal, principalShown, 12, 10},
        {PartPicture, &ScheduleEntry::TowardsInterest, true, 12, 10},
        {TotalPicture, &ScheduleEntry::CumulativePrincipal, principalShown, 15, 11},
        {TotalPicture, &ScheduleEntry::CumulativeInterest, true, 15, 11},
        {TotalPicture, &ScheduleEntry::Remaining, true, 15, 11},
    }};
    std::size_t lineWidth = static_cast<std::size_t>(StandardColumns[0]);
    bool standard = true;
    for (AmountColumn& column : columns) {
        WidenColumn(column, entries);
        lineWidth += column.Width;
        standard = standard && column.Standard;
    }
    if (!standard)
        GiveBackRoom(columns, entries, lineWidth);
    ScheduleText text;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        text.Columns[c + 1] = static_cast<int>(columns[c].Width);
    }
    text.Lines.reserve(entries.size());
    for (std::size_t k = 0; k < entries.size(); ++k) {
        std::string line;
        line.reserve(80);
        line += FormatPicture(NumberText(static_cast<double>(k + 1)), PeriodPicture);
        for (const AmountColumn& column : columns) line += column.Text(entries[k]);
        text.Lines.push_back(std::move(line));
    }
    return text;
}

std::array<std::string, 2> ScheduleHeadings(const ScheduleColumns& columns) {
    std::array<std::string, 2> headings = {std::string(ScheduleHeading1),
                                           std::string(ScheduleHeading2)};
    // Each heading starts with blanks one place after the end of the column before it; a
    // column's change of width adds or takes away blanks there.
    std::size_t at = 1;
    for (std::size_t c = 1; c < columns.size(); ++c) {
        at += static_cast<std::size_t>(columns[c - 1]);
        const int change = columns[c] - StandardColumns[c];
        for (std::string& heading : headings) {
            if (change > 0)
                heading.insert(at, static_cast<std::size_t>(change), ' ');
            else if (change < 0)
                heading.erase(at, static_cast<std::size_t>(-change));
        }
    }
    return headings;
}

bool PrincipalShown(const ScheduleTable& table) {
    return !(table.Payment < SmallestPayment);
}

std::string ScheduleCsv(const ScheduleTable& table, const std::vector<std::string>& lines) {
    std::string text =
        CsvRow({"Period", "Towards Principal", "Towards Interest", "Cumulative Principal",
                "Cumulative Interest", "Remaining Principal"});
    const bool principalShown = PrincipalShown(table);
    const auto amount = [](float value) { return CsvAmount(NumberText(value)); };
    for (std::size_t k = 0; k < table.Entries.size() && k < lines.size(); ++k) {
        const ScheduleEntry& entry = table.Entries[k];
        text += CsvRow({CsvNumber(lines[k].substr(0, 6)),
                        principalShown ? amount(entry.TowardsPrincipal) : std::string(),
                        amount(entry.TowardsInterest),
                        principalShown ? amount(entry.CumulativePrincipal) : std::string(),
                        amount(entry.CumulativeInterest), amount(entry.Remaining)});
    }
    return text;
}

}  // namespace zentavo
