/*
 * Checks the page layout around schedule lines. PageHeader joins the five report titles, a
 * three-line summary and the column headings into fifteen lines, and SummaryBlock picks month or
 * year wording. PrinterText and FileText cut the schedule lines into pages of 48 under that
 * header, with each line ended by CR LF. Printer bytes open every page with a form feed and end
 * with one; file bytes put four empty lines after each full page instead.
 */
#include "amortization/schedule_pages.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace zentavo {
namespace {

// Empty titles still take a header line each, as the third and fourth lines of ExpectedHeader
// show.
const ReportTitles Titles = {"Jane Q. Borrower", "12 Main Street", "", "", "Loan 42"};

SummaryTexts TenThousandLoan() {
    return {"    $10,000.00", "      12.00000", "       $888.49", "            12"};
}

// Five titles, a blank, three summary lines, a blank, a rule, two heading lines, a rule and a
// blank make the fifteen lines.
const std::vector<std::string> ExpectedHeader = {
    "Jane Q. Borrower",
    "12 Main Street",
    "",
    "",
    "Loan 42",
    " ",
    "  Principal $ :        $10,000.00          Interest per Year % :       12.00000",
    "                                          Payment per Month    :        $888.49",
    "                                            Number of Months   :             12",
    " ",
    "--------------------------------------------------------------------------------",
    "            Towards     Towards     Cumulative     Cumulative      Remaining",
    " Period   Principal    Interest      Principal       Interest      Principal",
    "--------------------------------------------------------------------------------",
    " ",
};

std::vector<std::string> ScheduleOf(int count) {
    std::vector<std::string> lines;
    for (int k = 1; k <= count; ++k) lines.push_back("line " + std::to_string(k));
    // The first line carries a month label instead of a number, so the pages must copy the lines
    // as they stand.
    lines[0] = "Jan-94     $788.49";  // relabelled periods go out as they stand
    return lines;
}

// The lines first..last of the schedule, each with CR LF.
std::string Lines(const std::vector<std::string>& lines, int first, int last) {
    std::string out;
    // first and last are one-based and both included.
    for (int k = first; k <= last; ++k) out += lines[static_cast<std::size_t>(k - 1)] + "\r\n";
    return out;
}

std::string HeaderBytes() {
    std::string out;
    for (const std::string& line : ExpectedHeader) out += line + "\r\n";
    return out;
}

TEST(SchedulePages, HeaderHoldsTitlesSummaryAndHeadings) {
    EXPECT_EQ(PageHeader(Titles, TenThousandLoan(), true, StandardColumns), ExpectedHeader);
}

TEST(SchedulePages, YearlySummaryAndAWidePrincipal) {
    // The 18-character principal takes four characters from the gap after it, so "Interest per
    // Year" keeps its column. The false flag gives the year wording.
    const SummaryTexts texts = {"%$1,234,567,890.00", "       7.50000", "       $100.00",
                                "            30"};
    const std::array<std::string, 3> expected = {
        "  Principal $ :    %$1,234,567,890.00      Interest per Year % :        7.50000",
        "                                          Payment per Year     :        $100.00",
        "                                            Number of Years    :             30",
    };
    EXPECT_EQ(SummaryBlock(texts, false), expected);
}

TEST(SchedulePages, PrinterAndFileBytes) {
    const std::string header = HeaderBytes();
    const std::vector<std::string> short3 = ScheduleOf(3);
    const std::vector<std::string> full48 = ScheduleOf(48);
    const std::vector<std::string> over49 = ScheduleOf(49);
    // A page of 48 lines in a file is followed by these four empty lines even when it is the last.
    // A shorter last page gets none, as the 3-line and 49-line cases show.
    const std::string pageBreak = "\r\n\r\n\r\n\r\n";
    struct Case {
        const char* name;
        const std::vector<std::string>& lines;
        std::string printer;
        std::string file;
    };
    const Case cases[] = {
        {"3 lines", short3, "\f" + header + Lines(short3, 1, 3) + "\f",
         header + Lines(short3, 1, 3)},
        {"48 lines: one page", full48, "\f" + header + Lines(full48, 1, 48) + "\f",
         header + Lines(full48, 1, 48) + pageBreak},
        {"49 lines: two pages", over49,
         "\f" + header + Lines(over49, 1, 48) + "\f" + header + Lines(over49, 49, 49) + "\f",
         header + Lines(over49, 1, 48) + pageBreak + header + Lines(over49, 49, 49)},
    };
    const std::vector<std::string> pageHeader =
        PageHeader(Titles, TenThousandLoan(), true, StandardColumns);
    for (const Case& c : cases) {
        EXPECT_EQ(PrinterText(pageHeader, c.lines).View(), c.printer) << c.name;
        EXPECT_EQ(FileText(pageHeader, c.lines).View(), c.file) << c.name;
    }
}

}  // namespace
}  // namespace zentavo
