/*
 * Builds and adjusts the one screen parameter record. InitUiContext resets it to its defaults and
 * switches to monochrome video settings and colours when the platform reports a monochrome
 * display. When a mouse is found, it also limits the mouse to the whole screen. Later colour
 * changes go through ApplyMonoOverride, which swaps in the monochrome override colours while the
 * session's MonoOverride flag is on.
 */
#include "ui/ui_context.h"

#include "platform/platform.h"
#include "ui/events.h"
#include "ui/session.h"

namespace zentavo {

namespace {

// Every colour field but the mark, which the monochrome override leaves alone.
void SetColors(UiContext& ctx, const ColorSet& colors) {
    ctx.FrameColor = colors.Frame;
    ctx.ShadowColor = colors.Shadow;
    ctx.TextColor = colors.Text;
    ctx.HighlightColor = colors.Highlight;
    ctx.FieldColor = colors.Field;
    ctx.TitleColor = colors.Title;
}

}  // namespace

UiShared& Ui() {
    return CurrentSession().Ui;
}

bool InitUiContext(UiContext& ctx) {
    // Starting from the struct defaults keeps values left by an earlier screen from carrying into
    // the new record.
    ctx = UiContext{};
    Platform& sys = Sys();
    if (sys.Monochrome()) {
        ctx.VideoSegment = 2;
        ctx.VideoMode = 7;
        ctx.CursorTop = 12;
        ctx.CursorBottom = 13;
        ctx.InsertCursorTop = 5;
        ctx.InsertCursorBottom = 13;
        SetColors(ctx, MonoDisplayColors);
        // SetColors skips the mark colour, so it is set here on its own; the override path leaves
        // it as it stands.
        ctx.MarkColor = MonoDisplayColors.Mark;
    } else {
        ctx.VideoSegment = 1;
    }
    ctx.MousePresent = DetectMouse();
    // The mouse rectangle is set to the full screen only when at least one button was detected.
    if (ctx.MousePresent != 0) {
        ctx.Row = 1;
        ctx.Column = 1;
        ctx.LastRow = ctx.ScreenRows;
        ctx.LastColumn = ctx.ScreenColumns;
        SetMouseLimits(ctx);
    }
    return true;
}

void ApplyMonoColors(UiContext& ctx) {
    SetColors(ctx, MonoOverrideColors);
}

void SetTextColor(UiContext& ctx, int16_t color) {
    ctx.TextColor = color;
    ApplyMonoOverride(ctx);
}

void ApplyMonoOverride(UiContext& ctx) {
    if (Ui().MonoOverride) {
        ApplyMonoColors(ctx);
    }
}

}  // namespace zentavo
