#include "ui/main_screen.h"

#include "ui/draw_box.h"
#include "ui/events.h"
#include "ui/large_text.h"
#include "ui/screen_text.h"

namespace zentavo {

void ClearBand(UiContext& ctx, int firstRow) {
    ctx.FrameStyle = 0;
    ctx.FrameColor = 115;
    ctx.ShadowColor = 0;
    ctx.TextColor = 115;
    ctx.Row = static_cast<int16_t>(firstRow);
    ctx.LastRow = 25;
    ctx.Column = 1;
    ctx.LastColumn = 80;
    DrawBox(ctx);
    ApplyMonoOverride(ctx);
}

void DrawTitleBanner(UiContext& ctx) {
    ctx.TextColor = 116;
    ApplyMonoOverride(ctx);
    ctx.Row = 2;
    ctx.Column = 8;
    ctx.Option = 1;
    PrintLarge(ctx, "  Zentavo  ");
    ctx.Row = 2;
    ctx.Column = 67;
    PrintAt(ctx, "(TM)");
    ctx.TextColor = 113;
    ApplyMonoOverride(ctx);
    ctx.Row = 6;
    ctx.Column = 14;
    PrintAt(ctx, "Version 5.34");
}

void DrawStatusLine(UiContext& ctx, bool showEsc) {
    const int16_t row = ctx.Row, column = ctx.Column, textColor = ctx.TextColor;
    ctx.TextColor = 112;
    ApplyMonoOverride(ctx);
    const int labelColor = ctx.TextColor;
    PrintAtColor("F1 - Calculator   F2 - Calendar   F3 - Notepad                   ", 25, 15,
                 labelColor);
    PrintAtColor("F1", 25, 15, 32);
    PrintAtColor("F2", 25, 33, 32);
    PrintAtColor("F3", 25, 49, 32);
    if (showEsc) {
        PrintAtColor("ESC", 25, 64, 32);
        PrintAtColor("- Exit", 25, 68, labelColor);
    }
    ctx.Row = row;
    ctx.Column = column;
    ctx.TextColor = textColor;
}

void MapStatusClick(UiContext& ctx) {
    if (ctx.KeyChar != 25) {
        return;
    }
    if (ctx.KeyCode >= 15 && ctx.KeyCode <= 29) {
        ctx.KeyCode = 59;
    } else if (ctx.KeyCode >= 33 && ctx.KeyCode <= 45) {
        ctx.KeyCode = 60;
    } else if (ctx.KeyCode >= 49 && ctx.KeyCode <= 61) {
        ctx.KeyCode = 61;
    }
    WaitButtonsUp();
}

}  // namespace zentavo
