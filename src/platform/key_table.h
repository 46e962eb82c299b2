#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/keys.h"

namespace zentavo {

// An escape sequence a terminal sends for a key, and the PC key it stands for.
struct KeySequence {
    std::string_view Bytes;
    KeyEvent Key;
};

// Every escape sequence the key decoder turns into a key.
std::span<const KeySequence> KeySequences();
// The key an escape sequence stands for; false when the table does not know it.
bool FindKeySequence(std::string_view bytes, KeyEvent& key);
// The key for one ASCII byte typed at the terminal (Backspace arrives as 127 or 8).
KeyEvent KeyForByte(uint8_t byte);
// Alt with a letter (Esc followed at once by the letter): the letter's scan code, character 0.
KeyEvent AltKey(uint8_t letter);
// True when the decoder can produce this key: a table entry, a typed byte, an Alt-letter or a
// code page 437 character entered as text.
bool IsDecodableKey(const KeyEvent& key);

}  // namespace zentavo
