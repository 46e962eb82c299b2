#pragma once

#include <termios.h>

#include <string_view>

namespace zentavo {

// Signals while the terminal is taken over. Handlers do only async-signal-safe things:
// termination signals (TERM, HUP, INT, QUIT), the window-size and suspend signals and the
// end of a child process (a print spooler run, to be reaped at once) set a flag and wake
// the read loop through a pipe; the read loop restores the terminal and acts.
// Crash signals (and a second termination signal while the first is still unhandled) write
// a reset string prepared at start-up, restore the saved termios and die by the signal. A
// termination request the program has not acted on within TerminationGraceMs (it is busy in
// a loop that neither reads input nor shows the screen) ends it the same way.

constexpr int TerminationGraceMs = 250;

// Installs the flag handlers and the wake-up pipe; false when the pipe cannot be made.
bool InstallSignalHandlers();
// Arms the crash handlers with what restores the terminal: the bytes to write to ttyFd and
// the terminal modes to put back.
void ArmCrashRestore(std::string_view resetString, int ttyFd, const termios& saved);
// Puts the default handlers back and closes the pipe.
void RemoveSignalHandlers();

// The read end of the wake-up pipe, for poll; -1 before installing.
int SignalWakeFd();
// Empties the wake-up pipe.
void DrainSignalWake();
// The termination signal received, or 0.
int PendingTermination();
// True once per window-size change / suspend request / batch of ended child processes.
bool TakeResize();
bool TakeSuspend();
bool TakeChildExit();
// Stops the process as Ctrl-Z would; returns once it is continued.
void SuspendProcess();
// Ends the process the way the signal would have, once the terminal is restored.
[[noreturn]] void DieBySignal(int signal);

}  // namespace zentavo
