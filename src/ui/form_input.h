#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "ui/ui_context.h"

namespace zentavo {

// Value rules of a field, checked when the user leaves it.
inline constexpr int16_t CheckNone = 0;
inline constexpr int16_t CheckNotEmpty = 1;
inline constexpr int16_t CheckTextRange = 2;    // Low <= value <= High by character codes
inline constexpr int16_t CheckNumberRange = 3;  // by NumericValue

// How a field hands control back to the caller.
inline constexpr int16_t ReturnAfterEdit = -1;  // after every edit of the field
inline constexpr int16_t StayInForm = 0;
inline constexpr int16_t ReturnOnEntry = 1;  // as soon as it is entered moving forward

// One input field of a form; the caller owns the table and keeps it between calls.
struct FormField {
    std::string Value;  // in/out: what the user typed
    int16_t Column = 0;
    int16_t Row = 0;
    std::string Mask;     // one character per position (see StringInput); blank = display-only
    int16_t Width = 0;    // shown width; 0 (or too large) becomes the longer of mask and value
    std::string Allowed;  // what a "*" position accepts
    int16_t Check = CheckNone;
    std::string Low;
    std::string High;
    int16_t Mode = StayInForm;
};

// Draws every field and edits them one at a time, starting in field CurrentField (0 = 1).
// The user moves with Enter and Tab (next), Shift-Tab (previous), Up and Down (the nearest
// field on another row), PgUp and PgDn (first, last) and the mouse; moves wrap around.
// Returns on one of exitKeys once every field of StayInForm passes its check, after an edit
// of a ReturnAfterEdit field, on entering a ReturnOnEntry field, or on a click outside the
// window. On return CurrentField is the current field and KeyCode/KeyChar the last event
// (a right click reads as RightClickCode/RightClickChar, Esc by default).
void FormInput(UiContext& ctx, std::span<FormField> fields, std::span<const std::string> exitKeys);

// Whether a field's value passes its check; a field at row 0, column 0 always passes.
bool FieldPasses(const FormField& field);

}  // namespace zentavo
