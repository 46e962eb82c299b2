/*
 * Hands out queued keys, mouse changes and wheel notches in arrival order, applying each mouse
 * change only once the previous state has been sampled. Push drops mouse and wheel items while no
 * mouse is in use. PeekKey, TakeKey and TakeWheel first apply any pending mouse changes, then look
 * only at the front of the queue. SampleMouse may instead pull a change from behind keys while a
 * button is held. mouseSeen_ is the shared gate: ApplyMouseChanges clears it after a change
 * someone must notice, and SampleMouse sets it again. Typed-ahead keys sit in their own buffer and
 * are read before anything else.
 */
#include "platform/input_queue.h"

#include <algorithm>

namespace zentavo {

void InputQueue::SetMouseInUse(bool on) {
    mouseInUse_ = on;
    if (!on) {
        std::erase_if(items_,
                      [](const InputItem& item) { return item.What == InputItem::Kind::Mouse; });
        mouse_ = MouseSample{};
        // Marking the state seen means no key waits for a sample that nobody will take.
        mouseSeen_ = true;
    }
}

void InputQueue::Push(const InputItem& item) {
    if (item.What != InputItem::Kind::Key && !mouseInUse_) {
        return;
    }
    items_.push_back(item);
}

void InputQueue::PushKey(const KeyEvent& key) {
    Push(InputItem::ForKey(key));
}

void InputQueue::PushMouse(const MouseSample& mouse) {
    Push(InputItem::ForMouse(mouse));
}

void InputQueue::TypeAhead(std::string_view chars) {
    for (char ch : chars) {
        typeAhead_.push_back(KeyForChar(static_cast<uint8_t>(ch)));
    }
}

std::deque<InputItem>::iterator InputQueue::NextMouseChange(bool pastKeys) {
    const auto isMouse = [](const InputItem& item) { return item.What == InputItem::Kind::Mouse; };
    if (pastKeys && ButtonHeld()) {
        return std::find_if(items_.begin(), items_.end(), isMouse);
    }
    // With no button held, only a mouse change at the very front counts, so it never overtakes a
    // key.
    return !items_.empty() && isMouse(items_.front()) ? items_.begin() : items_.end();
}

void InputQueue::ApplyMouseChanges(bool pastKeys) {
    while (mouseSeen_) {
        auto change = NextMouseChange(pastKeys);
        if (change == items_.end()) {
            break;
        }
        // Queued positions are clamped to the limits in force when they are applied, not when they
        // were pushed.
        MouseSample next = Clamp(change->Mouse);
        items_.erase(change);
        // Motion with nothing held changes nothing anyone reads; skip it without waiting.
        if (next != mouse_ && (next.Left || next.Right || ButtonHeld())) {
            mouseSeen_ = false;
        }
        mouse_ = next;
    }
}

int InputQueue::TakeWheel() {
    if (!typeAhead_.empty()) {
        return 0;
    }
    ApplyMouseChanges(false);
    // A change still unseen blocks the notch, and so does any key in front of it.
    if (!mouseSeen_ || items_.empty() || items_.front().What != InputItem::Kind::Wheel) {
        return 0;
    }
    const int notch = items_.front().Wheel;
    items_.pop_front();
    return notch;
}

bool InputQueue::Ready() const {
    if (!typeAhead_.empty() || !mouseSeen_) {
        return true;
    }
    if (!ButtonHeld()) {
        return !items_.empty();
    }
    // With a button held, only a mouse change counts: a key or a notch queued behind the press
    // gives false.
    return std::any_of(items_.begin(), items_.end(),
                       [](const InputItem& item) { return item.What == InputItem::Kind::Mouse; });
}

bool InputQueue::PeekKey(KeyEvent& key) {
    if (!typeAhead_.empty()) {
        key = typeAhead_.front();
        return true;
    }
    ApplyMouseChanges(false);
    // A mouse change that nobody has sampled yet came first: let it be seen before the key.
    if (!mouseSeen_ || items_.empty() || items_.front().What != InputItem::Kind::Key) {
        return false;
    }
    key = items_.front().Key;
    shift_ = key.Shift;
    return true;
}

bool InputQueue::TakeKey(KeyEvent& key) {
    if (!PeekKey(key)) {
        return false;
    }
    // PeekKey read from the typed-ahead buffer whenever it is non-empty, so popping from the same
    // source keeps peek and take in step.
    if (!typeAhead_.empty()) {
        typeAhead_.pop_front();
    } else {
        items_.pop_front();
    }
    // The keyboard keeps the Insert lock; it flips with every Ins key read.
    if (key.Scan == ScanIns && key.Char == 0) {
        insertLock_ = !insertLock_;
    }
    return true;
}

MouseSample InputQueue::SampleMouse() {
    ApplyMouseChanges(true);
    // Marking the state seen lets the next call apply the following change.
    mouseSeen_ = true;
    return mouse_;
}

void InputQueue::SetMouseLimits(int top, int bottom, int left, int right) {
    top_ = top;
    // A bottom above the top collapses to the top, so (5, 3) gives 5..5 and std::clamp always gets
    // low ≤ high.
    bottom_ = std::max(top, bottom);
    left_ = left;
    right_ = std::max(left, right);
    // Re-clamps the current position so it lies inside the new limits.
    mouse_ = Clamp(mouse_);
}

MouseSample InputQueue::Clamp(MouseSample mouse) const {
    mouse.Row = std::clamp(mouse.Row, top_, bottom_);
    mouse.Column = std::clamp(mouse.Column, left_, right_);
    return mouse;
}

}  // namespace zentavo
