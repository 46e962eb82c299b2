// The paper tape: one 23-character line per screen row, indexed by row, the newest line just
// above the slot row CalcTop + 1 (which stays blank). TapeTop follows the paper's top edge up
// the screen, one row per printed line, until it runs off the top.
#include "tools/calculator/calc_tape.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "format/number_text.h"

namespace zentavo {
namespace {

// The slot is the last index of the tape vectors, which FitTape sizes to CalcTop + 2; index 0 is
// never printed to.
std::size_t SlotRow(const CalculatorState& state) {
    return static_cast<std::size_t>(state.CalcTop) + 1;
}

}  // namespace

void FitTape(CalculatorState& state) {
    const std::size_t size = SlotRow(state) + 1;
    if (state.TapeLines.empty()) {
        state.TapeLines.assign(size, std::string());
        state.TapeHex.assign(size, false);
        state.TapeValues.assign(size, 0.0);
        state.TapeTop = state.CalcTop;
        return;
    }
    if (state.TapeLines.size() == size)
        return;
    // A screen of another height: keep the bottom (newest) lines.
    const auto oldTop = static_cast<int>(state.TapeLines.size()) - 2;
    std::vector<std::string> lines(size);
    std::vector<bool> hex(size, false);
    std::vector<double> values(size, 0.0);
    // Copies bottom-up until either index reaches row 1: going from an old CalcTop of 14 to 20
    // moves rows 15..1 to 21..7 and leaves rows 1..6 empty.
    for (std::size_t from = state.TapeLines.size() - 1, to = size - 1; from >= 1 && to >= 1;
         --from, --to) {
        lines[to] = state.TapeLines[from];
        hex[to] = state.TapeHex[from];
        values[to] = state.TapeValues[from];
    }
    state.TapeLines = std::move(lines);
    state.TapeHex = std::move(hex);
    state.TapeValues = std::move(values);
    // The edge moves by the same shift, clamped to 0..CalcTop: TapeTop 10 becomes 16 in that
    // example.
    state.TapeTop = std::clamp(state.TapeTop + state.CalcTop - oldTop, 0, state.CalcTop);
}

void PrintTapeLine(CalculatorState& state, std::string_view text, double value) {
    const std::size_t slot = SlotRow(state);
    // Written into the slot first, so the last pass of the shift loop carries it up to the row
    // above.
    state.TapeLines[slot] = std::string(text);
    state.TapeHex[slot] = state.HexMode;
    state.TapeValues[slot] = value;
    // Row 1 takes row 2, so the oldest line is lost; each moved line goes through RightAlign at
    // TapeWidth.
    for (std::size_t row = 1; row < slot; ++row) {
        state.TapeLines[row] = RightAlign(state.TapeLines[row + 1], TapeWidth);
        state.TapeHex[row] = state.TapeHex[row + 1];
        state.TapeValues[row] = state.TapeValues[row + 1];
    }
    state.TapeLines[slot] = std::string(static_cast<std::size_t>(TapeWidth), ' ');
    state.TapeHex[slot] = false;
    state.TapeValues[slot] = 0.0;
    // Stops at 0, where the paper's edge has left the screen.
    state.TapeTop = std::max(state.TapeTop - 1, 0);
}

void ClearTape(CalculatorState& state) {
    std::fill(state.TapeLines.begin(), state.TapeLines.end(), std::string());
    std::fill(state.TapeHex.begin(), state.TapeHex.end(), false);
    std::fill(state.TapeValues.begin(), state.TapeValues.end(), 0.0);
    state.TapeTop = state.CalcTop;
}

void ReformatTape(CalculatorState& state, bool integerNegative) {
    const CalcMode mode = ModeOf(state);
    for (std::size_t row = 1; row < state.TapeLines.size(); ++row) {
        std::string& line = state.TapeLines[row];
        if (line.size() <= 3)
            continue;
        // Hex lines are not read back from their text; their stored value goes through
        // HexShownWhole instead.
        double value =
            state.TapeHex[row] ? HexShownWhole(state.TapeValues[row]) : ReadTapeNumber(line);
        if (value == 0.0)
            continue;
        if (integerNegative)
            value = IntegerNegative(value);
        const DisplayText shown = FormatDisplay(value, NumberText(value), mode);
        if (!shown.Showable)
            continue;
        // The old line's last two characters stay after the new text, and the whole line is
        // right-aligned again.
        line = RightAlign(shown.Text + line.substr(line.size() - 2), TapeWidth);
        state.TapeHex[row] = state.HexMode;
        state.TapeValues[row] = value;
    }
}

}  // namespace zentavo
