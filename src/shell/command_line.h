#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "amortization/extra_payments.h"
#include "format/dates.h"

namespace zentavo {

inline constexpr std::string_view ZentavoVersion = "5.34";

inline constexpr std::string_view ScheduleUsage =
    "usage: zentavo schedule --amount A --rate R --months N [--payment P] "
    "[--extra-monthly X] [--extra-yearly Y --extra-month M] [--lump K:AMOUNT]... "
    "[--start YYYY-MM-DD]";

// What the command line asks for. Arguments starting with "--" are options of their own and
// never count as the single-character screen options (M, 2, 3, 4) of the command tail.
struct CommandLine {
    enum class Action { RunScreens, Help, Version, Schedule, Error };
    Action What = Action::RunScreens;
    std::string Tail;        // RunScreens: the other arguments joined by blanks
    ExtraPaymentLoan Loan;   // Schedule; FirstPayment empty when --start was not given
    std::string Error;       // Error: what is wrong, one line
    bool WithUsage = false;  // Error: the schedule's usage line follows the message
};

// `args` are the arguments after the program name.
CommandLine ParseCommandLine(const std::vector<std::string_view>& args);

std::string HelpText();

// Everything that happens before the screens open: help, version, a refused option or the
// schedule as CSV. True when the screens are to run (`tail` is then their command tail);
// otherwise `out` and `err` hold the text for standard output and standard error and
// `exitCode` the program's exit code. `today` dates a schedule given without --start: its
// first payment falls on the first day of the next month.
bool HandleCommandLine(const std::vector<std::string_view>& args, const DateParts& today,
                       std::string& out, std::string& err, int& exitCode, std::string& tail);

}  // namespace zentavo
