/*
 * Draws a string in the large font. Each character that FindLargeGlyph knows is printed row by row
 * with PrintAtColor, and characters the font lacks are skipped without leaving a gap.
 */
#include "ui/large_text.h"

#include <string>

#include "platform/cell_screen.h"
#include "ui/large_font.h"
#include "ui/screen_text.h"

namespace zentavo {

void PrintLarge(const UiContext& ctx, std::string_view text) {
    if (ctx.Option != 1) {
        return;
    }
    int row = ctx.Row;
    int col = ctx.Column;
    for (char ch : text) {
        const LargeGlyph* glyph = FindLargeGlyph(ch);
        if (glyph == nullptr) {
            continue;
        }
        // This is checked before each glyph, and the new band starts below the five rows just
        // drawn.
        if (col > ScreenColumns - 3) {
            col = 1;
            row += 5;
        }
        for (int r = 0; r < 5; ++r) {
            std::string line;
            for (int c = 0; c < glyph->Width; ++c) {
                line += static_cast<char>(glyph->Rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
            }
            // The trailing blank separates glyphs and is the +1 in the column step.
            line += ' ';
            PrintAtColor(line, row + r, col, ctx.TextColor);
        }
        col += glyph->Width + 1;
    }
}

}  // namespace zentavo
