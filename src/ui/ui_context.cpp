#include "ui/ui_context.h"

#include "platform/platform.h"
#include "ui/events.h"

namespace zentavo {

UiShared& Ui() {
    static UiShared shared;
    return shared;
}

bool InitUiContext(UiContext& ctx) {
    ctx = UiContext{};
    Platform& sys = Sys();
    if (sys.Monochrome()) {
        ctx.VideoSegment = 2;
        ctx.VideoMode = 7;
        ctx.CursorTop = 12;
        ctx.CursorBottom = 13;
        ctx.InsertCursorTop = 5;
        ctx.InsertCursorBottom = 13;
        ctx.FrameColor = 7;
        ctx.ShadowColor = 8;
        ctx.TextColor = 7;
        ctx.HighlightColor = 112;
        ctx.MarkColor = 15;
        ctx.FieldColor = 7;
        ctx.TitleColor = 15;
    } else {
        ctx.VideoSegment = 1;
    }
    ctx.MousePresent = DetectMouse();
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
    ctx.FieldColor = 15;
    ctx.TextColor = 15;
    ctx.FrameColor = 15;
    ctx.ShadowColor = 15;
    ctx.HighlightColor = 32;
    ctx.TitleColor = 15;
}

void ApplyMonoOverride(UiContext& ctx) {
    if (Ui().MonoOverride) {
        ApplyMonoColors(ctx);
    }
}

}  // namespace zentavo
