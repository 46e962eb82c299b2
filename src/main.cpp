/*
 * Program entry: the command line is handled first against today's local date, and only when that
 * handling asks for the interactive program is the terminal opened. The terminal then becomes the
 * global platform, a session and popup tools are installed, and the program runs with the leftover
 * arguments.
 */
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "platform/terminal/terminal_platform.h"
#include "shell/command_line.h"
#include "shell/main_menu.h"
#include "ui/session.h"

namespace {

zentavo::DateParts LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts months from 0 and years from 1900, so both are shifted to calendar values; the
    // fields go in month, day, year order.
    return zentavo::DateParts{local.tm_mon + 1, local.tm_mday, local.tm_year + 1900};
}

}  // namespace

int main(int argc, char** argv) {
    // Help, version, a wrong option and the schedule subcommand never touch the terminal.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    std::string out, err, tail;
    int exitCode = 0;
    if (!zentavo::HandleCommandLine(args, LocalToday(), out, err, exitCode, tail)) {
        std::fwrite(out.data(), 1, out.size(), stdout);
        std::fwrite(err.data(), 1, err.size(), stderr);
        // A failed flush of stdout turns any exit code into 1.
        return std::fflush(stdout) == 0 ? exitCode : 1;
    }
    std::string error;
    std::unique_ptr<zentavo::Platform> terminal = zentavo::OpenTerminal(error);
    if (!terminal) {
        std::fprintf(stderr, "zentavo: %s\n", error.c_str());
        return 1;
    }
    zentavo::SetSys(terminal.get());
    zentavo::Session session;
    zentavo::InstallSession(session);
    zentavo::InstallPopupTools();
    const int code = zentavo::RunZentavo(tail);
    terminal.reset();
    return code;
}
