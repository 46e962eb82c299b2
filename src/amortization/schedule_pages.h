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

// The 15 header lines of every page: the titles, the summary block and the column headings
// over columns of the given widths.
std::vector<std::string> PageHeader(const ReportTitles& titles, const SummaryTexts& texts,
                                    bool monthly, const ScheduleColumns& columns);

// The bytes sent to the printer: a form feed and the header before each page, CR LF after
// every line, and a form feed after the last page. Not Ok() when there was no memory for them.
ByteBuffer PrinterText(const std::vector<std::string>& header,
                       const std::vector<std::string>& lines);

// The bytes of the saved file: the header before each page, CR LF after every line, and
// four empty lines after each full page in place of the printer's form feed. Not Ok() when
// there was no memory for them.
ByteBuffer FileText(const std::vector<std::string>& header, const std::vector<std::string>& lines);

}  // namespace zentavo
