#include "platform/terminal/terminal_platform.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>
#include <vector>

#include "platform/terminal/glyphs.h"
#include "platform/terminal/terminal_signals.h"
#include "platform/terminal/view_layout.h"

namespace zentavo {

namespace {

// The terminal that exit() must give back if the program ends without closing it.
TerminalPlatform* openTerminal = nullptr;

void RestoreAtExit() {
    if (openTerminal != nullptr) {
        openTerminal->Close();
    }
}

// A terminfo string, or empty when the terminal lacks it.
std::string Capability(const char* name) {
    char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<char*>(static_cast<intptr_t>(-1))) {
        return {};
    }
    return value;
}

// The curses rendering of each of the 256 attributes, worked out once at start-up.
struct CursesStyle {
    attr_t Attributes = A_NORMAL;
    short Pair = 0;
};
std::array<CursesStyle, 256> styles;

void PrepareStyles(const ColorCaps& caps) {
    for (int attr = 0; attr < 256; ++attr) {
        CellStyle style = StyleForAttr(static_cast<uint8_t>(attr), caps);
        attr_t attributes = A_NORMAL;
        attributes |= style.Bold ? A_BOLD : A_NORMAL;
        attributes |= style.Blink ? A_BLINK : A_NORMAL;
        attributes |= style.Reverse ? A_REVERSE : A_NORMAL;
        attributes |= style.Underline ? A_UNDERLINE : A_NORMAL;
        styles[static_cast<size_t>(attr)] = CursesStyle{attributes, style.Pair};
    }
}

void SetCell(cchar_t& out, char32_t glyph, const CursesStyle& style) {
    wchar_t text[2] = {static_cast<wchar_t>(glyph), L'\0'};
    setcchar(&out, text, style.Attributes, style.Pair, nullptr);
}

// A cell's glyph: Unicode in a UTF-8 locale; else the terminal's line-drawing set where it
// has one (lineDrawing) and ASCII look-alikes for the rest.
void SetGlyph(cchar_t& out, uint8_t code, const CursesStyle& style, bool utf8, bool lineDrawing) {
    if (lineDrawing && !utf8) {
        if (char letter = LineDrawingLetter(code); letter != 0) {
            // ncurses maps the letter through acsc: the terminal's own glyph, shown in the
            // alternate character set, or an ASCII stand-in where acsc lacks that one.
            chtype drawn = NCURSES_ACS(letter);
            wchar_t text[2] = {static_cast<wchar_t>(drawn & A_CHARTEXT), L'\0'};
            setcchar(&out, text, style.Attributes | (drawn & A_ALTCHARSET), style.Pair, nullptr);
            return;
        }
    }
    SetCell(out, ShownGlyph(code, utf8), style);
}

// The terminal type named by TERM, or nullptr (with `error` set) when the program cannot run
// full-screen here.
const char* TerminalType(std::string& error) {
    if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
        error = "Zentavo runs in a terminal: its standard input and output must be a terminal.";
        return nullptr;
    }
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') {
        error = "TERM is not set, so Zentavo cannot tell what kind of terminal this is.";
        return nullptr;
    }
    return term;
}

// Raw keys without echo; the program places the cursor and never scrolls.
void SetCursesModes() {
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    leaveok(stdscr, FALSE);
    scrollok(stdscr, FALSE);
    // Input is ours to read: curses must not poll it mid-update and cut a frame short.
    typeahead(-1);
}

}  // namespace

TerminalPlatform::TerminalPlatform() : start_(std::chrono::steady_clock::now()) {
    rowStale_.fill(true);
}

TerminalPlatform::~TerminalPlatform() {
    Close();
}

bool TerminalPlatform::Open(std::string& error) {
    if (open_) {
        return true;
    }
    const char* term = TerminalType(error);
    if (term == nullptr) {
        return false;
    }
    std::setlocale(LC_ALL, "");
    utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    decoder_.SetUtf8(utf8_);
    if (tcgetattr(STDIN_FILENO, &savedModes_) != 0 || !InstallSignalHandlers()) {
        error = "Zentavo cannot set up the terminal: " + std::string(std::strerror(errno)) + ".";
        return false;
    }
    if (!StartCurses(term, error)) {
        RemoveSignalHandlers();
        return false;
    }
    SetCursesModes();
    SetUpColors();
    PrepareModeStrings();
    EnterFullScreen();
    return true;
}

bool TerminalPlatform::StartCurses(const char* term, std::string& error) {
    // Our handlers are in place first, so curses installs none of its own.
    screen_ = newterm(nullptr, stdout, stdin);
    if (screen_ == nullptr) {
        error = "Zentavo does not know the terminal type '" + std::string(term) +
                "' (there is no terminfo description of it).";
        return false;
    }
    set_term(screen_);
    if (Capability("cup").empty()) {
        endwin();
        delscreen(screen_);
        screen_ = nullptr;
        error = "The terminal type '" + std::string(term) +
                "' cannot place the cursor; Zentavo needs a full-screen terminal.";
        return false;
    }
    lineDrawing_ = !Capability("acsc").empty();
    return true;
}

void TerminalPlatform::EnterFullScreen() {
    open_ = true;
    openTerminal = this;
    static bool exitHookSet = false;
    if (!exitHookSet) {
        exitHookSet = std::atexit(RestoreAtExit) == 0;
    }
    Resize();
    wnoutrefresh(stdscr);
    doupdate();
    WriteRaw(enterModes_);
    std::string crashReset =
        leaveModes_ + Capability("sgr0") + Capability("cnorm") + Capability("rmcup");
    ArmCrashRestore(crashReset, STDOUT_FILENO, savedModes_);
}

void TerminalPlatform::SetUpColors() {
    caps_.Blink = !Capability("blink").empty();
    // NO_COLOR (any value but empty) asks for no colours, whatever the terminal can show.
    const char* noColor = std::getenv("NO_COLOR");
    if ((noColor != nullptr && *noColor != '\0') || !has_colors() || start_color() != OK) {
        caps_.Colors = 0;
        monochrome_ = true;
        PrepareStyles(caps_);
        return;
    }
    // Pair 0 cannot be redefined; as grey on black it is one of the 128 we need.
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    caps_.Colors = COLORS >= 16 && COLOR_PAIRS >= 256 ? 16 : 8;
    short count = static_cast<short>(caps_.Colors);
    for (short bg = 0; bg < count; ++bg) {
        for (short fg = 0; fg < count; ++fg) {
            short pair = PairFor(fg, bg, caps_.Colors);
            if (pair != 0 && pair < COLOR_PAIRS) {
                init_pair(pair, fg, bg);
            }
        }
    }
    PrepareStyles(caps_);
}

void TerminalPlatform::PrepareModeStrings() {
    // Mouse: clicks (1000) and drags (1002, which curses never asks for), in the SGR form
    // (1006) where terminfo says the terminal reports it, else in the X10 form. The user can
    // keep it off (GNU screen holds a lone Esc back while mouse reporting is on).
    std::string mouse = Capability("kmous");
    const char* wanted = std::getenv("ZENTAVO_MOUSE");
    if (wanted != nullptr && std::strcmp(wanted, "off") == 0) {
        mouse.clear();
    }
    if (!mouse.empty()) {
        bool sgr = mouse.rfind("\x1b[<", 0) == 0;
        enterModes_ += sgr ? "\x1b[?1000h\x1b[?1002h\x1b[?1006h" : "\x1b[?1000h\x1b[?1002h";
        leaveModes_ += sgr ? "\x1b[?1006l\x1b[?1002l\x1b[?1000l" : "\x1b[?1002l\x1b[?1000l";
        SetMouseButtonCount(3);
    }
    std::string pasteOn = Capability("BE");
    std::string pasteOff = Capability("BD");
    if (!pasteOn.empty() && !pasteOff.empty()) {
        enterModes_ += pasteOn;
        leaveModes_ += pasteOff;
    }
    enterModes_ += Capability("smkx");
    leaveModes_ += Capability("rmkx");
    cursorShapeFormat_ = Capability("Ss");
    if (!cursorShapeFormat_.empty()) {
        // The user's own cursor cannot be asked for; 0 means "the default" to terminals.
        leaveModes_ += "\x1b[0 q";
    }
}

void TerminalPlatform::WriteRaw(const std::string& bytes) const {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n < 0 && errno != EINTR) {
            return;
        }
    }
}

void TerminalPlatform::Close() {
    if (!open_) {
        return;
    }
    open_ = false;
    if (openTerminal == this) {
        openTerminal = nullptr;
    }
    // Blank first: where there is no alternate screen to leave (or it is turned off, as in
    // GNU screen by default) the last frame would stay behind.
    werase(stdscr);
    curs_set(1);
    wmove(stdscr, 0, 0);
    wnoutrefresh(stdscr);
    doupdate();
    WriteRaw(leaveModes_);
    endwin();
    delscreen(screen_);
    screen_ = nullptr;
    tcsetattr(STDIN_FILENO, TCSADRAIN, &savedModes_);
    RemoveSignalHandlers();
    printer_.Reap();
}

long long TerminalPlatform::NowMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start_)
        .count();
}

void TerminalPlatform::Resize() {
    int oldRows = LINES;
    int oldColumns = COLS;
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        resizeterm(size.ws_row, size.ws_col);
    }
    if (LINES != oldRows || COLS != oldColumns) {
        noticeDismissed_ = false;
    }
    // Everything is drawn again: the blank area outside 80 x 25 included.
    werase(stdscr);
    clearok(stdscr, TRUE);
    rowStale_.fill(true);
    shownNotice_.clear();
    shownNoticeRow_ = -1;
    shownCursorMode_ = -1;
}

void TerminalPlatform::Suspend() {
    WriteRaw(leaveModes_);
    endwin();
    SuspendProcess();
    // Continued: curses takes the terminal back at the next update.
    Resize();
    wnoutrefresh(stdscr);
    doupdate();
    WriteRaw(enterModes_);
}

void TerminalPlatform::TerminalGone() {
    Close();
    DieBySignal(SIGHUP);
}

bool TerminalPlatform::HandleSignals() {
    if (int signal = PendingTermination(); signal != 0) {
        Close();
        DieBySignal(signal);
    }
    bool redraw = false;
    if (TakeSuspend()) {
        Suspend();
        redraw = true;
    }
    if (TakeResize()) {
        Resize();
        redraw = true;
    }
    if (TakeChildExit())
        printer_.Reap();
    return redraw;
}

bool TerminalPlatform::PollTerminal(int waitMs, std::vector<InputItem>& items) {
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {SignalWakeFd(), POLLIN, 0}};
    if (poll(fds, 2, waitMs) < 0) {
        if (errno == EINTR) {
            return false;
        }
        TerminalGone();
    }
    if (fds[1].revents != 0) {
        DrainSignalWake();
    }
    if ((fds[0].revents & POLLIN) != 0) {
        char buffer[4096];
        ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n > 0) {
            decoder_.Feed(std::string_view(buffer, static_cast<size_t>(n)), NowMs(), items);
            return true;
        }
        if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
            TerminalGone();  // end of input or a hung-up terminal: never spin on it
        }
    } else if ((fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
        TerminalGone();
    }
    return false;
}

void TerminalPlatform::ReadInput(int timeoutMs) {
    if (!open_) {
        return;
    }
    long long start = NowMs();
    std::vector<InputItem> items;
    for (;;) {
        if (HandleSignals()) {
            break;  // resized or resumed: back to the caller, whose next wait redraws
        }
        // What the terminal already sent is read before any waiting is settled: a sequence
        // split across two reads stays one key however long this program was busy.
        if (PollTerminal(0, items)) {
            if (!items.empty()) {
                break;
            }
            continue;
        }
        long long now = NowMs();
        decoder_.Expire(now, items);
        long long left = timeoutMs < 0 ? -1 : std::max(0LL, start + timeoutMs - now);
        if (!items.empty() || left == 0) {
            break;
        }
        int wait = static_cast<int>(left);
        int settle = decoder_.WaitMs(now);
        if (settle >= 0 && (wait < 0 || settle < wait)) {
            wait = settle;
        }
        PollTerminal(wait, items);
        if (!items.empty()) {
            break;
        }
    }
    if (!items.empty()) {
        noticeDismissed_ = true;
    }
    for (const InputItem& item : items) {
        input_.Push(item);
    }
}

void TerminalPlatform::DrawRow(int row, int columns, bool whole) {
    const Cell* cells = &Screen().At(row, 1);
    Cell* shown = &shown_[static_cast<size_t>((row - 1) * ScreenColumns)];
    std::array<cchar_t, ScreenColumns> run{};
    int col = 0;
    while (col < columns) {
        if (!whole && cells[col] == shown[col]) {
            ++col;
            continue;
        }
        int first = col;
        for (; col < columns && (whole || cells[col] != shown[col]); ++col) {
            const Cell& cell = cells[col];
            SetGlyph(run[static_cast<size_t>(col - first)], cell.Char, styles[cell.Attr], utf8_,
                     lineDrawing_);
            shown[col] = cell;
        }
        // Writes the run without moving the cursor or wrapping, the bottom-right cell too.
        mvadd_wchnstr(row - 1, first, run.data(), col - first);
    }
}

void TerminalPlatform::DrawNotice(int termRow, const std::string& text) {
    std::vector<cchar_t> line(static_cast<size_t>(std::max(COLS, 1)));
    CursesStyle reverse{A_REVERSE, 0};
    for (size_t i = 0; i < line.size(); ++i) {
        SetCell(line[i], i < text.size() ? static_cast<char32_t>(text[i]) : U' ', reverse);
    }
    mvadd_wchnstr(termRow, 0, line.data(), COLS);
}

void TerminalPlatform::UpdateCursor(int rows, int columns, int noticeRow) {
    int row = CursorRow();
    int col = CursorColumn();
    bool visible = !CursorHidden() && row >= 1 && row <= rows && col >= 1 && col <= columns &&
                   row - 1 != noticeRow;
    // A tall cursor (insert's lower half) shows as a block, a short one as an underline.
    int mode = !visible ? 0 : CursorBottom() - CursorTop() >= 2 ? 2 : 1;
    if (visible) {
        wmove(stdscr, row - 1, col - 1);
    }
    if (mode == shownCursorMode_) {
        return;
    }
    shownCursorMode_ = mode;
    if (mode == 0) {
        curs_set(0);
    } else if (cursorShapeFormat_.empty()) {
        curs_set(mode == 2 ? 2 : 1);
    } else {
        curs_set(1);
    }
}

void TerminalPlatform::Present() {
    if (!open_) {
        return;
    }
    // Every loop shows its screen: a termination request is honoured here too, not only
    // where input is read.
    if (int signal = PendingTermination(); signal != 0) {
        Close();
        DieBySignal(signal);
    }
    ViewLayout layout = LayoutFor(LINES, COLS, noticeDismissed_);
    if (layout.NoticeRow != shownNoticeRow_ || layout.Notice != shownNotice_) {
        if (shownNoticeRow_ >= 0 && shownNoticeRow_ < ScreenRows) {
            rowStale_[static_cast<size_t>(shownNoticeRow_)] = true;
        }
        if (layout.NoticeRow >= 0) {
            DrawNotice(layout.NoticeRow, layout.Notice);
        }
        shownNoticeRow_ = layout.NoticeRow;
        shownNotice_ = layout.Notice;
    }
    for (int row = 1; row <= layout.Rows; ++row) {
        if (row - 1 != layout.NoticeRow) {
            DrawRow(row, layout.Columns, rowStale_[static_cast<size_t>(row - 1)]);
            rowStale_[static_cast<size_t>(row - 1)] = false;
        }
    }
    int shapeBefore = shownCursorMode_;
    UpdateCursor(layout.Rows, layout.Columns, layout.NoticeRow);
    wnoutrefresh(stdscr);
    doupdate();
    if (shownCursorMode_ != shapeBefore && shownCursorMode_ != 0 && !cursorShapeFormat_.empty()) {
        // Blinking block for insert, blinking underline for overwrite, as on the PC.
        const char* shape = tiparm(cursorShapeFormat_.c_str(), shownCursorMode_ == 2 ? 1 : 3);
        if (shape != nullptr) {
            WriteRaw(shape);
        }
    }
}

void TerminalPlatform::PlayNotes(std::span<const Note> notes) {
    bool audible = std::any_of(notes.begin(), notes.end(),
                               [](const Note& note) { return note.Hz != 32000 && note.Ticks > 0; });
    if (!open_ || !audible)
        return;
    const long long now = NowMs();
    const long long at = bell_.RingAt(now, InputReads());
    if (at < 0)
        return;
    if (at > now)
        std::this_thread::sleep_for(std::chrono::milliseconds(at - now));
    beep();
}

CalendarDate TerminalPlatform::Today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return CalendarDate{local.tm_mon + 1, local.tm_mday, local.tm_year + 1900};
}

double TerminalPlatform::Seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

PrintResult TerminalPlatform::PrintBytes(int port, std::string_view bytes) {
    return printer_.Print(port, bytes);
}

std::unique_ptr<Platform> OpenTerminal(std::string& error) {
    auto terminal = std::make_unique<TerminalPlatform>();
    if (!terminal->Open(error)) {
        return nullptr;
    }
    return terminal;
}

}  // namespace zentavo
