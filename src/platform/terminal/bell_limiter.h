#pragma once

namespace zentavo {

// Keeps the terminal bell from ringing in bursts (a held key repeating a refused action) and
// still lets a deliberate series through: sounds played with no input taken in between are
// the program's own sequence (two beeps for a refused name) and ring one after another,
// MinGapMs apart, so a terminal does not merge them into one bell.
class BellLimiter {
   public:
    static constexpr int MinGapMs = 250;
    // When the bell may ring, nowMs or later (the caller waits until then), or -1 when it
    // is dropped; a bell that rings is counted. inputCount counts the input events taken so
    // far.
    long long RingAt(long long nowMs, unsigned long inputCount);

   private:
    long long last_ = 0;
    unsigned long inputAtLast_ = 0;
    bool rung_ = false;
};

}  // namespace zentavo
