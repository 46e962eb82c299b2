#include "ui/popups.h"

#include "platform/keys.h"

namespace zentavo {

PopupTools& Popups() {
    static PopupTools tools;
    return tools;
}

void OpenCalculator(UiContext& ctx) {
    if (Popups().Calculator != nullptr) {
        Popups().Calculator(ctx);
    }
}

void OpenCalendar(UiContext& ctx, int dateFlag) {
    if (Popups().Calendar != nullptr) {
        Popups().Calendar(ctx, dateFlag);
    }
}

void OpenNotepad(UiContext& ctx) {
    if (Popups().Notepad != nullptr) {
        Popups().Notepad(ctx);
    }
}

bool OpenHotKeyTool(UiContext& ctx) {
    if (ctx.KeyChar != 0 && ctx.KeyChar != 25) {
        return false;
    }
    switch (ctx.KeyCode) {
        case ScanF1:
            OpenCalculator(ctx);
            return true;
        case ScanF2:
            OpenCalendar(ctx, 0);
            return true;
        case ScanF3:
            OpenNotepad(ctx);
            return true;
        default:
            return false;
    }
}

}  // namespace zentavo
