#include <cstdio>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/terminal/terminal_platform.h"
#include "shell/main_menu.h"

int main(int argc, char** argv) {
    // The command tail as one line, options anywhere in it.
    std::string tail;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) {
            tail += ' ';
        }
        tail += argv[i];
    }
    std::string error;
    std::unique_ptr<zentavo::Platform> terminal = zentavo::OpenTerminal(error);
    if (!terminal) {
        std::fprintf(stderr, "zentavo: %s\n", error.c_str());
        return 1;
    }
    zentavo::SetSys(terminal.get());
    const int code = zentavo::RunZentavo(tail);
    terminal.reset();
    return code;
}
