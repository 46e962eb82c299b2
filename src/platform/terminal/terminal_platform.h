#pragma once

#include <termios.h>

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/key_decoder.h"
#include "platform/platform.h"
#include "platform/terminal/bell_limiter.h"
#include "platform/terminal/cell_style.h"
#include "platform/terminal/print_spooler.h"

struct screen;  // ncurses' SCREEN, kept out of this header

namespace zentavo {

// The real terminal: output through ncursesw, input read from the tty by us and decoded by
// KeyDecoder, so every escape sequence is under our control. Opening it takes over the
// terminal (alternate screen, raw mode, mouse and paste reporting, keypad mode); Close() or
// the destructor gives everything back, as do the signal paths and exit().
class TerminalPlatform final : public Platform {
   public:
    TerminalPlatform();
    ~TerminalPlatform() override;
    TerminalPlatform(const TerminalPlatform&) = delete;
    TerminalPlatform& operator=(const TerminalPlatform&) = delete;

    // False with a message when standard input/output is no terminal or TERM is unusable.
    bool Open(std::string& error);
    void Close();

    void Present() override;
    void PlayNotes(std::span<const Note> notes) override;
    CalendarDate Today() override;
    double Seconds() override;
    PrintResult PrintBytes(int port, std::string_view bytes) override;

   protected:
    void ReadInput(int timeoutMs) override;

   private:
    // Starts curses on the terminal; false (with `error` set) when terminfo cannot drive it.
    bool StartCurses(const char* term, std::string& error);
    // Marks the terminal open, draws the first picture and arms the restore on exit or crash.
    void EnterFullScreen();
    void SetUpColors();
    void PrepareModeStrings();
    void WriteRaw(const std::string& bytes) const;
    // Acts on the signal flags; true when the whole picture must be drawn again.
    bool HandleSignals();
    // Waits up to waitMs (-1 = no limit) for the terminal or a signal; true when bytes were
    // read (and fed to the decoder). Ends the program when the terminal is gone.
    bool PollTerminal(int waitMs, std::vector<InputItem>& items);
    void Suspend();
    void Resize();
    [[noreturn]] void TerminalGone();
    void DrawRow(int row, int columns, bool whole);
    void DrawNotice(int termRow, const std::string& text);
    void UpdateCursor(int rows, int columns, int noticeRow);
    long long NowMs() const;

    ::screen* screen_ = nullptr;
    bool open_ = false;
    bool utf8_ = true;
    bool lineDrawing_ = false;  // terminfo names a line-drawing set (acsc)
    ColorCaps caps_{};
    termios savedModes_{};
    std::string enterModes_;         // mouse, paste, keypad: written after start-up and resume
    std::string leaveModes_;         // their undoing, plus the cursor shape back to the default
    std::string cursorShapeFormat_;  // DECSCUSR from terminfo, empty when there is none
    KeyDecoder decoder_;
    BellLimiter bell_;
    PrintSpooler printer_;
    CellScreen::Cells shown_{};
    std::array<bool, ScreenRows> rowStale_{};
    std::string shownNotice_;
    int shownNoticeRow_ = -1;
    bool noticeDismissed_ = false;
    int shownCursorMode_ = -1;  // 0 hidden, 1 overwrite, 2 insert
    std::chrono::steady_clock::time_point start_;
};

// Takes over the terminal for the program; nullptr with a message when that cannot be done.
std::unique_ptr<Platform> OpenTerminal(std::string& error);

}  // namespace zentavo
