/*
 * Reads keyboard and mouse input from the platform into the event fields of a UiContext, and
 * offers mouse helpers built on the same fields. ReadEvent is the main entry: it clears the
 * fields, polls once through PollEvent, takes the key out of the platform queue only after
 * PollEvent has peeked at it, and builds the key string. A key puts its scan and character into
 * KeyCode and KeyChar, while a mouse press puts its column and row there. UiShared.LastReadIdle
 * makes the next ReadEvent wait for input only after a read that found no key.
 */
#include "ui/events.h"

#include "platform/keys.h"
#include "platform/platform.h"

namespace zentavo {

std::string KeyString(uint8_t scan, uint8_t ch) {
    if (ch != 0) {
        return std::string(1, static_cast<char>(ch));
    }
    // An extended key becomes two characters, a NUL followed by its scan code.
    return std::string{'\0', static_cast<char>(scan)};
}

int PollEvent(UiContext& ctx) {
    Platform& sys = Sys();
    KeyEvent key;
    if (sys.PeekKey(key)) {
        ctx.KeyCode = key.Scan;
        // Cursor-block keys are stored with CharExtended, so they read like every other extended
        // key.
        ctx.KeyChar = key.Char == CharCursorBlock ? CharExtended : key.Char;
        ctx.ShiftState = key.Shift;
        return PolledKey;
    }
    if (sys.MouseButtons() == 0) {
        return PolledNothing;
    }
    MouseSample mouse = sys.SampleMouse();
    // Bit 1 is the left button and bit 2 the right; this is set even when neither is down.
    ctx.ScrollDirection = static_cast<int16_t>((mouse.Left ? 1 : 0) | (mouse.Right ? 2 : 0));
    if (!mouse.Left && !mouse.Right) {
        return PolledNothing;
    }
    ctx.LeftButton = mouse.Left ? 1 : 0;
    ctx.RightButton = mouse.Right ? 2 : 0;
    ctx.KeyCode = static_cast<int16_t>(mouse.Column);
    ctx.KeyChar = static_cast<int16_t>(mouse.Row);
    return PolledMouse;
}

void ReadEvent(UiContext& ctx, std::string& keyString) {
    UiShared& ui = Ui();
    if (ui.LastReadIdle) {
        Sys().WaitForInput();
    }
    ctx.ShiftState = 0;
    ctx.KeyCode = 0;
    ctx.KeyChar = 0;
    ctx.LeftButton = 0;
    ctx.RightButton = 0;
    ctx.Wheel = 0;
    keyString.clear();
    int what = PollEvent(ctx);
    // The wheel is read only when the poll found neither a key nor a press and a mouse is present.
    if (what == PolledNothing && Sys().MouseButtons() != 0) {
        ctx.Wheel = static_cast<int16_t>(Sys().TakeWheel());
    }
    if (what == PolledKey) {
        KeyEvent key;
        Sys().TakeKey(key);
        keyString = KeyString(key.Scan, key.Char == CharCursorBlock ? CharExtended : key.Char);
    }
    ui.LastReadIdle = what != PolledKey;
    // Only the low four bits of the shift state are kept.
    ctx.ShiftState &= 15;
    // Keypad Enter is reported with the main Enter's scan code, so screens check for only one.
    if (ctx.KeyCode == ScanKeypadEnter && ctx.KeyChar == CharEnter) {
        ctx.KeyCode = ScanEnter;
    }
    if (ui.ExitGuard == ExitGuardArmed && ui.ConfirmExit != nullptr) {
        ui.ConfirmExit(ctx, keyString);
    }
}

int MouseState(UiContext& ctx) {
    Platform& sys = Sys();
    if (sys.MouseButtons() == 0) {
        return 0;
    }
    MouseSample mouse = sys.SampleMouse();
    ctx.LeftButton = mouse.Left ? 1 : 0;
    ctx.RightButton = mouse.Right ? 2 : 0;
    ctx.KeyCode = static_cast<int16_t>(mouse.Column);
    ctx.KeyChar = static_cast<int16_t>(mouse.Row);
    ctx.ScrollDirection = static_cast<int16_t>(ctx.LeftButton | ctx.RightButton);
    return ctx.ScrollDirection;
}

void ShowMouse() {
    Ui().MouseShown = true;
}

void HideMouse() {
    Ui().MouseShown = false;
}

int MouseVisible() {
    // Returns -1 while the pointer is shown and 0 while it is hidden.
    return Ui().MouseShown ? -1 : 0;
}

void WaitButtonsUp() {
    Platform& sys = Sys();
    if (sys.MouseButtons() == 0) {
        return;
    }
    for (;;) {
        MouseSample mouse = sys.SampleMouse();
        if (!mouse.Left && !mouse.Right) {
            break;
        }
        sys.WaitForInput();
    }
}

void WaitForAnyKey(UiContext& ctx) {
    std::string key;
    do {
        ReadEvent(ctx, key);
    } while (key.empty() && ctx.LeftButton == 0 && ctx.RightButton == 0);
    WaitButtonsUp();
}

bool InsideHotSpot(const HotSpot& spot, int row, int col) {
    return row >= spot.Top && row <= spot.Bottom && col >= spot.Left && col <= spot.Right;
}

// Scans the hot spots by 1-based index, from Option (at least 1) up to LastHotSpot. It stops at
// the end of the table or at an entry whose Top is 0. It returns the index hit, 0 for no hit, or
// -1 when there is no mouse.
int HitTest(std::span<const HotSpot> table, const UiContext& ctx) {
    if (Sys().MouseButtons() == 0) {
        return -1;
    }
    for (int i = ctx.Option < 1 ? 1 : ctx.Option; i <= ctx.LastHotSpot; ++i) {
        if (static_cast<size_t>(i) > table.size()) {
            break;
        }
        const HotSpot& spot = table[static_cast<size_t>(i - 1)];
        if (spot.Top == 0) {
            break;
        }
        if (InsideHotSpot(spot, ctx.KeyChar, ctx.KeyCode)) {
            return i;
        }
    }
    return 0;
}

void SetMouseLimits(const UiContext& ctx) {
    Sys().SetMouseLimits(ctx.Row, ctx.LastRow, ctx.Column, ctx.LastColumn);
}

int16_t DetectMouse() {
    return static_cast<int16_t>(Sys().MouseButtons());
}

}  // namespace zentavo
