#pragma once

#include <array>
#include <string>
#include <vector>

#include "amortization/report_titles.h"
#include "amortization/schedule_lines.h"
#include "platform/byte_buffer.h"

namespace zentavo {

// A schedule as its list shows it, with what its pages need besides the lines.
struct ShownSchedule {
    ScheduleText Text;
    SummaryTexts Summary;
    bool Monthly = false;
};

// A page holds the 15-line header and up to this many schedule lines.
inline constexpr int LinesPerPage = 48;

// The three summary lines of a page header, trailing blanks removed.
std::array<std::string, 3> SummaryBlock(const SummaryTexts& texts, bool monthly);

// What a schedule's pages show above its lines, besides the titles.
struct PageTop {
    std::array<std::string, 3> Summary;
    std::string Heading1;
    std::string Heading2;
};

// The amortization schedule's summary block and the column headings over columns of the
// given widths.
PageTop AmortizationPageTop(const SummaryTexts& texts, bool monthly,
                            const ScheduleColumns& columns);

// The 15 header lines of every page: the titles, the summary block and the column headings.
std::vector<std::string> PageHeader(const ReportTitles& titles, const PageTop& top);
std::vector<std::string> PageHeader(const ReportTitles& titles, const SummaryTexts& texts,
                                    bool monthly, const ScheduleColumns& columns);

// Three summary lines from their templates, each value written over its template from a
// 1-based column with at most a number of characters; trailing blanks removed.
struct SummaryValue {
    std::size_t Line = 0;  // 0-2
    std::size_t Column = 0;
    std::string_view Text;
    std::size_t Limit = 0;
};
std::array<std::string, 3> FillSummary(std::array<std::string, 3> templates,
                                       const std::vector<SummaryValue>& values);

// The bytes sent to the printer: a form feed and the header before each page, CR LF after
// every line, and a form feed after the last page. Not Ok() when there was no memory for them.
ByteBuffer PrinterText(const std::vector<std::string>& header,
                       const std::vector<std::string>& lines);

// The bytes of the saved file: the header before each page, CR LF after every line, and
// four empty lines after each full page in place of the printer's form feed. Not Ok() when
// there was no memory for them.
ByteBuffer FileText(const std::vector<std::string>& header, const std::vector<std::string>& lines);

}  // namespace zentavo
