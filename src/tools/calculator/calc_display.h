#pragma once

#include "tools/calculator/calc_state.h"
#include "ui/ui_context.h"

namespace zentavo {

// The desk calculator's window, drawn from its state at CalcTop (R) and CalcLeft (C): the
// body on rows R + 2 to R + 12, the slot with the roll ends on row R + 1, and the paper
// growing up from row R. Colours come from the caller's record: FieldColor for the body,
// FrameColor for the paper and the panels, HighlightColor for the display, MarkColor for
// the operator box.

// The body, the roll ends and the highlighted "H" of "Help", as the body text shows them.
void DrawCalculatorBody(const UiContext& ctx, const CalculatorState& state);
// The paper: its top edge at TapeTop (unless it left the screen) and every row below it
// down to the slot, each with its tape line.
void DrawCalculatorTape(const UiContext& ctx, const CalculatorState& state);
void DrawCalculatorDisplay(const UiContext& ctx, const CalculatorState& state);
// "H" in hex mode, "$" in dollar mode, else a blank in the body colour.
void DrawModeLetter(const UiContext& ctx, const CalculatorState& state);
void DrawOperatorBox(const UiContext& ctx, const CalculatorState& state);
// The digits of the memories that hold a value, after "Memory: " when any does.
void DrawMemoryIndicator(const UiContext& ctx, const CalculatorState& state);

// The key list over the paper, from row R - 12 down to the slot row.
void DrawHelpPanel(const UiContext& ctx, const CalculatorState& state);
// Memories 0-9 in the current mode on rows R - 10 to R - 1, under a top edge at R - 11.
void DrawMemoryPanel(const UiContext& ctx, const CalculatorState& state);

}  // namespace zentavo
