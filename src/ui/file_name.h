#pragma once

#include <string>
#include <string_view>

namespace zentavo {

// Checks a file name typed by the user and reduces it to its base name (no folder, no
// extension, at most 8 characters). 0 = valid, baseName set; -1 = invalid, after a Beep.
int ValidateFileName(std::string_view name, std::string& baseName);

}  // namespace zentavo
