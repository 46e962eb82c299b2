#include "amortization/schedule_lines.h"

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

std::vector<std::string> BuildScheduleLines(const ScheduleTable& table) {
    const bool principalShown = PrincipalShown(table);
    std::vector<std::string> lines;
    lines.reserve(table.Entries.size());
    for (std::size_t k = 0; k < table.Entries.size(); ++k) {
        const ScheduleEntry& entry = table.Entries[k];
        std::string towardsPrincipal = Amount(entry.TowardsPrincipal, PartPicture);
        std::string cumulativePrincipal = Amount(entry.CumulativePrincipal, TotalPicture);
        if (!principalShown) {
            towardsPrincipal.assign(towardsPrincipal.size(), ' ');
            cumulativePrincipal.assign(cumulativePrincipal.size(), ' ');
        }
        std::string line;
        line.reserve(80);
        line += FormatPicture(NumberText(static_cast<double>(k + 1)), PeriodPicture);
        line += towardsPrincipal;
        line += Amount(entry.TowardsInterest, PartPicture);
        line += cumulativePrincipal;
        line += Amount(entry.CumulativeInterest, TotalPicture);
        line += Amount(entry.Remaining, TotalPicture);
        lines.push_back(std::move(line));
    }
    return lines;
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
