#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "ui/ui_context.h"

namespace zentavo {

// A text at a screen position (1-based row and column): how screens describe their prompts,
// titles and notes as data.
struct ScreenText {
    int16_t Row = 0;
    int16_t Column = 0;
    std::string_view Text;
};

// Writes text from (Row, Column) in TextColor, or keeping each cell's attribute when
// TextColor is 0. Text longer than the row continues on the next row; nothing is written
// past the end of the screen. The cursor does not move.
void PrintAt(const UiContext& ctx, std::string_view text);
void PrintAtColor(std::string_view text, int row, int col, int attr);
// PrintAt of a placed text: Row and Column of ctx move to its start, as a caller that set
// them by hand would leave them.
void PrintText(UiContext& ctx, const ScreenText& text);
// The same at a row and column given apart from the text.
void PrintText(UiContext& ctx, int row, int column, std::string_view text);
// SetTextColor, then PrintText of each text.
void PrintTexts(UiContext& ctx, int16_t color, std::span<const ScreenText> texts);
uint8_t ReadCell(int row, int col);
uint8_t ReadCellAttr(int row, int col);
// Writes one cell's attribute, keeping its character.
void SetCellAttr(int row, int col, int attr);

void SetCursorShape(int top, int bottom);
void SetCursorPosition(int row, int col);
void GetCursorPosition(int& row, int& col);

}  // namespace zentavo
