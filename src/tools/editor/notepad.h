#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ui/session.h"
#include "ui/ui_context.h"

namespace zentavo {

// The notepad holds NotepadLineCount (50) lines of text, counting wrapped lines.
inline constexpr std::string_view NotepadTitle = "Esc to EXIT";
inline constexpr std::string_view TitlesEditorTitle = "Esc to Exit";

// The notepad's text: one paragraph per entry, empty at start-up, kept in memory only for
// the whole run.
std::span<std::string> NotepadText();

// The exit keys both uses of the editor pass: entry 1 is Esc, the other two are unused.
std::span<const std::string> EditorExitKeys();

// The editor settings of the notepad window (rows 3-17, columns 35-77, wrap at 41) and of
// the report titles window (rows 14-20, columns 1-80, wrap at 79), monochrome override
// included.
void SetNotepadWindow(UiContext& ctx);
void SetTitlesWindow(UiContext& ctx);

// Puts back the window fields that the editor settings above change, from a copy of the
// record taken before them.
void RestoreEditorWindow(UiContext& ctx, const UiContext& kept);

// The notepad editor itself: its settings, then the editor on the notepad text. Saving and
// restoring the screen and the caller's fields is left to the caller (the F3 wrapper).
void EditNotepad(UiContext& ctx);

}  // namespace zentavo
