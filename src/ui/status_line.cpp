/*
 * Draws status lines on the status row and maps clicks there back to key scan codes. A line is
 * plain data: a painted column span plus keys with their own click ranges. The shown count limits
 * both drawing and hit-testing to the same leading keys.
 */
#include "ui/status_line.h"

#include <string>

#include "platform/keys.h"
#include "ui/event_view.h"
#include "ui/palette.h"
#include "ui/screen_text.h"

namespace zentavo {

namespace {

// Click ranges cover the label too: F1's label starts at 15+2+1=18, and its 12 characters end at
// 29.
constexpr StatusKey MainKeys[] = {
    {15, "F1", "- Calculator", ScanF1, 15, 29},
    {33, "F2", "- Calendar", ScanF2, 33, 45},
    {49, "F3", "- Notepad", ScanF3, 49, 61},
    {64, "ESC", "- Exit", ScanEsc, 64, 80},
};

constexpr StatusLine MainLine = {15, 79, MainKeys};

// A negative count, or one above the number of keys, selects every key.
std::span<const StatusKey> Shown(const StatusLine& line, int shown) {
    if (shown < 0 || static_cast<size_t>(shown) > line.Keys.size()) {
        return line.Keys;
    }
    return line.Keys.first(static_cast<size_t>(shown));
}

}  // namespace

void DrawStatusKeys(UiContext& ctx, const StatusLine& line, int shown) {
    // Saved so the caller's position and colour survive the temporary colour change below.
    const int16_t row = ctx.Row, column = ctx.Column, textColor = ctx.TextColor;
    ctx.TextColor = StatusColor;
    ApplyMonoOverride(ctx);
    const int labelColor = ctx.TextColor;
    // Clears the whole span first, for example 79-15+1=65 blanks for the main line.
    PrintAtColor(std::string(static_cast<size_t>(line.Last - line.First + 1), ' '), StatusRow,
                 line.First, labelColor);
    for (const StatusKey& key : Shown(line, shown)) {
        PrintAtColor(key.Name, StatusRow, key.Column, KeyLabelColor);
        const int labelColumn = key.Column + static_cast<int>(key.Name.size()) + 1;
        PrintAtColor(key.Label, StatusRow, labelColumn, labelColor);
    }
    ctx.Row = row;
    ctx.Column = column;
    ctx.TextColor = textColor;
}

uint8_t StatusKeyAt(const StatusLine& line, int column, int shown) {
    for (const StatusKey& key : Shown(line, shown)) {
        // Ranges are inclusive, and the first key whose range holds the column wins.
        if (column >= key.ClickFirst && column <= key.ClickLast) {
            return key.Scan;
        }
    }
    return 0;
}

const StatusLine& MainStatusLine() {
    return MainLine;
}

}  // namespace zentavo
