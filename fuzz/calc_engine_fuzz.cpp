// Random key sequences to the calculator engine. Checks what the screen relies on: the
// display is always 16 characters, every tape line fits the 23-column paper, the total never
// passes OverflowLimit, and Alt-F never types more than the keyboard queue must take.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "tools/calculator/calc_engine.h"

namespace {

using zentavo::KeyEvent;

// Mostly the calculator's own keys, so that long runs of meaningful input are common.
const std::vector<KeyEvent>& KeyTable() {
    static const std::vector<KeyEvent> keys = [] {
        std::vector<KeyEvent> table;
        for (const char c : std::string("0123456789ABCDEF.+-*/=%N$TIZXSMRDH\b\r\x1b"
                                        "9999000")) {
            table.push_back(zentavo::KeyForChar(static_cast<uint8_t>(c)));
        }
        for (const uint8_t scan : {zentavo::ScanAltF, zentavo::ScanCtrlLeft, zentavo::ScanCtrlRight,
                                   zentavo::ScanDel, zentavo::ScanF5}) {
            table.push_back(zentavo::ExtendedKey(scan));
        }
        return table;
    }();
    return keys;
}

void Check(bool condition) {
    if (!condition)
        std::abort();
}

void CheckState(const zentavo::CalculatorState& state, const zentavo::CalcReaction& reaction) {
    Check(state.Display.size() == static_cast<std::size_t>(zentavo::DisplayWidth));
    Check(std::isfinite(state.Accumulator));
    Check(std::fabs(state.Accumulator) <= zentavo::OverflowLimit);
    Check(std::isfinite(state.EntryValue));
    Check(state.TapeTop >= 0 && state.TapeTop <= state.CalcTop);
    Check(state.CalcLeft >= zentavo::LeftmostCalcLeft &&
          state.CalcLeft <= zentavo::RightmostCalcLeft);
    for (const std::string& line : state.TapeLines) {
        Check(line.size() <= static_cast<std::size_t>(zentavo::TapeWidth));
    }
    for (const std::string& line : reaction.Printed) {
        Check(line.size() <= static_cast<std::size_t>(zentavo::TapeWidth));
    }
    for (const double memory : state.Memory) Check(std::isfinite(memory));
    Check(reaction.TypeAhead.size() < 24);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    zentavo::CalculatorState state;
    zentavo::PrepareCalculator(state, 25, 80);
    state.Opened = true;
    const std::vector<std::string> exitKeys{std::string(1, '\x1b')};
    const auto& table = KeyTable();
    for (std::size_t i = 0; i < size; ++i) {
        const uint8_t byte = data[i];
        // High bytes are any character at all; the rest pick from the table.
        const KeyEvent key = byte >= 0xE0 && i + 1 < size ? KeyEvent{byte, data[++i], 0}
                                                          : table[byte % table.size()];
        const zentavo::CalcReaction reaction = zentavo::CalculatorKey(state, key, exitKeys);
        CheckState(state, reaction);
        // Closing and reopening keeps the state.
        if (reaction.Request == zentavo::CalcRequest::Close) {
            zentavo::PrepareCalculator(state, 25, 80);
        }
    }
    return 0;
}
