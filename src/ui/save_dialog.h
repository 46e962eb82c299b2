#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/byte_buffer.h"
#include "ui/ui_context.h"

namespace zentavo {

// What a schedule list saves with its name prompt: the extension of its kind of file and
// the bytes, made once a name is settled.
struct SaveRequest {
    std::string_view Extension;  // ".ZT", ".CSV"
    std::string_view ProposedName = "ZTAMORTZ";
    std::function<ByteBuffer()> Bytes;
};

// The save dialog of every schedule list: the name prompt "[Save Copy As:]" over rows 14-16,
// offering ProposedName type-to-replace. Enter with a name the program refuses (a blank, "*",
// "/", too long, nothing) beeps and says why in a box, then the prompt comes back with the
// typed name to be corrected. A file of that name is replaced only after "NAME.EXT exists.
// Replace it? Y/N" is answered with Y; anything else goes back to the prompt. A failed write
// says why and saves nothing. Any key but Enter in the prompt saves nothing. Returns the name
// of the file saved, empty when none was. The caller puts the screen back.
std::string SaveFile(UiContext& ctx, const SaveRequest& request);

// The notice for the bottom row after a save: "Saved NAME.ZT".
std::string SavedNotice(std::string_view fileName);

}  // namespace zentavo
