#pragma once

#include <array>
#include <string>

#include "ui/ui_context.h"

namespace zentavo {

// The pop-up tools live above the toolkit; the shell installs them in the session so that
// every screen can open them through ui/popups.h. One of the two calls that go upward.
struct PopupTools {
    void (*Calculator)(UiContext& ctx) = nullptr;
    void (*Calendar)(UiContext& ctx, int dateFlag) = nullptr;
    void (*Notepad)(UiContext& ctx) = nullptr;
};

inline constexpr int TitleCount = 5;
inline constexpr int NotepadLineCount = 50;

// What the program keeps for the whole run, in one place. main builds one and installs it;
// each test starts from a fresh one (ResetSession). The screens reach the parts through
// their own accessors (Ui, Popups, RunTitles, NotepadText), which read the installed one.
struct Session {
    // Exit guard and the exit confirmation hook (the other upward call), monochrome
    // override, printer port, the whole-screen buffer, the mouse cursor.
    UiShared Ui;
    PopupTools Popups;
    // The five report titles heading every printed or saved schedule page.
    std::array<std::string, TitleCount> Titles;
    // The notepad's text, the same each time the notepad opens.
    std::array<std::string, NotepadLineCount> Notepad;
};

// Makes `session` the run's session; it must outlive every screen.
void InstallSession(Session& session);
Session& CurrentSession();
// A fresh session in place of the current one, and no saved screen rectangles: the start of
// every headless test.
void ResetSession();

}  // namespace zentavo
