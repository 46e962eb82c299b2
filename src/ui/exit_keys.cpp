/*
 * Linear lookup of a key string in an exit-key list: the first equal entry wins, so later
 * duplicates never count.
 */
#include "ui/exit_keys.h"

namespace zentavo {

int FindKey(std::span<const std::string> keys, std::string_view key, EmptyKey empty) {
    if (key.empty() && empty == EmptyKey::NeverMatches) {
        return 0;
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == key) {
            return static_cast<int>(i + 1);
        }
    }
    return 0;
}

}  // namespace zentavo
