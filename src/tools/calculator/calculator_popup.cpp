/*
 * Runs the desk calculator over the current screen with its body and paper colours set and Esc as
 * its listed exit key. The whole screen is saved and restored around it, and the caller's record
 * is then restored except for the closing key.
 */
#include "tools/calculator/calculator_popup.h"

#include <array>
#include <cstdint>
#include <string>

#include "platform/keys.h"
#include "tools/calculator/calculator.h"
#include "ui/events.h"
#include "ui/save_rect.h"

namespace zentavo {

namespace {

constexpr int16_t BodyColor = EditColor;
constexpr int16_t PaperColor = InfoColor;

}  // namespace

void CalculatorPopup(UiContext& ctx) {
    const UiContext caller = ctx;
    ctx.FieldColor = BodyColor;
    ctx.FrameColor = PaperColor;
    ApplyMonoOverride(ctx);
    const std::array<std::string, 2> exitKeys = {KeyString(ScanEsc, CharEsc), std::string()};
    // Any value other than -1 lets RunCalculator open, rather than only dropping its kept images.
    ctx.NoSaveUnder = 1;
    SaveScreen();
    std::string result;
    RunCalculator(ctx, exitKeys, result);
    RestoreScreen();
    // The screen underneath gets its own colours back: its fields are drawn in FieldColor.
    const int16_t shiftState = ctx.ShiftState;
    const int16_t keyChar = ctx.KeyChar;
    ctx = caller;
    ctx.ShiftState = shiftState;
    ctx.KeyChar = keyChar;
    ctx.KeyCode = 0;
}

}  // namespace zentavo
