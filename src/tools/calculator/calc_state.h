#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/calculator/calc_format.h"

namespace zentavo {

// Longest EntryText to which a digit may still be added.
inline constexpr std::size_t EntryLength = 14;
// Most digits typed after the point.
inline constexpr std::size_t TypedDecimals = 7;
// One Ctrl-Left / Ctrl-Right move, and the limits of CalcLeft.
inline constexpr int WindowStep = 26;
inline constexpr int LeftmostCalcLeft = 1;
inline constexpr int RightmostCalcLeft = 52;
// "." in dollar mode is refused at or above this.
inline constexpr double DollarLimit = OverflowLimit / 100;
// Dollar-mode Backspace turns a smaller result into 0; kept in single precision.
inline constexpr float CentThreshold = 0.0099f;

// The desk calculator's state. One lives for the whole run, so closing and reopening the
// calculator continues with the same display, tape, memories and modes.
struct CalculatorState {
    double Accumulator = 0;  // the running total
    double EntryValue = 0;   // the number being entered, 0 when there is none
    std::string EntryText;   // the entry as typed (decimal) or its number text; "" = none
    double LastOperand = 0;  // what an operator with no entry uses again
    char LastOperator = 0;   // one of "+-*/", or 0 when none was pressed yet
    std::array<double, 10> Memory{};
    bool HexMode = false;
    bool DollarMode = false;
    int DollarStage = 0;        // 0, 2, 1 or -1: where dollar entry is after a "."
    bool Entering = false;      // N negates the entry rather than the total
    bool ResultShown = false;   // "=" was pressed: a digit starts a new calculation
    bool ChainStarted = false;  // the total has been loaded by a first operator

    // The paper tape, indexed by screen row 1..CalcTop + 1 (entry 0 unused), each line
    // TapeWidth characters once printed. TapeHex marks the lines whose number is written in
    // hex, so that a line hex mode could not show keeps being read as decimal; TapeValues
    // holds the number each line was written from, since a hex text alone cannot tell -1
    // (FFFF) from 65535.
    std::vector<std::string> TapeLines;
    std::vector<bool> TapeHex;
    std::vector<double> TapeValues;
    int TapeTop = 0;  // row of the paper's top edge; 0 once it left the screen
    int CalcTop = 0;
    int CalcLeft = 0;

    // What the window shows besides the tape.
    std::string Display;      // DisplayWidth characters
    char OperatorBox = '+';   // the body's own "+" until a symbol is shown
    char PendingCommand = 0;  // 'S', 'M' or 'R' while waiting for the command's second key
    bool Opened = false;      // drawn once; later openings show the kept images
};

inline CalcMode ModeOf(const CalculatorState& state) {
    if (state.HexMode)
        return CalcMode::Hex;
    return state.DollarMode ? CalcMode::Dollar : CalcMode::Decimal;
}

}  // namespace zentavo
