/*
 * Spaces bell rings at least MinGapMs apart, judged by the last ring's time and input count.
 */
#include "platform/terminal/bell_limiter.h"

namespace zentavo {

long long BellLimiter::RingAt(long long nowMs, unsigned long inputCount) {
    long long at = nowMs;
    if (rung_ && nowMs - last_ < MinGapMs) {
        // With no input since the last ring it is a series and is delayed: a ring at 1000, then a
        // call at 1100, rings at 1250.
        if (inputCount != inputAtLast_)
            return -1;
        at = last_ + MinGapMs;
    }
    rung_ = true;
    last_ = at;
    inputAtLast_ = inputCount;
    return at;
}

}  // namespace zentavo
