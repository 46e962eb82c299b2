#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/ui_context.h"

namespace zentavo {

// What the shell owns for the whole run.
struct ShellState {
    UiContext Ctx;
    std::vector<std::string> MenuItems;  // the menu's texts, filled at start-up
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
