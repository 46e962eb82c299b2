#pragma once

#include <cstdint>

#include "platform/keys.h"
#include "ui/events.h"
#include "ui/ui_context.h"

namespace zentavo {

// The bottom row, where the status line's labels are.
inline constexpr int16_t StatusRow = 25;
// Lines a list or a text moves for one notch of the mouse wheel.
inline constexpr int WheelLines = 3;

// A typed reading of the event fields of a UiContext. The record keeps a key as scan code
// (KeyCode) and character (KeyChar), and a mouse press as its column (KeyCode) and row
// (KeyChar); the questions below say which reading they make, so no screen has to.
class EventView {
   public:
    explicit EventView(const UiContext& ctx) : ctx_(ctx) {}

    // A key with this character code.
    bool IsChar(uint8_t ch) const {
        return ctx_.KeyChar == ch;
    }
    // An extended key (character 0) with this scan code.
    bool IsExtended(uint8_t scan) const {
        return ctx_.KeyChar == CharExtended && ctx_.KeyCode == scan;
    }
    // Esc, or a right click that a list or form reports as Esc. Both fields are compared: a
    // left click leaves its column in KeyCode, so the scan code alone would read a click in
    // column 1 as Esc.
    bool IsEsc() const {
        return ctx_.KeyCode == ScanEsc && ctx_.KeyChar == CharEsc;
    }
    // A function key pressed, or a click on its status-line label once MapStatusClick has
    // turned the click's column into that key's scan code (the row stays in KeyChar).
    bool IsHotKey(uint8_t scan) const {
        return (ctx_.KeyChar == CharExtended || ctx_.KeyChar == StatusRow) && ctx_.KeyCode == scan;
    }
    bool LeftPressed() const {
        return ctx_.LeftButton != 0;
    }
    bool RightPressed() const {
        return ctx_.RightButton != 0;
    }
    // Where the last press was. A list or form that ended on a click hands it back with the
    // button fields as they were, so these read the position without asking about buttons.
    int Row() const {
        return ctx_.KeyChar;
    }
    int Column() const {
        return ctx_.KeyCode;
    }
    // The event names row `row`: a press there (see Row).
    bool OnRow(int row) const {
        return ctx_.KeyChar == row;
    }
    // Enter, or a click on a row above `row` (KeyChar 1..row-1; Enter's character, 13, lies
    // in that range for the rows a screen asks about). Esc, the extended keys and a press on
    // `row` itself fall outside it.
    bool EnterOrClickAbove(int row) const {
        return ctx_.KeyChar >= 1 && ctx_.KeyChar < row;
    }
    // A press on row `row` within columns first..last.
    bool At(int row, int first, int last) const {
        return OnRow(row) && ctx_.KeyCode >= first && ctx_.KeyCode <= last;
    }
    bool Inside(const HotSpot& spot) const {
        return InsideHotSpot(spot, ctx_.KeyChar, ctx_.KeyCode);
    }
    // A wheel notch: -1 up, 1 down, 0 when the event is none.
    int Wheel() const {
        return ctx_.Wheel;
    }
    // Nothing happened: no key and no button.
    bool IsIdle() const {
        return ctx_.KeyCode == 0 && ctx_.KeyChar == 0 && ctx_.LeftButton == 0 &&
               ctx_.RightButton == 0;
    }

   private:
    const UiContext& ctx_;
};

}  // namespace zentavo
