#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "ui/ui_context.h"

namespace zentavo {

// One label of a status line on row 25: the key's name in KeyLabelColor at Column, its
// label one column after the name in StatusColor, and the columns a click on it covers.
// A click there becomes the key it names (Scan), so a screen handles the action in one place.
struct StatusKey {
    int16_t Column = 0;
    std::string_view Name;   // "F1"
    std::string_view Label;  // "- Calculator"
    uint8_t Scan = 0;
    int16_t ClickFirst = 0;
    int16_t ClickLast = 0;
};

// A status line: columns First..Last are painted in StatusColor, then the keys.
struct StatusLine {
    int16_t First = 1;
    int16_t Last = 80;
    std::span<const StatusKey> Keys;
};

// Draws the first `shown` keys of the line (all of them when shown is negative). The
// background and labels take the monochrome override; the key names keep their colour.
// Row, Column and TextColor of ctx are as they were afterwards.
void DrawStatusKeys(UiContext& ctx, const StatusLine& line, int shown = -1);
// The scan code of the key among the first `shown` whose click columns hold `column`; 0
// when none does.
uint8_t StatusKeyAt(const StatusLine& line, int column, int shown = -1);

// The main screen's line: F1 Calculator, F2 Calendar, F3 Notepad and, in the main menu
// only, ESC Exit (whose click the exit confirmation answers).
const StatusLine& MainStatusLine();
inline constexpr int MainStatusHotKeys = 3;  // F1-F3, without the Esc item

}  // namespace zentavo
