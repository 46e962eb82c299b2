#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "ui/session.h"

namespace zentavo {

// The five free-text lines heading every printed or saved schedule page, title 1 first.
using ReportTitles = std::array<std::string, TitleCount>;

// The titles file the program looks for in the current directory at start-up.
inline constexpr const char* TitlesFileName = "ZTTITLE.ZT";

// Reads the first five lines of the titles file at `path` (CR LF or LF line ends). Lines past
// the fifth are ignored; a shorter file leaves the remaining titles empty. When `path` is not
// a regular file (missing, or a directory of that name) every title is empty.
ReportTitles LoadReportTitles(const std::filesystem::path& path);

// The titles of this run: loaded once at start-up, changed only with the titles editor, never
// written back to the file.
ReportTitles& RunTitles();

}  // namespace zentavo
