#pragma once

namespace zentavo {

// Keeps the terminal bell from ringing in bursts: at most one bell in any MinGapMs.
class BellLimiter {
   public:
    static constexpr int MinGapMs = 250;
    // True when a bell may ring at nowMs (and counts it as rung).
    bool Allow(long long nowMs);

   private:
    long long last_ = 0;
    bool rung_ = false;
};

}  // namespace zentavo
