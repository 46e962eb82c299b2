#pragma once

#include <string_view>

namespace zentavo {

// The users manual built into the program: code page 437 text with CR LF line ends. Its
// source is generated at build time from docs/manual.txt, so the program and its manual
// always travel together.
std::string_view ManualText();

}  // namespace zentavo
