#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>

#include "ui/session.h"

namespace zentavo {

// The five free-text lines heading every printed or saved schedule page, title 1 first.
using ReportTitles = std::array<std::string, TitleCount>;

// The titles file the program looks for in the current directory at start-up.
inline constexpr const char* TitlesFileName = "ZTTITLE.ZT";

// A title from the file keeps at most this many characters: one line of the titles editor,
// which wraps at this width, and within the 80 columns of a page.
inline constexpr std::size_t TitleWidth = 79;

// Reads the first five lines of the titles file at `path` (CR LF or LF line ends), each cut
// to TitleWidth characters; the rest of a longer line is skipped, never held in memory. Lines
// past the fifth are not read; a shorter file leaves the remaining titles empty. When `path`
// is not a regular file (missing, or a directory of that name) every title is empty.
ReportTitles LoadReportTitles(const std::filesystem::path& path);

// The titles of this run: loaded once at start-up, changed only with the titles editor, never
// written back to the file.
ReportTitles& RunTitles();

}  // namespace zentavo
