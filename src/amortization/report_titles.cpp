#include "amortization/report_titles.h"

#include <fstream>
#include <system_error>

namespace zentavo {

ReportTitles LoadReportTitles(const std::filesystem::path& path) {
    ReportTitles titles;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return titles;
    std::ifstream file(path, std::ios::binary);
    for (std::string& title : titles) {
        if (!std::getline(file, title)) {
            title.clear();
            break;
        }
        if (!title.empty() && title.back() == '\r')
            title.pop_back();
    }
    return titles;
}

ReportTitles& RunTitles() {
    return CurrentSession().Titles;
}

}  // namespace zentavo
