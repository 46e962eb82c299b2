#include "amortization/schedule_output.h"

#include "amortization/report_titles.h"
#include "platform/platform.h"
#include "ui/palette.h"
#include "ui/save_file.h"
#include "ui/screen_text.h"
#include "ui/window.h"

namespace zentavo {

void PrintSchedule(UiContext& ctx, const std::vector<std::string>& lines, const PageTop& top) {
    const WindowGuard notice(ctx, Window{.Top = 15,
                                         .Left = 32,
                                         .Bottom = 17,
                                         .Right = 48,
                                         .Frame = FrameSolid,
                                         .FrameColor = WindowColor,
                                         .TextColor = PromptColor,
                                         .ShadowColor = WindowShadowColor,
                                         .ShadowSide = ShadowUpperRight,
                                         .Save = SaveUnder::WholeScreen});
    PrintText(ctx, 16, 35, "Printing...");
    // The printer may take a while to accept the bytes; the notice shows meanwhile.
    Sys().Present();
    Sys().PrintBytes(Ui().PrinterPort, PrinterText(PageHeader(RunTitles(), top), lines));
}

void PrintSchedule(UiContext& ctx, const std::vector<std::string>& lines,
                   const SummaryTexts& summary, bool monthly) {
    PrintSchedule(ctx, lines, AmortizationPageTop(summary, monthly));
}

void SaveSchedule(UiContext& ctx, const std::vector<std::string>& lines, const PageTop& top,
                  std::string_view defaultName) {
    SaveToFile(ctx,
               {defaultName, ".ZT", [&] { return FileText(PageHeader(RunTitles(), top), lines); }});
}

void SaveSchedule(UiContext& ctx, const std::vector<std::string>& lines,
                  const SummaryTexts& summary, bool monthly) {
    SaveSchedule(ctx, lines, AmortizationPageTop(summary, monthly), AmortizationFileName);
}

}  // namespace zentavo
