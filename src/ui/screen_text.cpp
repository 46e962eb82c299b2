/*
 * Writes strings straight into the platform's cell screen, reads single cells back and forwards
 * cursor shape and position to the platform. The UiContext overloads only supply position and
 * colour; PrintText also stores the start position in ctx before printing.
 */
#include "ui/screen_text.h"

#include "platform/platform.h"

namespace zentavo {

void PrintAtColor(std::string_view text, int row, int col, int attr) {
    CellScreen& screen = Sys().Screen();
    for (char ch : text) {
        // Wrapping is checked before each character, so with 80 columns a three-character text at
        // column 79 fills 79 and 80, then column 1 of the next row.
        if (col > ScreenColumns) {
            col = 1;
            ++row;
        }
        // Past the last row nothing further can fit, so the rest of the text is dropped rather
        // than skipped.
        if (!CellScreen::Contains(row, col)) {
            return;
        }
        Cell& cell = screen.At(row, col);
        cell.Char = static_cast<uint8_t>(ch);
        // An attribute of 0 writes only characters, keeping each cell's existing colour.
        if (attr != 0) {
            cell.Attr = static_cast<uint8_t>(attr);
        }
        ++col;
    }
}

void PrintAt(const UiContext& ctx, std::string_view text) {
    PrintAtColor(text, ctx.Row, ctx.Column, ctx.TextColor);
}

void PrintText(UiContext& ctx, const ScreenText& text) {
    PrintText(ctx, text.Row, text.Column, text.Text);
}

void PrintText(UiContext& ctx, int row, int column, std::string_view text) {
    ctx.Row = static_cast<int16_t>(row);
    ctx.Column = static_cast<int16_t>(column);
    PrintAt(ctx, text);
}

void PrintTexts(UiContext& ctx, int16_t color, std::span<const ScreenText> texts) {
    SetTextColor(ctx, color);
    for (const ScreenText& text : texts) {
        PrintText(ctx, text);
    }
}

// Positions off the screen read as 0 instead of failing.
uint8_t ReadCell(int row, int col) {
    return CellScreen::Contains(row, col) ? Sys().Screen().At(row, col).Char : 0;
}

uint8_t ReadCellAttr(int row, int col) {
    return CellScreen::Contains(row, col) ? Sys().Screen().At(row, col).Attr : 0;
}

void SetCellAttr(int row, int col, int attr) {
    if (CellScreen::Contains(row, col)) {
        Sys().Screen().At(row, col).Attr = static_cast<uint8_t>(attr);
    }
}

void SetCursorShape(int top, int bottom) {
    Sys().SetCursorShape(top, bottom);
}

void SetCursorPosition(int row, int col) {
    Sys().SetCursorPosition(row, col);
}

void GetCursorPosition(int& row, int& col) {
    row = Sys().CursorRow();
    col = Sys().CursorColumn();
}

}  // namespace zentavo
