/*
 * Keeps the one Platform the program runs on, and gives every read the same first step: when the
 * input queue is empty, ReadInput(0) first collects whatever has arrived, without waiting.
 */
#include "platform/platform.h"

#include <cassert>

namespace zentavo {

namespace {
Platform* current = nullptr;
}  // namespace

Platform& Sys() {
    assert(current != nullptr);
    return *current;
}

void SetSys(Platform* platform) {
    current = platform;
}

bool Platform::PeekKey(KeyEvent& key) {
    if (input_.Empty()) {
        ReadInput(0);
    }
    return input_.PeekKey(key);
}

bool Platform::TakeKey(KeyEvent& key) {
    // Only key takes and mouse samples count as input reads; peeks and wheel reads do not, so two
    // sounds around a peek stay one series.
    ++inputReads_;
    if (input_.Empty()) {
        ReadInput(0);
    }
    return input_.TakeKey(key);
}

MouseSample Platform::SampleMouse() {
    ++inputReads_;
    if (input_.Empty()) {
        ReadInput(0);
    }
    return input_.SampleMouse();
}

int Platform::TakeWheel() {
    if (input_.Empty()) {
        ReadInput(0);
    }
    return input_.TakeWheel();
}

void Platform::WaitForInput() {
    Present();
    if (input_.Ready()) {
        return;
    }
    ReadInput(input_.ButtonHeld() ? HeldButtonIntervalMs : -1);
}

}  // namespace zentavo
