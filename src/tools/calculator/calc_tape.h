#pragma once

#include <string_view>

#include "tools/calculator/calc_state.h"

namespace zentavo {

// Fits the tape to the window's rows (CalcTop must be set): the first time an empty tape whose
// top edge sits at CalcTop; later the newest lines are kept just above the slot.
void FitTape(CalculatorState& state);

// Prints one line, written from `value` (0 for a line without a number): it appears just
// above the slot row and every older line moves up one row; the paper grows by a row until
// its top edge leaves the screen.
void PrintTapeLine(CalculatorState& state, std::string_view text, double value);

// Tears the paper off: every line blank and the top edge back at CalcTop.
void ClearTape(CalculatorState& state);

// Rewrites every number on the tape in the current mode (after T and $), or through the
// 16-bit conversion of I when `integerNegative` is set. A hex line comes back as the whole
// number it showed. Lines whose number reads as 0, and numbers the current mode cannot show,
// are left as they are.
void ReformatTape(CalculatorState& state, bool integerNegative);

}  // namespace zentavo
