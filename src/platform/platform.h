#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/cell_screen.h"
#include "platform/input_queue.h"
#include "platform/keys.h"

namespace zentavo {

// One note of a sound: a frequency (32000 = a silent pause) for a number of timer ticks of
// 1/18.2 s.
struct Note {
    int Hz = 0;
    int Ticks = 0;
    bool operator==(const Note&) const = default;
};

// How a print job went: handed over, still being handed over by the system's spooler in the
// background, or failed, with the reason in plain words.
enum class PrintOutcome { Sent, Background, Failed };
struct PrintResult {
    PrintOutcome Outcome = PrintOutcome::Sent;
    std::string Reason;
};

struct CalendarDate {
    int Month = 1;
    int Day = 1;
    int Year = 2000;
};

// What the program needs from the machine: the text screen, keyboard, mouse, speaker,
// clock and printer. Two backends implement it: the terminal (ncursesw) and the headless
// one the tests script. Everything above this layer runs unchanged on both.
class Platform {
   public:
    Platform() {
        SetMouseButtonCount(0);
    }
    virtual ~Platform() = default;

    CellScreen& Screen() {
        return screen_;
    }
    const CellScreen& Screen() const {
        return screen_;
    }
    bool Monochrome() const {
        return monochrome_;
    }

    // Text cursor: 1-based position and shape in scan lines (the underline of overwrite
    // mode, the lower half cell of insert mode). A top line with bit 5 set hides it.
    void SetCursorPosition(int row, int col) {
        cursorRow_ = row;
        cursorColumn_ = col;
    }
    int CursorRow() const {
        return cursorRow_;
    }
    int CursorColumn() const {
        return cursorColumn_;
    }
    void SetCursorShape(int top, int bottom) {
        cursorTop_ = top;
        cursorBottom_ = bottom;
    }
    int CursorTop() const {
        return cursorTop_;
    }
    int CursorBottom() const {
        return cursorBottom_;
    }
    bool CursorHidden() const {
        return (cursorTop_ & 0x20) != 0;
    }

    // Keyboard: a waiting key can be looked at without taking it.
    bool PeekKey(KeyEvent& key);
    bool TakeKey(KeyEvent& key);
    uint8_t ShiftFlags() const {
        return input_.ShiftFlags();
    }
    bool InsertLock() const {
        return input_.InsertLock();
    }
    void SetInsertLock(bool on) {
        input_.SetInsertLock(on);
    }
    // Appends characters to the keyboard buffer; the next key reads take them.
    void TypeAhead(std::string_view chars) {
        input_.TypeAhead(chars);
    }

    // Mouse: presence (number of buttons, 0 = none) and the sampled state.
    int MouseButtons() const {
        return mouseButtons_;
    }
    MouseSample SampleMouse();
    // A wheel notch next in line: -1 up, 1 down, 0 none.
    int TakeWheel();
    void SetMouseLimits(int top, int bottom, int left, int right) {
        input_.SetMouseLimits(top, bottom, left, right);
    }

    // Shows the screen, then blocks until input may have arrived. With a mouse button held
    // it returns after a short steady interval instead, so held-button repeats keep time;
    // keys queued meanwhile do not cut that wait short, so a loop that follows the button
    // never spins on them.
    void WaitForInput();

    // Sends the cells that changed since the last call to the display.
    virtual void Present() = 0;
    // Plays one sound (a list of notes); one sound is one bell on a terminal.
    virtual void PlayNotes(std::span<const Note> notes) = 0;
    virtual CalendarDate Today() = 0;
    // A steady clock in seconds, for the scroll bar's arrow repeat.
    virtual double Seconds() = 0;
    // Sends bytes to printer port 1-4.
    virtual PrintResult PrintBytes(int port, std::string_view bytes) = 0;

    // How often the program has taken a key or sampled the mouse: sounds with no read in
    // between belong to one deliberate series.
    unsigned long InputReads() const {
        return inputReads_;
    }

    // Interval between samples while a mouse button is held.
    static constexpr int HeldButtonIntervalMs = 20;

   protected:
    // Moves whatever input arrives within timeoutMs (-1 = until something arrives) into
    // input_. Never spins: waits in the kernel.
    virtual void ReadInput(int timeoutMs) = 0;
    // The mouse's buttons (0 = no mouse in use: reports that arrive anyway are dropped).
    void SetMouseButtonCount(int buttons) {
        mouseButtons_ = buttons;
        input_.SetMouseInUse(buttons > 0);
    }

    InputQueue input_;
    bool monochrome_ = false;

   private:
    int mouseButtons_ = 0;

    CellScreen screen_;
    int cursorRow_ = 1;
    int cursorColumn_ = 1;
    int cursorTop_ = 6;
    int cursorBottom_ = 7;
    unsigned long inputReads_ = 0;
};

// The platform the program runs on; set once at start-up (or by a test fixture).
Platform& Sys();
void SetSys(Platform* platform);

}  // namespace zentavo
