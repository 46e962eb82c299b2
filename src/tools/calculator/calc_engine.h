#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "tools/calculator/calc_state.h"

namespace zentavo {

// What the screen must do for a key beyond redrawing the display, mode letter, operator box
// and memory indicator from the state.
enum class CalcRequest : uint8_t {
    None,
    ShowHelp,    // H: the help panel until a key is pressed
    ShowMemory,  // SD / MD: the memory panel until a key is pressed
    Move,        // Ctrl-Left / Ctrl-Right: the window goes to CalcLeft (maybe the same place)
    Close,       // an exit key, or Alt-F (then with TypeAhead)
};

// The outcome of one key.
struct CalcReaction {
    bool ErrorSound = false;
    CalcRequest Request = CalcRequest::None;
    std::string TypeAhead;             // Alt-F: characters for the keyboard queue
    std::vector<std::string> Printed;  // tape lines printed, oldest first, as printed
    bool TapeCleared = false;          // Z: the old paper must come off the screen first
    bool TapeReformatted = false;      // T, $, I: every tape row changed
};

// Puts the window in the bottom-right corner of a screen of the given size and fits the tape
// to it. Before the first drawing (Opened off) it also sets the fresh display.
void PrepareCalculator(CalculatorState& state, int screenRows, int screenColumns);

// One key (as ReadEvent reports it; a left click is Enter). `exitKeys` are key texts (one
// character, or NUL and the scan code of an extended key); empty entries are skipped.
CalcReaction CalculatorKey(CalculatorState& state, const KeyEvent& key,
                           std::span<const std::string> exitKeys);

// The value shown when the calculator closes, as the display writes it without blanks, with
// "H" after it in hex mode.
std::string CalculatorResult(const CalculatorState& state);

}  // namespace zentavo
