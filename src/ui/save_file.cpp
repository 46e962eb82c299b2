#include "ui/save_file.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/keys.h"
#include "ui/event_view.h"
#include "ui/events.h"
#include "ui/file_name.h"
#include "ui/name_entry.h"
#include "ui/palette.h"
#include "ui/save_rect.h"
#include "ui/screen_text.h"
#include "ui/sound.h"
#include "ui/window.h"

namespace zentavo {
namespace {

constexpr int BaseNameLength = 8;

void DrawNameBox(UiContext& ctx, std::string_view extension) {
    OpenWindow(ctx, Window{.Top = 14,
                           .Left = 7,
                           .Bottom = 16,
                           .Right = 28,
                           .Frame = FrameDouble,
                           .FrameColor = EditColor,
                           .TextColor = EditColor,
                           .ShadowColor = ListShadowColor,
                           .ShadowSide = ShadowLowerLeft});
    PrintText(ctx, 14, 10, "[Save Copy As:]");
    PrintText(ctx, 15, 21, extension);
}

// The file name for the typed answer, or empty when nothing is to be saved. The checks run in
// this order so that a refused name beeps (twice when the validation already has) even when
// the user then left with Esc.
std::string ChosenFileName(const UiContext& ctx, std::string_view answer,
                           std::string_view extension) {
    std::string baseName;
    if (ValidateFileName(answer, baseName) != 0) {
        Beep();
        return {};
    }
    const size_t first = baseName.find_first_not_of(' ');
    if (first == std::string::npos) {
        Beep();
        return {};
    }
    baseName = baseName.substr(first, baseName.find_last_not_of(' ') - first + 1);
    if (!EventView(ctx).IsChar(CharEnter))
        return {};
    return baseName + std::string(extension);
}

// A failed save must not pass silently: the box names the file and what the system said.
void ShowSaveFailure(UiContext& ctx, std::string_view fileName, std::string_view reason) {
    const std::string first = "Cannot save " + std::string(fileName);
    const std::string_view second = reason.substr(0, 70);
    constexpr std::string_view third = "Press any key";
    const int width = static_cast<int>(std::max({first.size(), second.size(), third.size()}));
    OpenWindow(ctx, Window{.Top = 14,
                           .Left = 7,
                           .Bottom = 18,
                           .Right = static_cast<int16_t>(std::min(78, 7 + width + 3)),
                           .Frame = FrameSolid,
                           .FrameColor = ErrorBoxColor,
                           .TextColor = ErrorBoxColor,
                           .ShadowColor = ListShadowColor,
                           .ShadowSide = ShadowLowerLeft});
    PrintText(ctx, 15, 9, first);
    PrintText(ctx, 16, 9, second);
    PrintText(ctx, 17, 9, third);
    WaitForAnyKey(ctx);
}

}  // namespace

void SaveToFile(UiContext& ctx, const SaveRequest& request) {
    SaveScreen();
    DrawNameBox(ctx, request.Extension);
    std::string answer;
    NameEntry(ctx, request.DefaultName, BaseNameLength, 15, 13, answer);
    const std::string fileName = ChosenFileName(ctx, answer, request.Extension);
    if (!fileName.empty()) {
        std::string reason;
        if (!ReplaceFile(fileName, request.Bytes(), reason))
            ShowSaveFailure(ctx, fileName, reason);
    }
    RestoreScreen();
}

}  // namespace zentavo
