#pragma once

#include <cstdint>
#include <string_view>

namespace zentavo {

// The input mask language: one mask character per position of a field says what the
// position accepts. "?" anything; "#" digits, "-", "." and blank; "9" digits; "@" digits and
// blank; "A"/"a" letters made capital/small; "B"/"b" the same plus blank; "C"/"c" letters and
// digits; "D"/"d" letters, digits and blank; "*" the field's allowed characters; a blank a
// fixed position that takes nothing; "!" the end marker behind the last position; any other
// character anything. A code above 128 is the same class as a required position.

inline constexpr uint8_t EndMarker = '!';
inline constexpr uint8_t FixedPosition = ' ';

bool MaskRequired(uint8_t maskCode);
// The character a position with this mask code stores for ch (letters may change case), or
// -1 when it refuses ch. A required position also refuses a blank and the fill character.
int MaskAccept(uint8_t maskCode, uint8_t ch, std::string_view allowed, uint8_t fill);
// Whether two positions shift together on insert and delete: the same mask character, or a
// letter class and its other-case partner.
bool SameMaskRun(uint8_t a, uint8_t b);

}  // namespace zentavo
