#pragma once

#include <string>
#include <string_view>

namespace zentavo {

// Checks a file name typed by the user and reduces it to its base name (no folder, no
// extension, at most 8 characters). 0 = valid, baseName set; -1 = invalid, after a Beep.
int ValidateFileName(std::string_view name, std::string& baseName);

// Why a typed file name cannot be used, in plain words; empty when it can, with baseName set
// as ValidateFileName sets it. A name with nothing left after its folder and extension is
// refused too.
std::string FileNameProblem(std::string_view name, std::string& baseName);

}  // namespace zentavo
