/*
 * Turns the shown schedule into pages, either for the printer or for a .ZT file. Each page is
 * headed by the run's titles, the summary and the column headings. Both functions save the screen
 * first and restore it before returning, so the printing box or the save dialog leaves nothing
 * behind. Each returns the notice text for the list's bottom row.
 */
#include "amortization/schedule_output.h"

#include <string_view>

#include "amortization/report_titles.h"
#include "amortization/schedule_pages.h"
#include "platform/platform.h"
#include "ui/message_box.h"
#include "ui/palette.h"
#include "ui/save_dialog.h"
#include "ui/save_rect.h"
#include "ui/screen_text.h"
#include "ui/window.h"

namespace zentavo {
namespace {

constexpr Window PrintingBox = {.Top = 15,
                                .Left = 32,
                                .Bottom = 17,
                                .Right = 48,
                                .Frame = FrameSolid,
                                .FrameColor = WindowColor,
                                .TextColor = PromptColor,
                                .ShadowColor = WindowShadowColor,
                                .ShadowSide = ShadowUpperRight,
                                .Title = {16, 35, "Printing..."}};

// Uses the titles as they stand now, so an edit made with F4 shows on the next print or save.
std::vector<std::string> PagesHeader(const ShownSchedule& schedule) {
    return PageHeader(RunTitles(), schedule.Summary, schedule.Monthly, schedule.Text.Columns);
}

std::string PageCount(size_t lines) {
    // Rounds up, so a partly filled last page counts as a page.
    const size_t pages = (lines + LinesPerPage - 1) / LinesPerPage;
    return std::to_string(pages) + (pages == 1 ? " page" : " pages");
}

}  // namespace

std::string PrintSchedule(UiContext& ctx, const ShownSchedule& schedule) {
    SaveScreen();
    OpenWindow(ctx, PrintingBox);
    // The printer may take a while to accept the bytes; the notice shows meanwhile.
    Sys().Present();
    const ByteBuffer bytes = PrinterText(PagesHeader(schedule), schedule.Text.Lines);
    // Stays the outcome when the page bytes could not be built.
    PrintResult result{PrintOutcome::Failed, "There is not enough memory for it."};
    if (bytes.Ok())
        result = Sys().PrintBytes(Ui().PrinterPort, bytes.View());
    // Restored before any problem box, so that box opens over the list and not over the printing
    // box.
    RestoreScreen();
    const std::string pages = PageCount(schedule.Text.Lines.size());
    switch (result.Outcome) {
        case PrintOutcome::Sent:
            return "Sent " + pages + " to the printer";
        case PrintOutcome::Background:
            return "Sending " + pages + " to the printer: the spooler goes on in the background";
        case PrintOutcome::Failed:
            break;
    }
    ShowProblem(ctx, "Cannot print", result.Reason);
    return {};
}

std::string SaveSchedule(UiContext& ctx, const ShownSchedule& schedule) {
    SaveScreen();
    // The dialog receives the pages as a callback that builds the file text from the header and
    // the lines as they stand.
    const SaveRequest request = {.Extension = ".ZT", .Bytes = [&] {
                                     return FileText(PagesHeader(schedule), schedule.Text.Lines);
                                 }};
    const std::string fileName = SaveFile(ctx, request);
    RestoreScreen();
    // An empty name means nothing was saved, so the list gets no notice.
    return fileName.empty() ? std::string() : SavedNotice(fileName);
}

}  // namespace zentavo
