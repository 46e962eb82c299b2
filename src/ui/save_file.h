#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ui/ui_context.h"

namespace zentavo {

// What a list saves to a file of the current directory: the name the prompt proposes, the
// extension the file gets (".ZT", ".CSV") and the bytes, made only once a name is taken.
struct SaveRequest {
    std::string_view DefaultName;
    std::string_view Extension;
    std::function<std::string()> Bytes;
};

// The name prompt every list's save shares (F6 and F7): "[Save Copy As:]" with the proposed
// name, the checks on the typed name (a refused name beeps and saves nothing), then the file
// written whole or not at all; a failed write shows the reason. The screen is put back.
void SaveToFile(UiContext& ctx, const SaveRequest& request);

}  // namespace zentavo
