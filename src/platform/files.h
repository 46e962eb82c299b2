#pragma once

#include <string>
#include <string_view>

namespace zentavo {

// Puts `bytes` in the file `path` as a whole or not at all: they go to a new file beside it,
// which then takes the name, so an existing file survives a failed write untouched and no
// half-written file is left behind. A replaced file keeps its permissions and, where the
// system allows, its owner. On failure `reason` holds the system's explanation.
bool ReplaceFile(const std::string& path, std::string_view bytes, std::string& reason);

// Whether `path` names a regular file (a folder of that name does not count).
bool RegularFileExists(const std::string& path);

}  // namespace zentavo
