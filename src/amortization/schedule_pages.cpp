/*
 * Builds the pages of an amortization schedule for the printer and for a saved file. SummaryBlock
 * fills fixed templates through FillSummary, and AmortizationPageTop adds the two column headings.
 * PageHeader stacks the titles, summary and headings between dashed rules into the header that
 * goes before each page. PrinterText and FileText pass header and lines to PagedText, which runs
 * the shared layout twice: once to count bytes, then again to append them into a buffer created
 * from that count.
 */
#include "amortization/schedule_pages.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

namespace zentavo {
namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr char FormFeed = '\f';
constexpr int EmptyLinesAfterPage = 4;

// Writes `text` over `line` from 1-based column `column`, at most `limit` characters and never
// past the end of the line.
void Overwrite(std::string& line, std::size_t column, std::string_view text, std::size_t limit) {
    // Column is 1-based. A column of 0 wraps start round to the largest size_t, which the next
    // test rejects.
    const std::size_t start = column - 1;
    if (start >= line.size())
        return;
    // Example: a 40-character line, column 20, a 25-character text and limit 20 give start 19 and
    // count min(25, 20, 21) = 20. The line keeps its length, because replace swaps count
    // characters for count characters.
    const std::size_t count = std::min({text.size(), limit, line.size() - start});
    line.replace(start, count, text.substr(0, count));
}

void StripTrailingBlanks(std::string& line) {
    const std::size_t last = line.find_last_not_of(' ');
    // An empty or all-blank line finds npos and is erased to nothing. Otherwise everything after
    // the last non-blank goes.
    line.erase(last == std::string::npos ? 0 : last + 1);
}

// Both outputs lay out the same pages; they differ only in what opens a page, what closes a
// full page and what follows the last line. `put` takes the pieces in order.
template <class Put>
void LayOutPages(const std::vector<std::string>& header, const std::vector<std::string>& lines,
                 std::string_view pageStart, std::string_view fullPageEnd, std::string_view end,
                 Put&& put) {
    // Lines on the current page. It goes back to 0 when a page fills, so the next line opens a new
    // page with pageStart and the header.
    int counter = 0;
    for (const std::string& line : lines) {
        ++counter;
        // The header is put only when a line is about to follow, so an empty list opens no page
        // and yields only `end`.
        if (counter == 1) {
            put(pageStart);
            for (const std::string& headerLine : header) {
                put(headerLine);
                put(LineEnd);
            }
        }
        put(line);
        put(LineEnd);
        if (counter == LinesPerPage) {
            put(fullPageEnd);
            counter = 0;
        }
    }
    put(end);
}

// The pages measured first, so that their memory is asked for once, without risking an abort.
ByteBuffer PagedText(const std::vector<std::string>& header, const std::vector<std::string>& lines,
                     std::string_view pageStart, std::string_view fullPageEnd,
                     std::string_view end) {
    // The first pass only sums piece sizes and the second appends the same pieces, so both passes
    // must be given identical arguments.
    std::size_t size = 0;
    LayOutPages(header, lines, pageStart, fullPageEnd, end,
                [&](std::string_view piece) { size += piece.size(); });
    ByteBuffer out(size);
    LayOutPages(header, lines, pageStart, fullPageEnd, end,
                [&](std::string_view piece) { out.Append(piece); });
    return out;
}

}  // namespace

std::array<std::string, 3> SummaryBlock(const SummaryTexts& texts, bool monthly) {
    // Overwrite never lengthens a line, so each template's trailing blanks are the room its values
    // get; a value running past a template's end is cut there.
    std::array<std::string, 3> block = {
        std::string("  Principal $ :                            Interest per Year % :"
                    "                 "),
        std::string("                                          Payment per ") +
            std::string(PeriodWord(monthly)) + "    :                   ",
        std::string("                                            Number of ") +
            std::string(PeriodsWord(monthly)) + "   :                   ",
    };
    return FillSummary(std::move(block), {{0, 20, texts.Principal, 20},
                                          {0, 66, texts.Rate, 14},
                                          {1, 66, texts.Payment, 14},
                                          {2, 66, texts.Payments, 14}});
}

std::array<std::string, 3> FillSummary(std::array<std::string, 3> templates,
                                       const std::vector<SummaryValue>& values) {
    // Values are written in list order, so a later one overlapping an earlier one wins. value.Line
    // must be 0, 1 or 2, since operator[] does not check it.
    for (const SummaryValue& value : values)
        Overwrite(templates[value.Line], value.Column, value.Text, value.Limit);
    // Blanks are stripped only after every value is placed, so the padding holds the columns in
    // place while writing.
    for (std::string& line : templates) StripTrailingBlanks(line);
    return templates;
}

PageTop AmortizationPageTop(const SummaryTexts& texts, bool monthly,
                            const ScheduleColumns& columns) {
    std::array<std::string, 2> headings = ScheduleHeadings(columns);
    return {SummaryBlock(texts, monthly), std::move(headings[0]), std::move(headings[1])};
}

std::vector<std::string> PageHeader(const ReportTitles& titles, const PageTop& top) {
    const std::string rule(80, '-');
    // Titles come first, one line each. Together with the ten lines added below, five titles make
    // the 15-line header.
    std::vector<std::string> header(titles.begin(), titles.end());
    // A single blank rather than an empty string, so each spacer line carries one character before
    // its CR LF.
    header.emplace_back(" ");
    for (const std::string& line : top.Summary) header.push_back(line);
    header.emplace_back(" ");
    header.push_back(rule);
    header.emplace_back(top.Heading1);
    header.emplace_back(top.Heading2);
    header.push_back(rule);
    header.emplace_back(" ");
    return header;
}

std::vector<std::string> PageHeader(const ReportTitles& titles, const SummaryTexts& texts,
                                    bool monthly, const ScheduleColumns& columns) {
    // Builds the amortization page top first, then stacks it like the other overload.
    return PageHeader(titles, AmortizationPageTop(texts, monthly, columns));
}

ByteBuffer PrinterText(const std::vector<std::string>& header,
                       const std::vector<std::string>& lines) {
    const std::string_view formFeed(&FormFeed, 1);
    // The form feed opens every page and also follows the last line. A full page gets nothing
    // extra, because the next page's form feed separates it.
    return PagedText(header, lines, formFeed, "", formFeed);
}

ByteBuffer FileText(const std::vector<std::string>& header, const std::vector<std::string>& lines) {
    std::string emptyLines;
    // Four CR LF pairs stand in for the form feed after each full page. The file has no lead-in
    // before a page and nothing added after its last line.
    for (int i = 0; i < EmptyLinesAfterPage; ++i) emptyLines += LineEnd;
    return PagedText(header, lines, "", emptyLines, "");
}

}  // namespace zentavo
