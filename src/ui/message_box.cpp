/*
 * Shows boxes that wait for a key and one-row notices that do not. OpenBox sizes the box to its
 * lines and saves the rectangle under it before drawing. It returns the saved record, which the
 * caller restores after the wait.
 */
#include "ui/message_box.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "platform/keys.h"
#include "ui/event_view.h"
#include "ui/events.h"
#include "ui/palette.h"
#include "ui/save_rect.h"
#include "ui/screen_text.h"
#include "ui/window.h"

namespace zentavo {
namespace {

constexpr int16_t BoxTop = 14;
constexpr int16_t BoxLeft = 7;
constexpr int16_t TextColumn = BoxLeft + 2;
constexpr size_t LongestLine = 70;
constexpr std::string_view PressAnyKey = "Press any key";

// A red box with the lines from row 15 on, over what it saves; the caller waits and then
// puts the screen back with RestoreRect(box).
UiContext OpenBox(UiContext& ctx, std::initializer_list<std::string_view> lines) {
    size_t width = 0;
    // Lines are measured after the same 70-character cut used when printing.
    for (std::string_view line : lines) width = std::max(width, std::min(line.size(), LongestLine));
    // Bottom leaves one frame row under the last line, so three lines give rows 14-18. Right is
    // the width plus 3, at most 78; "Press any key" alone gives column 23.
    const Window box = {.Top = BoxTop,
                        .Left = BoxLeft,
                        .Bottom = static_cast<int16_t>(BoxTop + lines.size() + 1),
                        .Right = static_cast<int16_t>(std::min<size_t>(78, BoxLeft + width + 3)),
                        .FrameColor = ErrorBoxColor,
                        .TextColor = ErrorBoxColor,
                        .ShadowColor = ListShadowColor,
                        .ShadowSide = ShadowLowerLeft};
    SetWindow(ctx, box);
    UiContext saved = ctx;
    saved.SaveSegment = 0;
    saved.Option = 0;
    // The rectangle is saved before OpenWindow draws, so the copy holds what the box covers.
    SaveRect(saved);
    OpenWindow(ctx, box);
    int row = BoxTop + 1;
    for (std::string_view line : lines)
        PrintText(ctx, row++, TextColumn, line.substr(0, LongestLine));
    return saved;
}

}  // namespace

void ShowProblem(UiContext& ctx, std::string_view first, std::string_view reason) {
    UiContext saved = OpenBox(ctx, {first, reason, PressAnyKey});
    WaitForAnyKey(ctx);
    RestoreRect(saved);
}

bool AskYesNo(UiContext& ctx, std::string_view question) {
    UiContext saved = OpenBox(ctx, {question});
    WaitForAnyKey(ctx);
    RestoreRect(saved);
    const EventView event(ctx);
    // This is read after RestoreRect, since the event fields still hold what ended the wait. Any
    // other key, Esc included, counts as no.
    return event.IsChar('Y') || event.IsChar('y');
}

void ShowNotice(std::string_view text, int first, int last) {
    // The text keeps column 2 whichever columns the key line covers.
    std::string row(static_cast<size_t>(std::max(0, NoticeColumn - first)), ' ');
    row.append(text);
    // Pads the row with blanks to the span or cuts a longer text; the defaults give 78 columns.
    row.resize(static_cast<size_t>(last - first + 1), ' ');
    PrintAtColor(row, StatusRow, first, ShownTextColor(StatusColor));
}

}  // namespace zentavo
