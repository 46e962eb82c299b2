#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ui/ui_context.h"

namespace zentavo {

// Edits one field placed at the text cursor against its mask (ui/input_mask.h). The edit
// ends on a key of keys (its text goes to endKey) or, with ClickOutsideExits, on a click
// outside the field (endKey empty); it cannot end while a required position is blank. value
// comes back with trailing blanks removed; CursorPos is the cursor position within the
// field, in and out. Option nonzero: the first typed character replaces the whole field.
// Insert mode starts as InsertMode; Ins toggles it for this edit only.
void StringInput(UiContext& ctx, std::string& value, std::string_view mask, int width,
                 std::string_view allowed, std::string& endKey, std::span<const std::string> keys);

// An empty or all-blank mask: the field is shown but never edited.
bool DisplayOnlyMask(std::string_view mask);

}  // namespace zentavo
