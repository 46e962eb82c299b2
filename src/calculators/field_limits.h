#pragma once

#include <span>
#include <string>

namespace zentavo {

// Input limits the calculator screens apply to their field texts (field 1 = values[0]) as
// soon as the form returns, so a refused value shows in its field.

// A field whose value is above limit reads "0".
void ZeroAbove(std::span<std::string> values, int field, double limit);
// A field whose value is above limit is emptied.
void EmptyAbove(std::span<std::string> values, int field, double limit);
// A one-letter answer field ("M"/"Y", "Y"/"N") in capitals.
void UpperCaseField(std::span<std::string> values, int field);

}  // namespace zentavo
