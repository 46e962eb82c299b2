/*
 * Keeps the shell's one record for the run and reads the printer port and monochrome options from
 * the command tail, by whether a given character appears anywhere in it, ignoring case.
 */
#include "shell/shell_state.h"

namespace zentavo {

ShellState& Shell() {
    static ShellState state;
    return state;
}

CommandOptions ParseCommandTail(std::string_view tail) {
    std::string upper;
    size_t start = tail.find_first_not_of(' ');
    if (start != std::string_view::npos) {
        for (char ch : tail.substr(start)) {
            // Only ASCII a-z are raised, so "m" sets Mono just as "M" does; every other byte is
            // copied unchanged.
            upper += (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
        }
    }
    // Plain substring tests in this order, so "4" beats "3" beats "2".
    CommandOptions options;
    for (char port : {'2', '3', '4'}) {
        if (upper.find(port) != std::string::npos) {
            options.PrinterPort = port - '0';
        }
    }
    options.Mono = upper.find('M') != std::string::npos;
    return options;
}

}  // namespace zentavo
