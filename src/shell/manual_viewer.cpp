#include "shell/manual_viewer.h"

#include <array>

#include "format/text_lines.h"
#include "platform/keys.h"
#include "ui/event_view.h"
#include "ui/events.h"
#include "ui/main_screen.h"
#include "ui/pick_list.h"

namespace zentavo {

namespace {

// The list ends on a chosen line (Enter, or a click whose release leaves no key behind) as
// well as on Esc; only Esc and the right click, which reads as Esc, close the viewer. Enter
// and a click above the status row keep it open too.
bool KeepsViewerOpen(const UiContext& ctx) {
    const bool chosenByClick = ctx.KeyChar == CharExtended && ctx.KeyCode == 0;
    return chosenByClick || EventView(ctx).EnterOrClickAbove(StatusRow);
}

void SetManualListWindow(UiContext& ctx) {
    SetListWindow(ctx, 1, 1, 25, 80);
    ctx.NoSaveUnder = 0;
    // The window fills the screen, so the only cells "outside" it are the frame's corner
    // column; a click there must not close the manual.
    ctx.ClickOutsideExits = 0;
}

}  // namespace

std::vector<std::string> ManualLines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::string_view line : SplitTextLines(text)) {
        if (lines.size() == ManualLineLimit) {
            lines.back() = ManualCutNote;
            break;
        }
        lines.emplace_back(line.empty() ? std::string_view(" ") : line);
    }
    return lines;
}

void ShowManual(UiContext& ctx, std::string_view text) {
    std::vector<std::string> lines = ManualLines(text);
    ctx.Selection = 1;
    ClearBand(ctx, 1);
    DrawTitleBanner(ctx);
    SetManualListWindow(ctx);
    Ui().ExitGuard = ExitGuardList;
    const std::array<std::string, 1> exitKeys = {KeyString(ScanEsc, CharEsc)};
    do {
        PickList(ctx, lines, {}, exitKeys);
        WaitButtonsUp();
    } while (KeepsViewerOpen(ctx));
}

}  // namespace zentavo
