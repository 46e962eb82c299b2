// A small program on the terminal backend for the end-to-end tests: it draws a test picture
// and lists every key and mouse change it reads, so a script in tmux can check what the
// backend decoded and how it left the terminal. Keys: q quits (exit code 0), b rings the
// bell, i toggles the insert cursor, A aborts (a crash), S keeps the processor busy for ten
// seconds without reading input or drawing (a loop that never waits), s for half a second
// (a slow frame).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "platform/terminal/terminal_platform.h"

namespace {

using zentavo::Cell;
using zentavo::KeyEvent;
using zentavo::MouseSample;
using zentavo::Platform;

void Put(Platform& sys, int row, int col, std::string_view text, uint8_t attr) {
    for (char ch : text) {
        if (zentavo::CellScreen::Contains(row, col)) {
            sys.Screen().At(row, col++) = Cell{static_cast<uint8_t>(ch), attr};
        }
    }
}

void Draw(Platform& sys, const std::deque<std::string>& log, int count) {
    sys.Screen().Fill(Cell{' ', 0x07});
    Put(sys, 1, 1, "Zentavo terminal test", 0x1F);
    // Frames, shades and PC symbols: code page 437 codes the backend must show.
    Put(sys, 2, 1, "\xC9\xCD\xCD\xBB \xB0\xB1\xB2\xDB \x01\x18\x19", 0x0E);
    Put(sys, 2, 20, "blink", 0x8C);
    Put(sys, 3, 1, "events " + std::to_string(count), 0x07);
    int row = 4;
    for (const std::string& line : log) {
        Put(sys, row++, 1, line, 0x07);
    }
    Put(sys, 24, 1, "ROW24 last row at 80 x 24", 0x07);
    Put(sys, 25, 1, "ROW25 status line", 0x70);
}

void Log(std::deque<std::string>& log, std::string line) {
    log.push_back(std::move(line));
    if (log.size() > 18) {
        log.pop_front();
    }
}

}  // namespace

int main() {
    std::string error;
    std::unique_ptr<Platform> sys = zentavo::OpenTerminal(error);
    if (!sys) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    std::deque<std::string> log;
    MouseSample last = sys->SampleMouse();
    int count = 0;
    bool insert = false;
    for (;;) {
        Draw(*sys, log, count);
        sys->SetCursorPosition(3, 12);
        sys->SetCursorShape(insert ? 4 : 6, 7);
        sys->WaitForInput();
        bool any = true;
        while (any) {
            any = false;
            KeyEvent key;
            while (sys->TakeKey(key)) {
                any = true;
                ++count;
                Log(log, "key " + std::to_string(key.Scan) + "/" + std::to_string(key.Char) + "/" +
                             std::to_string(key.Shift));
                if (key.Char == 'q') {
                    return 0;
                }
                if (key.Char == 'b') {
                    sys->PlayNotes(std::array{zentavo::Note{884, 1}, zentavo::Note{702, 1}});
                }
                if (key.Char == 'i') {
                    insert = !insert;
                }
                if (key.Char == 'A') {
                    std::abort();
                }
                if (key.Char == 'S' || key.Char == 's') {
                    const auto end = std::chrono::steady_clock::now() +
                                     std::chrono::milliseconds(key.Char == 'S' ? 10000 : 500);
                    while (std::chrono::steady_clock::now() < end) {
                    }
                }
            }
            MouseSample mouse = sys->SampleMouse();
            if (mouse != last) {
                any = true;
                ++count;
                last = mouse;
                Log(log, "mouse " + std::to_string(mouse.Row) + "," + std::to_string(mouse.Column) +
                             (mouse.Left ? " L" : "") + (mouse.Right ? " R" : ""));
            }
        }
    }
}
