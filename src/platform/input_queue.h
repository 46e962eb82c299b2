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
    enum class Kind : uint8_t { Key, Mouse };
    Kind What = Kind::Key;
    KeyEvent Key{};
    MouseSample Mouse{};
};

// Keeps what the terminal (or a test script) delivered in the order it arrived and hands it
// out the way the PC keyboard and mouse driver are read: a key buffer that can be peeked at,
// and a mouse whose state is sampled. A mouse change is applied only once the previous state
// has been sampled, so a quick click (press and release in one read) is still seen as a held
// button once, and a key typed after a click is not read before the click.
class InputQueue {
   public:
    void Push(const InputItem& item);
    void PushKey(const KeyEvent& key);
    void PushMouse(const MouseSample& mouse);
    // Characters appended to the keyboard buffer; read before anything else.
    void TypeAhead(std::string_view chars);

    bool PeekKey(KeyEvent& key);
    bool TakeKey(KeyEvent& key);
    MouseSample SampleMouse();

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
    void ApplyMouseChanges();
    MouseSample Clamp(MouseSample mouse) const;

    std::deque<InputItem> items_;
    std::deque<KeyEvent> typeAhead_;
    MouseSample mouse_{};
    bool mouseSeen_ = true;
    uint8_t shift_ = 0;
    bool insertLock_ = false;
    int top_ = 1, bottom_ = 25, left_ = 1, right_ = 80;
};

}  // namespace zentavo
