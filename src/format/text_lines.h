#pragma once

#include <string_view>
#include <vector>

namespace zentavo {

// Splits text into lines at LF, a CR before the LF dropped with it, so CR LF and LF files
// read alike. A last line without its line end still counts; a text that ends in a line end
// has no empty line after it.
std::vector<std::string_view> SplitTextLines(std::string_view text);

// The text without the blanks at its start and its end (a field or a picture's padding).
std::string_view TrimBlanks(std::string_view text);

}  // namespace zentavo
