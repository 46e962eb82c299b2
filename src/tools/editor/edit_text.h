#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ui/ui_context.h"

namespace zentavo {

// The word-wrapping editor in the framed window Row..LastRow, Column..LastColumn of ctx.
// lines holds the caller's paragraphs (entry 1 = lines[0]; N = lines.size()) and is edited
// in place; with a positive WrapSetting each comes back as one entry. Ends on a key whose key
// string is one of exitKeys (empty entries match nothing), a right click, or a click outside
// the window when ClickOutsideExits is set; the event that ended it is left in ctx and
// LastHotSpot holds the number of the last line in use. When the screen under the window
// cannot be saved the editor does not open: KeyChar is 256 and lines are untouched.
void EditText(UiContext& ctx, std::string_view title, std::span<std::string> lines,
              std::span<const std::string> exitKeys);

}  // namespace zentavo
