#include "platform/terminal/bell_limiter.h"

namespace zentavo {

bool BellLimiter::Allow(long long nowMs) {
    if (rung_ && nowMs - last_ < MinGapMs) {
        return false;
    }
    rung_ = true;
    last_ = nowMs;
    return true;
}

}  // namespace zentavo
