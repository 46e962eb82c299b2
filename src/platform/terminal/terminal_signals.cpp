#include "platform/terminal/terminal_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace zentavo {

namespace {

constexpr std::array TerminationSignals = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr std::array CrashSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

volatile sig_atomic_t terminationSignal = 0;
volatile sig_atomic_t resized = 0;
volatile sig_atomic_t suspendRequested = 0;
volatile sig_atomic_t childExited = 0;
int wakePipe[2] = {-1, -1};
// Armed by a termination request: should the program not get round to acting on it in time
// (busy in a loop that neither reads input nor shows the screen), it goes anyway.
timer_t graceTimer{};
bool graceTimerMade = false;

// Filled before the crash handlers are armed, read only by them.
char resetBytes[512];
size_t resetLength = 0;
int resetFd = -1;
termios savedModes{};
bool modesSaved = false;

void Wake() {
    if (wakePipe[1] >= 0) {
        char byte = 1;
        ssize_t ignored = write(wakePipe[1], &byte, 1);
        static_cast<void>(ignored);
    }
}

void RestoreFromHandler() {
    int savedErrno = errno;
    if (resetFd >= 0 && resetLength > 0) {
        ssize_t ignored = write(resetFd, resetBytes, resetLength);
        static_cast<void>(ignored);
    }
    if (resetFd >= 0 && modesSaved) {
        tcsetattr(resetFd, TCSADRAIN, &savedModes);
    }
    errno = savedErrno;
}

void OnCrash(int signal) {
    // Installed with SA_RESETHAND: the default action is back, and the signal raised here
    // is delivered as soon as the handler returns.
    RestoreFromHandler();
    raise(signal);
}

// Restores the terminal and ends the process by the signal, from a handler.
void DieFromHandler(int signal) {
    RestoreFromHandler();
    struct sigaction deflt {};
    deflt.sa_handler = SIG_DFL;
    sigaction(signal, &deflt, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(signal);
    _exit(128 + signal);
}

void OnTermination(int signal) {
    if (terminationSignal != 0) {
        // The program has not come back to act on the first request: stop it now.
        DieFromHandler(signal);
    }
    terminationSignal = signal;
    if (graceTimerMade) {
        itimerspec grace{};
        grace.it_value.tv_nsec = TerminationGraceMs * 1000000L;
        timer_settime(graceTimer, 0, &grace, nullptr);
    }
    Wake();
}

void OnGraceOver(int) {
    if (terminationSignal != 0) {
        DieFromHandler(terminationSignal);
    }
}

void OnResize(int) {
    resized = 1;
    Wake();
}

void OnSuspend(int) {
    suspendRequested = 1;
    Wake();
}

void OnChildExit(int) {
    int savedErrno = errno;
    childExited = 1;
    Wake();
    errno = savedErrno;
}

// No SA_RESTART: a blocked read or poll returns at once so the loop sees the flag.
void Install(int signal, void (*handler)(int), int flags = 0) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

}  // namespace

bool InstallSignalHandlers() {
    if (wakePipe[0] < 0 && pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        wakePipe[0] = wakePipe[1] = -1;
        return false;
    }
    terminationSignal = 0;
    resized = 0;
    suspendRequested = 0;
    if (!graceTimerMade) {
        sigevent event{};
        event.sigev_notify = SIGEV_SIGNAL;
        event.sigev_signo = SIGALRM;
        graceTimerMade = timer_create(CLOCK_MONOTONIC, &event, &graceTimer) == 0;
    }
    Install(SIGALRM, OnGraceOver);
    for (int signal : TerminationSignals) {
        Install(signal, OnTermination);
    }
    Install(SIGWINCH, OnResize);
    Install(SIGTSTP, OnSuspend);
    // Restarted: file writes elsewhere need not expect EINTR from a finished print job.
    Install(SIGCHLD, OnChildExit, SA_RESTART | SA_NOCLDSTOP);
    return true;
}

void ArmCrashRestore(std::string_view resetString, int ttyFd, const termios& saved) {
    resetLength = std::min(resetString.size(), sizeof resetBytes);
    std::memcpy(resetBytes, resetString.data(), resetLength);
    resetFd = ttyFd;
    savedModes = saved;
    modesSaved = true;
    for (int signal : CrashSignals) {
        Install(signal, OnCrash, static_cast<int>(SA_RESETHAND));
    }
}

void RemoveSignalHandlers() {
    if (graceTimerMade) {
        timer_delete(graceTimer);
        graceTimerMade = false;
    }
    Install(SIGALRM, SIG_DFL);
    for (int signal : TerminationSignals) {
        Install(signal, SIG_DFL);
    }
    for (int signal : CrashSignals) {
        Install(signal, SIG_DFL);
    }
    Install(SIGWINCH, SIG_DFL);
    Install(SIGTSTP, SIG_DFL);
    Install(SIGCHLD, SIG_DFL);
    resetFd = -1;
    modesSaved = false;
    for (int& fd : wakePipe) {
        if (fd >= 0) {
            close(fd);
            fd = -1;
        }
    }
}

int SignalWakeFd() {
    return wakePipe[0];
}

void DrainSignalWake() {
    char buffer[64];
    while (wakePipe[0] >= 0 && read(wakePipe[0], buffer, sizeof buffer) > 0) {
    }
}

int PendingTermination() {
    return terminationSignal;
}

bool TakeResize() {
    bool was = resized != 0;
    resized = 0;
    return was;
}

bool TakeSuspend() {
    bool was = suspendRequested != 0;
    suspendRequested = 0;
    return was;
}

bool TakeChildExit() {
    bool was = childExited != 0;
    childExited = 0;
    return was;
}

void SuspendProcess() {
    Install(SIGTSTP, SIG_DFL);
    raise(SIGTSTP);
    Install(SIGTSTP, OnSuspend);
}

void DieBySignal(int signal) {
    Install(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(signal);
    // A signal whose default action does not end the process still ends it.
    std::_Exit(128 + signal);
}

}  // namespace zentavo
