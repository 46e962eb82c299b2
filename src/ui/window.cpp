/*
 * Turns a Window description into record fields and draws it. OpenWindow saves the whole screen
 * when Save asks, copies the fields through SetWindow (skipping Keep values, then applying the
 * monochrome override), draws the box and prints any title. CloseWindow restores the saved screen,
 * so it must follow its OpenWindow.
 */
#include "ui/window.h"

#include "ui/draw_box.h"
#include "ui/save_rect.h"

namespace zentavo {

namespace {

void SetUnlessKept(int16_t& field, int16_t value) {
    if (value != Keep) {
        field = value;
    }
}

}  // namespace

void SetWindow(UiContext& ctx, const Window& window) {
    ctx.Row = window.Top;
    ctx.Column = window.Left;
    ctx.LastRow = window.Bottom;
    ctx.LastColumn = window.Right;
    ctx.FrameStyle = window.Frame;
    SetUnlessKept(ctx.FrameColor, window.FrameColor);
    SetUnlessKept(ctx.ShadowColor, window.ShadowColor);
    SetUnlessKept(ctx.ShadowSide, window.ShadowSide);
    SetUnlessKept(ctx.TextColor, window.TextColor);
    ApplyMonoOverride(ctx);
}

void OpenWindow(UiContext& ctx, const Window& window) {
    if (window.Save == SaveUnder::WholeScreen) {
        SaveScreen();
    }
    SetWindow(ctx, window);
    DrawBox(ctx);
    if (window.Title.Text.empty()) {
        return;
    }
    // The title may take its own colour; restoring TextColor afterwards leaves the interior colour
    // in the record.
    const int16_t text = ctx.TextColor;
    if (window.TitleColor != Keep) {
        // With MonoTitle false, the title keeps its role colour even while the override is on.
        ctx.TextColor = window.MonoTitle ? ShownTextColor(window.TitleColor) : window.TitleColor;
    }
    PrintText(ctx, window.Title);
    ctx.TextColor = text;
}

void CloseWindow(const Window& window) {
    if (window.Save == SaveUnder::WholeScreen) {
        RestoreScreen();
    }
}

int16_t ShownTextColor(int16_t color) {
    return Ui().MonoOverride ? MonoOverrideColors.Text : color;
}

}  // namespace zentavo
