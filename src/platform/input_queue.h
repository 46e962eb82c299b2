#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

#include "platform/keys.h"

namespace zentavo {

// The mouse as last reported: position in text cells (1-based) and the buttons held.
struct MouseSample {
    int Row = 1;
    int Column = 1;
    bool Left = false;
    bool Right = false;
    bool operator==(const MouseSample&) const = default;
};

// One decoded piece of input, in arrival order.
struct InputItem {
    enum class Kind : uint8_t { Key, Mouse, Wheel };
    Kind What = Kind::Key;
    KeyEvent Key{};
    MouseSample Mouse{};
    int Wheel = 0;  // a wheel notch: -1 up (away from the user), 1 down

    static InputItem ForKey(const KeyEvent& key) {
        return InputItem{Kind::Key, key, {}, 0};
    }
    static InputItem ForMouse(const MouseSample& mouse) {
        return InputItem{Kind::Mouse, {}, mouse, 0};
    }
    static InputItem ForWheel(int notch) {
        return InputItem{Kind::Wheel, {}, {}, notch};
    }
};

// Keeps what the terminal (or a test script) delivered in the order it arrived and hands it
// out the way the PC keyboard and mouse driver are read: a key buffer that can be peeked at,
// and a mouse whose state is sampled. A mouse change is applied only once the previous state
// has been sampled, so a quick click (press and release in one read) is still seen as a held
// button once, and a key typed after a click is not read before the click.
//
// Nothing can wedge it: mouse reports are dropped while no mouse is in use (nobody would
// sample them, and the keys behind them would wait for ever), and while a button is held a
// mouse sample takes the next mouse change even from behind keys typed meanwhile (the keys
// stay queued, in order), so a wait for the buttons to come up always ends. A key peek
// never looks past keys: with a key waiting and a button held, the key is what is read.
class InputQueue {
   public:
    // Mouse reports count only while a mouse is in use; turning it off forgets any queued.
    void SetMouseInUse(bool on);
    bool MouseInUse() const {
        return mouseInUse_;
    }
    void Push(const InputItem& item);
    void PushKey(const KeyEvent& key);
    void PushMouse(const MouseSample& mouse);
    // Characters appended to the keyboard buffer; read before anything else.
    void TypeAhead(std::string_view chars);

    bool PeekKey(KeyEvent& key);
    bool TakeKey(KeyEvent& key);
    MouseSample SampleMouse();
    // A wheel notch that is next in line (nothing before it unread): -1 up, 1 down, taken
    // from the queue; 0 when the next thing is not a notch. A notch is no key: a key read
    // stops at it, so it is read where it came among the keys.
    int TakeWheel();
    // True when the next read finds something new: a key (nothing held), a mouse change,
    // typed-ahead text. With a button held, queued keys alone do not count: the loops that
    // follow a held button read only the mouse, and they must wait for it.
    bool Ready() const;

    bool Empty() const {
        return items_.empty() && typeAhead_.empty();
    }
    bool ButtonHeld() const {
        return mouse_.Left || mouse_.Right;
    }
    uint8_t ShiftFlags() const {
        return shift_;
    }
    bool InsertLock() const {
        return insertLock_;
    }
    void SetInsertLock(bool on) {
        insertLock_ = on;
    }
    void SetMouseLimits(int top, int bottom, int left, int right);

   private:
    // Applies queued mouse changes while the last one has been seen; pastKeys lets a held
    // button's changes overtake keys.
    void ApplyMouseChanges(bool pastKeys);
    std::deque<InputItem>::iterator NextMouseChange(bool pastKeys);
    MouseSample Clamp(MouseSample mouse) const;

    std::deque<InputItem> items_;
    std::deque<KeyEvent> typeAhead_;
    MouseSample mouse_{};
    bool mouseSeen_ = true;
    bool mouseInUse_ = true;
    uint8_t shift_ = 0;
    bool insertLock_ = false;
    int top_ = 1, bottom_ = 25, left_ = 1, right_ = 80;
};

}  // namespace zentavo
