#pragma once

#include <array>
#include <string>

#include "ui/ui_context.h"

namespace zentavo {

inline constexpr int MenuEntryCount = 26;

// What the shell owns for the whole run.
struct ShellState {
    UiContext Ctx;
    std::array<std::string, MenuEntryCount> MenuItems;
    int LastChoice = 0;
    // Set once the user has confirmed the exit.
    bool QuitRequested = false;
};

ShellState& Shell();

// Options read from the command tail: printer port and monochrome colours.
struct CommandOptions {
    int PrinterPort = 1;
    bool Mono = false;
};
CommandOptions ParseCommandTail(std::string_view tail);

}  // namespace zentavo
