#include "amortization/schedule_list.h"

#include <algorithm>

#include "platform/keys.h"
#include "ui/event_view.h"
#include "ui/events.h"
#include "ui/message_box.h"
#include "ui/palette.h"
#include "ui/pick_list.h"

namespace zentavo {
namespace {

std::vector<std::string> ListExitKeys(const StatusLine& keys) {
    std::vector<std::string> exitKeys = {KeyString(ScanEsc, CharEsc),
                                         KeyString(ScanEnter, CharEnter)};
    for (const StatusKey& key : keys.Keys) exitKeys.push_back(KeyString(key.Scan, CharExtended));
    return exitKeys;
}

void SetScheduleListWindow(UiContext& ctx) {
    SetListWindow(ctx, 10, 1, 23, 80, ShadowUpperLeft);
    Ui().ExitGuard = 1;
    ctx.NoSaveUnder = 0;
    // A click above the list ends it like Enter; one on row 25 picks a function key.
    ctx.ClickOutsideExits = -1;
}

}  // namespace

void RunScheduleList(UiContext& ctx, std::vector<std::string>& lines, const StatusLine& keys,
                     const std::function<bool(uint8_t scan, std::string& notice)>& act) {
    const std::vector<std::string> exitKeys = ListExitKeys(keys);
    int16_t selection = 1;
    std::string notice;
    for (;;) {
        DrawStatusKeys(ctx, keys);
        if (!notice.empty())
            ShowNotice(notice, std::min<int>(keys.First, NoticeColumn),
                       std::max<int>(keys.Last, 79));
        notice.clear();
        SetScheduleListWindow(ctx);
        ctx.Selection = selection;
        PickList(ctx, lines, {}, exitKeys);
        selection = ctx.Selection;
        WaitButtonsUp();
        const EventView event(ctx);
        if (event.EnterOrClickAbove(StatusRow))
            continue;  // Enter, or a click above the list
        uint8_t scan = 0;
        if (event.OnRow(StatusRow))
            scan = StatusKeyAt(keys, event.Column());
        else if (event.IsChar(CharExtended))
            scan = static_cast<uint8_t>(ctx.KeyCode);
        else
            return;  // Esc or a right click
        if (scan == 0)
            continue;
        // The action sees the key it stands for, as if it had been pressed.
        ctx.KeyCode = scan;
        ctx.KeyChar = CharExtended;
        if (!act(scan, notice))
            return;
        selection = static_cast<int16_t>(
            std::clamp<int>(selection, 1, std::max<int>(1, static_cast<int>(lines.size()))));
    }
}

}  // namespace zentavo
