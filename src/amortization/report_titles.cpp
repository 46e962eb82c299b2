#include "amortization/report_titles.h"

#include <fstream>
#include <string>
#include <system_error>

namespace zentavo {
namespace {

// One line of the file, cut to TitleWidth characters (a CR before its LF dropped). False at
// the end of the file.
bool ReadTitle(std::streambuf& file, std::string& title) {
    title.clear();
    int c = file.sbumpc();
    if (c == std::char_traits<char>::eof())
        return false;
    for (; c != std::char_traits<char>::eof() && c != '\n'; c = file.sbumpc()) {
        // One character more than the width, in case it is the CR of a line that fits.
        if (title.size() <= TitleWidth)
            title += static_cast<char>(c);
    }
    if (!title.empty() && title.back() == '\r')
        title.pop_back();
    if (title.size() > TitleWidth)
        title.resize(TitleWidth);
    return true;
}

}  // namespace

ReportTitles LoadReportTitles(const std::filesystem::path& path) {
    ReportTitles titles;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return titles;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return titles;
    for (std::string& title : titles) {
        if (!ReadTitle(*file.rdbuf(), title))
            break;
    }
    return titles;
}

ReportTitles& RunTitles() {
    return CurrentSession().Titles;
}

}  // namespace zentavo
