#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/ui_context.h"

namespace zentavo {

inline constexpr int MenuEntryCount = 25;
inline constexpr int ReportTitleCount = 5;
inline constexpr int NotepadLineCount = 50;

// What the shell owns for the whole run.
struct ShellState {
    UiContext Ctx;
    int PrinterPort = 1;
    std::array<std::string, ReportTitleCount> ReportTitles;
    std::vector<std::string> NotepadText = std::vector<std::string>(NotepadLineCount);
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
