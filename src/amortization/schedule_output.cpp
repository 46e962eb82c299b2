#include "amortization/schedule_output.h"

#include <algorithm>
#include <string_view>

#include "amortization/report_titles.h"
#include "amortization/schedule_pages.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "ui/draw_box.h"
#include "ui/events.h"
#include "ui/file_name.h"
#include "ui/name_entry.h"
#include "ui/save_rect.h"
#include "ui/screen_text.h"
#include "ui/sound.h"

namespace zentavo {
namespace {

constexpr std::string_view DefaultBaseName = "ZTAMORTZ";
constexpr int BaseNameLength = 8;
constexpr std::string_view SavedExtension = ".ZT";
constexpr std::string_view NoMemoryReason = "There is not enough memory for it.";

void SetBox(UiContext& ctx, int top, int left, int bottom, int right) {
    ctx.Row = static_cast<int16_t>(top);
    ctx.Column = static_cast<int16_t>(left);
    ctx.LastRow = static_cast<int16_t>(bottom);
    ctx.LastColumn = static_cast<int16_t>(right);
}

void Print(UiContext& ctx, int row, int column, std::string_view text) {
    ctx.Row = static_cast<int16_t>(row);
    ctx.Column = static_cast<int16_t>(column);
    PrintAt(ctx, text);
}

void DrawNameBox(UiContext& ctx) {
    SetBox(ctx, 14, 7, 16, 28);
    ctx.FrameStyle = 2;
    ctx.FrameColor = 32;
    ctx.ShadowColor = 8;
    ctx.ShadowSide = 1;
    ctx.TextColor = 32;
    ApplyMonoOverride(ctx);
    DrawBox(ctx);
    Print(ctx, 14, 10, "[Save Copy As:]");
    Print(ctx, 15, 21, SavedExtension);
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
    if (ctx.KeyChar != 13)
        return {};
    return baseName + std::string(SavedExtension);
}

// A failed save must not pass silently: the box names the file and what the system said.
void ShowSaveFailure(UiContext& ctx, std::string_view fileName, std::string_view reason) {
    const std::string first = "Cannot save " + std::string(fileName);
    const std::string_view second = reason.substr(0, 70);
    constexpr std::string_view third = "Press any key";
    const int width = static_cast<int>(std::max({first.size(), second.size(), third.size()}));
    SetBox(ctx, 14, 7, 18, std::min(78, 7 + width + 3));
    ctx.FrameStyle = 5;
    ctx.FrameColor = 79;
    ctx.ShadowColor = 8;
    ctx.ShadowSide = 1;
    ctx.TextColor = 79;
    ApplyMonoOverride(ctx);
    DrawBox(ctx);
    Print(ctx, 15, 9, first);
    Print(ctx, 16, 9, second);
    Print(ctx, 17, 9, third);
    WaitForAnyKey(ctx);
}

std::vector<std::string> PagesHeader(const ShownSchedule& schedule) {
    return PageHeader(RunTitles(), schedule.Summary, schedule.Monthly, schedule.Text.Columns);
}

}  // namespace

void PrintSchedule(UiContext& ctx, const ShownSchedule& schedule) {
    SaveScreen();
    SetBox(ctx, 15, 32, 17, 48);
    ctx.FrameStyle = 5;
    ctx.FrameColor = 31;
    ctx.ShadowColor = 1;
    ctx.ShadowSide = 2;
    ctx.TextColor = 30;
    ApplyMonoOverride(ctx);
    DrawBox(ctx);
    Print(ctx, 16, 35, "Printing...");
    // The printer may take a while to accept the bytes; the notice shows meanwhile.
    Sys().Present();
    const ByteBuffer bytes = PrinterText(PagesHeader(schedule), schedule.Text.Lines);
    if (bytes.Ok())
        Sys().PrintBytes(Ui().PrinterPort, bytes.View());
    RestoreScreen();
}

void SaveSchedule(UiContext& ctx, const ShownSchedule& schedule) {
    SaveScreen();
    DrawNameBox(ctx);
    std::string answer;
    NameEntry(ctx, DefaultBaseName, BaseNameLength, 15, 13, answer);
    const std::string fileName = ChosenFileName(ctx, answer);
    if (!fileName.empty()) {
        std::string reason;
        const ByteBuffer bytes = FileText(PagesHeader(schedule), schedule.Text.Lines);
        if (!bytes.Ok())
            ShowSaveFailure(ctx, fileName, NoMemoryReason);
        else if (!ReplaceFile(fileName, bytes.View(), reason))
            ShowSaveFailure(ctx, fileName, reason);
    }
    RestoreScreen();
}

}  // namespace zentavo
