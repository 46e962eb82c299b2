#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zentavo {

// The glyph a code page 437 code shows (codes 1-31 and 127 as their PC symbols).
char32_t Cp437ToUnicode(uint8_t code);
// The code page 437 code that shows a Unicode character, or -1 when there is none.
int UnicodeToCp437(char32_t ch);
void AppendUtf8(std::string& out, char32_t ch);
// Code page 437 text as UTF-8, every code shown as its glyph.
std::string Cp437ToUtf8(std::string_view text);

}  // namespace zentavo
