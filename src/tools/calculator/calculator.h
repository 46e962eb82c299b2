#pragma once

#include <span>
#include <string>

#include "tools/calculator/calc_state.h"
#include "tools/calculator/screen_image.h"
#include "ui/ui_context.h"

namespace zentavo {

// The desk calculator as it lives for the whole run: its state and the two images of its
// body and paper taken when it last closed, which the next opening shows again.
struct DeskCalculator {
    CalculatorState State;
    ScreenImage Body;   // slot and body: rows CalcTop + 1 to CalcTop + 12, 29 columns
    ScreenImage Paper;  // the paper above the slot
};
DeskCalculator& TheDeskCalculator();

// The desk calculator over the screen, in the bottom-right corner, until one of exitKeys
// (key texts; empty entries are skipped), a right click or Alt-F closes it. The screen is
// then put back as it was; `ctx` is unchanged except ShiftState, KeyCode and KeyChar, which
// tell the closing key (a right click reads as RightClickCode / RightClickChar). `result`
// gets the value shown, as the display writes it, with "H" after it in hex mode. Alt-F also
// leaves the total's digits in the keyboard queue for whatever reads keys next.
// NoSaveUnder -1 only drops the kept images (the next opening draws from the state).
void RunCalculator(UiContext& ctx, std::span<const std::string> exitKeys, std::string& result);

}  // namespace zentavo
