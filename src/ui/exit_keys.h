#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zentavo {

// Lists, forms, the editor, the calendar and the calculator end on a caller's list of key
// strings (KeyString form: one character, or NUL and the scan code). Unused entries of such a
// list are empty strings.
//
// An empty key string means no key was taken from the keyboard. Almost everywhere that must
// match nothing, so an empty entry stands for no key. The pick list is the exception: there
// an empty key string with the event fields still set is what the exit confirmation leaves
// after it answered No to a mouse event, and the main menu's list must end then so that the
// menu is drawn afresh. Its empty entries are there to match it.
enum class EmptyKey : uint8_t {
    NeverMatches,
    MatchesEmptyEntry,  // the pick list's rule
};

// The number of key in keys, counted from 1; 0 when it is not there.
int FindKey(std::span<const std::string> keys, std::string_view key,
            EmptyKey empty = EmptyKey::NeverMatches);

}  // namespace zentavo
