#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "ui/ui_context.h"

namespace zentavo {

// A rectangle for mouse hit tests: top row, bottom row, left column, right column.
struct HotSpot {
    int16_t Top = 0;
    int16_t Bottom = 0;
    int16_t Left = 0;
    int16_t Right = 0;
};

// The key as text: one character, or NUL followed by the scan code for an extended key.
std::string KeyString(uint8_t scan, uint8_t ch);

// One sample of keyboard and mouse into the event fields of ctx; keyString gets the key
// taken, or stays empty. Loops call it until something happens; a read that follows an
// idle one waits in the kernel first, so those loops never spin.
void ReadEvent(UiContext& ctx, std::string& keyString);
// Fills the event fields without taking a key: PolledMouse (a button), PolledKey, or
// PolledNothing.
inline constexpr int PolledNothing = 0, PolledMouse = 1, PolledKey = 2;
int PollEvent(UiContext& ctx);
// Samples the mouse only; returns the raw button bits (1 left, 2 right).
int MouseState(UiContext& ctx);
void ShowMouse();
void HideMouse();
// -1 when the mouse cursor is shown, else 0.
int MouseVisible();
void WaitButtonsUp();
// Blocks until a key or a mouse button, which it takes ("Press any key").
void WaitForAnyKey(UiContext& ctx);
// Entries Option..LastHotSpot of table (numbered from 1) against the mouse position in
// KeyChar (row) and KeyCode (column): the first that holds it, 0 if none, -1 without a mouse.
int HitTest(std::span<const HotSpot> table, const UiContext& ctx);
bool InsideHotSpot(const HotSpot& spot, int row, int col);
void SetMouseLimits(const UiContext& ctx);
// Number of mouse buttons, 0 when there is no mouse.
int16_t DetectMouse();

}  // namespace zentavo
