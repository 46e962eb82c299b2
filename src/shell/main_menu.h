#pragma once

#include <string_view>

namespace zentavo {

// The whole run: start-up with the command tail, then the main menu until the user
// confirms the exit. Returns the exit code (0), or 1 when the display cannot be used.
int RunZentavo(std::string_view commandTail);

// Makes the desk calculator, calendar and notepad reachable from every screen.
void InstallPopupTools();

// Opens one main-menu entry (from 1) with the shell's record.
void OpenMenuEntry(int entry);
// How many entries the main menu has.
int MenuEntryCount();

}  // namespace zentavo
