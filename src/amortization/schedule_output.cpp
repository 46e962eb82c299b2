#include "amortization/schedule_output.h"

#include <algorithm>
#include <string_view>

#include "amortization/report_titles.h"
#include "amortization/schedule_pages.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "ui/event_view.h"
#include "ui/events.h"
#include "ui/file_name.h"
#include "ui/name_entry.h"
#include "ui/screen_text.h"
#include "ui/sound.h"
#include "ui/window.h"

namespace zentavo {
namespace {

constexpr std::string_view DefaultBaseName = "ZTAMORTZ";
constexpr int BaseNameLength = 8;
constexpr std::string_view SavedExtension = ".ZT";

constexpr Window NameBox = {
    .Top = 14,
    .Left = 7,
    .Bottom = 16,
    .Right = 28,
    .Frame = FrameDouble,
    .FrameColor = EditColor,
    .TextColor = EditColor,
    .ShadowColor = ListShadowColor,
    .ShadowSide = ShadowLowerLeft,
    .Title = {14, 10, "[Save Copy As:]"},
    .Save = SaveUnder::WholeScreen,  // the failure box, if any, is drawn over it too
};

constexpr Window PrintingNotice = {
    .Top = 15,
    .Left = 32,
    .Bottom = 17,
    .Right = 48,
    .FrameColor = WindowColor,
    .TextColor = PromptColor,
    .ShadowColor = WindowShadowColor,
    .ShadowSide = ShadowUpperRight,
    .Title = {16, 35, "Printing..."},
    .Save = SaveUnder::WholeScreen,
};

void DrawNameBox(UiContext& ctx) {
    OpenWindow(ctx, NameBox);
    PrintText(ctx, 15, 21, SavedExtension);
}

// The file name for the typed answer, or empty when nothing is to be saved. The checks run in
// this order so that a refused name beeps (twice when the validation already has) even when
// the user then left with Esc.
std::string ChosenFileName(const UiContext& ctx, std::string_view answer) {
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
    return baseName + std::string(SavedExtension);
}

// A failed save must not pass silently: the box names the file and what the system said.
void ShowSaveFailure(UiContext& ctx, std::string_view fileName, std::string_view reason) {
    const std::string first = "Cannot save " + std::string(fileName);
    const std::string_view second = reason.substr(0, 70);
    constexpr std::string_view third = "Press any key";
    const int width = static_cast<int>(std::max({first.size(), second.size(), third.size()}));
    OpenWindow(ctx, Window{
                        .Top = 14,
                        .Left = 7,
                        .Bottom = 18,
                        .Right = static_cast<int16_t>(std::min(78, 7 + width + 3)),
                        .FrameColor = ErrorBoxColor,
                        .TextColor = ErrorBoxColor,
                        .ShadowColor = ListShadowColor,
                        .ShadowSide = ShadowLowerLeft,
                    });
    PrintText(ctx, 15, 9, first);
    PrintText(ctx, 16, 9, second);
    PrintText(ctx, 17, 9, third);
    WaitForAnyKey(ctx);
}

}  // namespace

void PrintSchedule(UiContext& ctx, const std::vector<std::string>& lines,
                   const SummaryTexts& summary, bool monthly) {
    const WindowGuard notice(ctx, PrintingNotice);
    // The printer may take a while to accept the bytes; the notice shows meanwhile.
    Sys().Present();
    Sys().PrintBytes(Ui().PrinterPort,
                     PrinterText(PageHeader(RunTitles(), summary, monthly), lines));
}

void SaveSchedule(UiContext& ctx, const std::vector<std::string>& lines,
                  const SummaryTexts& summary, bool monthly) {
    DrawNameBox(ctx);
    std::string answer;
    NameEntry(ctx, DefaultBaseName, BaseNameLength, 15, 13, answer);
    const std::string fileName = ChosenFileName(ctx, answer);
    if (!fileName.empty()) {
        std::string reason;
        const std::string bytes = FileText(PageHeader(RunTitles(), summary, monthly), lines);
        if (!ReplaceFile(fileName, bytes, reason))
            ShowSaveFailure(ctx, fileName, reason);
    }
    CloseWindow(NameBox);
}

}  // namespace zentavo
