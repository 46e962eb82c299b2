/*
 * Line splitting and blank trimming over string views: every result points into the caller's text,
 * so that text must outlive the results.
 */
#include "format/text_lines.h"

namespace zentavo {

std::vector<std::string_view> SplitTextLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        // Steps past the LF; with no LF left, end is the size, so start passes it and the loop
        // stops without adding an empty line.
        start = end + 1;
    }
    return lines;
}

std::string_view TrimBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace zentavo
