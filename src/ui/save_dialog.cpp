/*
 * Runs a looping name prompt that saves a file: draw the box, read a base name, validate it,
 * confirm any replacement, then build the bytes and write them. A refused name or a declined
 * replacement goes round again with the typed name kept, and Enter is the only key that moves on.
 * When the bytes cannot be built or the write fails, a problem box is shown and the result is
 * empty.
 */
#include "ui/save_dialog.h"

#include "platform/files.h"
#include "platform/keys.h"
#include "ui/event_view.h"
#include "ui/file_name.h"
#include "ui/message_box.h"
#include "ui/name_entry.h"
#include "ui/palette.h"
#include "ui/screen_text.h"
#include "ui/sound.h"
#include "ui/window.h"

namespace zentavo {
namespace {

constexpr int BaseNameLength = 8;
constexpr int16_t NameRow = 15;
constexpr int16_t NameColumn = 13;

void DrawNameBox(UiContext& ctx, std::string_view extension) {
    const Window box = {.Top = 14,
                        .Left = 7,
                        .Bottom = 16,
                        .Right = 28,
                        .Frame = FrameDouble,
                        .FrameColor = EditColor,
                        .TextColor = EditColor,
                        .ShadowColor = ListShadowColor,
                        .ShadowSide = ShadowLowerLeft,
                        .Title = {14, 10, "[Save Copy As:]"}};
    OpenWindow(ctx, box);
    // The extension sits just past the eight-column name field, at column 21 for NameColumn 13.
    PrintText(ctx, NameRow, NameColumn + BaseNameLength, extension);
}

std::string CannotSave(std::string_view fileName) {
    return "Cannot save " + std::string(fileName);
}

}  // namespace

std::string SaveFile(UiContext& ctx, const SaveRequest& request) {
    const std::string extension(request.Extension);
    std::string typed(request.ProposedName);
    for (;;) {
        DrawNameBox(ctx, extension);
        std::string answer;
        NameEntry(ctx, typed, BaseNameLength, NameRow, NameColumn, answer);
        // Any key other than Enter, Esc for instance, ends the dialog without saving.
        if (!EventView(ctx).IsChar(CharEnter))
            return {};
        // Keeping the raw answer lets the next pass of the prompt offer it for correction.
        typed = answer;
        // A refused name beeps twice (once from the check), an empty one once; then the box
        // says why and the prompt comes back with the name.
        std::string baseName;
        if (ValidateFileName(answer, baseName) != 0 || baseName.empty()) {
            Beep();
            ShowProblem(ctx, CannotSave(answer + extension), FileNameProblem(answer, baseName));
            continue;
        }
        const std::string fileName = baseName + extension;
        // A No answer loops back to the prompt rather than ending the dialog.
        if (RegularFileExists(fileName) && !AskYesNo(ctx, fileName + " exists. Replace it? Y/N")) {
            continue;
        }
        // The bytes are built only once the name and any replacement are settled, so a cancelled
        // prompt never builds them.
        const ByteBuffer bytes = request.Bytes();
        std::string reason;
        if (!bytes.Ok()) {
            ShowProblem(ctx, CannotSave(fileName), "There is not enough memory for it.");
            return {};
        }
        if (!ReplaceFile(fileName, bytes.View(), reason)) {
            ShowProblem(ctx, CannotSave(fileName), reason);
            return {};
        }
        return fileName;
    }
}

std::string SavedNotice(std::string_view fileName) {
    return "Saved " + std::string(fileName);
}

}  // namespace zentavo
