/*
 * Each Open call forwards to the tool function stored in the current session's PopupTools and does
 * nothing when that slot is null; OpenHotKeyTool picks one of them from the last event.
 */
#include "ui/popups.h"

#include "platform/keys.h"
#include "ui/event_view.h"

namespace zentavo {

PopupTools& Popups() {
    return CurrentSession().Popups;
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

// The tests run F1, F2, F3 in that order; a matched hot key returns true even when no tool is
// installed for it.
bool OpenHotKeyTool(UiContext& ctx) {
    const EventView event(ctx);
    if (event.IsHotKey(ScanF1)) {
        OpenCalculator(ctx);
    } else if (event.IsHotKey(ScanF2)) {
        OpenCalendar(ctx, 0);
    } else if (event.IsHotKey(ScanF3)) {
        OpenNotepad(ctx);
    } else {
        return false;
    }
    return true;
}

}  // namespace zentavo
