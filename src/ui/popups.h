#pragma once

#include "ui/session.h"
#include "ui/ui_context.h"

namespace zentavo {

// The pop-up tools of the session (see PopupTools); the shell installs them at start-up so
// that every screen can open them through the calls below.
PopupTools& Popups();

// F1: the desk calculator over the screen. KeyCode is 0 afterwards.
void OpenCalculator(UiContext& ctx);
// F2 (dateFlag 0: today's date with the key help) or a date screen's calendar on the
// Month, Day, Year of ctx (dateFlag nonzero). KeyCode is 0 afterwards.
void OpenCalendar(UiContext& ctx, int dateFlag);
// F3: the notepad over the screen.
void OpenNotepad(UiContext& ctx);
// Opens the tool that the last event names: F1, F2 or F3, or a click on its status-line
// label once MapStatusClick has turned it into that key (EventView::IsHotKey). True when a
// tool was opened.
bool OpenHotKeyTool(UiContext& ctx);

}  // namespace zentavo
