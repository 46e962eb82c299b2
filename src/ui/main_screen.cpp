/*
 * Draws the fixed parts of the main screen: the cleared backdrop band, the title banner and the
 * function-key status line. It also turns clicks on that line into key codes.
 */
#include "ui/main_screen.h"

#include "platform/cell_screen.h"
#include "ui/draw_box.h"
#include "ui/event_view.h"
#include "ui/events.h"
#include "ui/large_text.h"
#include "ui/screen_text.h"
#include "ui/status_line.h"

namespace zentavo {

void ClearBand(UiContext& ctx, int firstRow) {
    ctx.FrameStyle = FrameBlank;
    ctx.FrameColor = BackdropColor;
    ctx.ShadowColor = NoShadow;
    ctx.TextColor = BackdropColor;
    ctx.Row = static_cast<int16_t>(firstRow);
    ctx.LastRow = static_cast<int16_t>(ScreenRows);
    ctx.Column = 1;
    ctx.LastColumn = static_cast<int16_t>(ScreenColumns);
    DrawBox(ctx);
    // The band is drawn in colour even in monochrome; only what follows takes the override.
    ApplyMonoOverride(ctx);
}

void DrawTitleBanner(UiContext& ctx) {
    ctx.TextColor = BannerColor;
    ApplyMonoOverride(ctx);
    ctx.Row = 2;
    ctx.Column = 8;
    // The blank has a one-column glyph, so each leading space takes two columns and the name
    // starts at column 12.
    ctx.Option = 1;  // letter style 1
    PrintLarge(ctx, "  Zentavo  ");
    PrintText(ctx, 2, 67, "(TM)");
    ctx.TextColor = InfoColor;
    ApplyMonoOverride(ctx);
    // Row 6 is the banner's fifth glyph row, which is blank for these letters. This line must come
    // after PrintLarge, or the banner would print over it.
    PrintText(ctx, 6, 14, "Version 5.34");
}

void DrawStatusLine(UiContext& ctx, bool showEsc) {
    DrawStatusKeys(ctx, MainStatusLine(), showEsc ? -1 : MainStatusHotKeys);
}

void MapStatusClick(UiContext& ctx) {
    if (!EventView(ctx).OnRow(StatusRow)) {
        return;
    }
    const uint8_t scan = StatusKeyAt(MainStatusLine(), ctx.KeyCode, MainStatusHotKeys);
    // 0 means the click hit no label, and the event is left as it was.
    if (scan != 0) {
        ctx.KeyCode = scan;
    }
    WaitButtonsUp();
}

}  // namespace zentavo
