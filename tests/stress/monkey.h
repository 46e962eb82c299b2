#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace zentavo::testing {

// What a monkey run does: how many input items it sends, from which seed, and the bounds it
// holds the program to.
struct MonkeyOptions {
    uint64_t Seed = 1;
    long long Events = 10000;
    // Polls of the input and frames shown between two waits for input; past this the
    // program is taken to be spinning without ever waiting (a hang).
    long long PollBound = 100000;
    // Wall-clock seconds without progress before the watchdog thread names the hang and
    // ends the process (a loop that neither polls nor waits). 0 turns it off.
    int WatchdogSeconds = 20;
    // Progress lines on stderr every this many events (0 = quiet).
    long long ReportEvery = 0;
    // A terminal without a mouse: the program turns none on, yet mouse reports still arrive.
    bool NoMouse = false;
};

// What a run saw.
struct MonkeyReport {
    long long Events = 0;                // input items delivered
    long long Actions = 0;               // keys, clicks, drags
    long long Episodes = 0;              // stretches between two returns to the main menu
    long long EscRuns = 0;               // Esc runs that reached the exit question and went back
    long long Restarts = 0;              // runs ended by a Y in the exit question
    long long MaxPolls = 0;              // most polls seen between two waits
    int MaxEscapes = 0;                  // most Esc keys one Esc run needed
    long long ToolKeysInScreens = 0;     // F1-F6 and Alt-F sent outside the main menu
    long long Saves = 0;                 // schedules saved from the schedule list
    long long KeysWhileHeld = 0;         // keys typed between a press and its release
    long long RawReports = 0;            // mouse reports sent as terminal bytes
    std::map<size_t, long long> Opened;  // menu entries opened, by number (the menu grows)
    std::string Failure;                 // empty when every check held
};

// Runs the whole program headless from the main menu under random keys, clicks and drags,
// checking after every event that it waits again within the poll bound, that the screen
// holds valid cells and the cursor is on it, and, after every episode, that a run of Esc
// keys followed by N brings back the main menu without leaking saved screen blocks.
// Runs in the current directory: the caller chooses a scratch one.
MonkeyReport RunMonkey(const MonkeyOptions& options);

}  // namespace zentavo::testing
