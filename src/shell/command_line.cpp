/*
 * Turns the argument list into a CommandLine. A first word of "schedule" goes to an option parser
 * that fills an ExtraPaymentLoan. Any other list is scanned for --help or --version, and otherwise
 * its words are joined into one tail for the full-screen program. HandleCommandLine acts on the
 * parse: it fills the output text, the error text and the exit code, and it computes and writes
 * the schedule CSV itself. It returns true only when the full-screen program should run with the
 * tail.
 */
#include "shell/command_line.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "amortization/extra_loan_input.h"
#include "amortization/extra_schedule_lines.h"
#include "format/numeric_value.h"

namespace zentavo {
namespace {

using Action = CommandLine::Action;

// The exit status for a wrong option or argument, as the help text promises.
constexpr int ExitUsage = 2;

CommandLine Failure(std::string message, bool withUsage) {
    CommandLine line;
    line.What = Action::Error;
    line.Error = std::move(message);
    line.WithUsage = withUsage;
    return line;
}

// The whole text must be the number. from_chars accepts no leading spaces or '+', so " 5" and "+5"
// fail, and an empty text fails too. "inf" and "nan" parse but are refused by the isfinite check.
std::optional<double> ReadNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "12:500" gives payment 12 with amount 500. The text is split at the first colon, so in "12:5:0"
// the amount is "5:0", which fails.
std::optional<OneOffPayment> ReadLump(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> number = ReadInteger(text.substr(0, colon));
    const std::optional<double> amount = ReadNumber(text.substr(colon + 1));
    if (!number || !amount)
        return std::nullopt;
    return OneOffPayment{*number, *amount};
}

// One option of the schedule with its value; the empty text when it was taken.
std::string TakeScheduleOption(std::string_view name, std::string_view value, CommandLine& line,
                               bool& yearlyMonthGiven) {
    ExtraPaymentLoan& loan = line.Loan;
    // One message is built up front for every branch; --rate abc gives "--rate: not a valid value:
    // 'abc'".
    const std::string bad =
        "--" + std::string(name) + ": not a valid value: '" + std::string(value) + "'";
    if (name == "months" || name == "extra-month") {
        const std::optional<int> whole = ReadInteger(value);
        if (!whole)
            return bad;
        (name == "months" ? loan.Months : loan.ExtraMonth) = *whole;
        // It is recorded so that ParseSchedule can require --extra-month whenever --extra-yearly
        // is given. The 1-12 range is not checked here.
        yearlyMonthGiven = yearlyMonthGiven || name == "extra-month";
        return {};
    }
    if (name == "start") {
        const std::optional<DateParts> date = ReadIsoDate(value);
        if (!date)
            return bad + " (a date is YYYY-MM-DD)";
        // A repeated option overwrites the earlier value; only --lump, below, adds one more entry
        // each time. No limit on the count of lumps is kept here.
        loan.FirstPayment = date;
        return {};
    }
    if (name == "lump") {
        const std::optional<OneOffPayment> lump = ReadLump(value);
        if (!lump)
            return bad + " (a lump is PAYMENT-NUMBER:AMOUNT)";
        loan.OneOffs.push_back(*lump);
        return {};
    }
    double* target = name == "amount"          ? &loan.Amount
                     : name == "rate"          ? &loan.YearlyRate
                     : name == "payment"       ? &loan.Payment
                     : name == "extra-monthly" ? &loan.ExtraMonthly
                     : name == "extra-yearly"  ? &loan.ExtraYearly
                                               : nullptr;
    // The name is checked only after its value was taken, so "--foo 5" takes "5" and then fails as
    // an unknown option.
    if (target == nullptr)
        return "unknown option --" + std::string(name);
    const std::optional<double> number = ReadNumber(value);
    if (!number)
        return bad;
    *target = *number;
    return {};
}

CommandLine ParseSchedule(const std::vector<std::string_view>& args) {
    CommandLine line;
    line.What = Action::Schedule;
    bool amountGiven = false, rateGiven = false, monthsGiven = false, yearlyMonthGiven = false;
    // It starts at 1, skipping the "schedule" word itself.
    for (size_t i = 1; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg.substr(0, 2) != "--")
            return Failure("unexpected argument '" + std::string(arg) + "'", true);
        arg.remove_prefix(2);
        std::string_view value;
        // The name is split from its value at the first '='. Without one, the next argument is the
        // value even when it starts with "--": "--amount --rate" takes "--rate" as the amount and
        // fails as not a number.
        if (const size_t equals = arg.find('='); equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
            arg = arg.substr(0, equals);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            return Failure("--" + std::string(arg) + " needs a value", true);
        }
        std::string problem = TakeScheduleOption(arg, value, line, yearlyMonthGiven);
        if (!problem.empty())
            return Failure(std::move(problem), true);
        // These are set only after the option was taken without a problem.
        amountGiven = amountGiven || arg == "amount";
        rateGiven = rateGiven || arg == "rate";
        monthsGiven = monthsGiven || arg == "months";
    }
    // Only the first missing option is named, in the order amount, rate, months.
    if (!amountGiven || !rateGiven || !monthsGiven) {
        return Failure(std::string("missing ") + (!amountGiven ? "--amount"
                                                  : !rateGiven ? "--rate"
                                                               : "--months"),
                       true);
    }
    // An extra-yearly of 0 or less needs no month.
    if (line.Loan.ExtraYearly > 0 && !yearlyMonthGiven)
        return Failure("--extra-yearly needs --extra-month (1-12)", true);
    // Only the amount and the months are range-checked here. Any other problem comes back as the
    // result's Problem in HandleCommandLine.
    if (line.Loan.Amount <= 0 || line.Loan.Months <= 0)
        return Failure("--amount and --months must be above 0", true);
    return line;
}

// The words are joined with single spaces; an empty list gives the empty string.
std::string Joined(const std::vector<std::string_view>& args) {
    std::string tail;
    for (std::string_view arg : args) {
        if (!tail.empty())
            tail += ' ';
        tail += arg;
    }
    return tail;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string_view>& args) {
    // "schedule" counts only as the first argument; anywhere else it is an ordinary screen word.
    if (!args.empty() && args[0] == "schedule")
        return ParseSchedule(args);
    std::vector<std::string_view> screenArgs;
    for (std::string_view arg : args) {
        // The scan runs left to right, so an unknown option before --help ends it with an error.
        if (arg == "--help") {
            CommandLine line;
            line.What = Action::Help;
            return line;
        }
        if (arg == "--version") {
            CommandLine line;
            line.What = Action::Version;
            return line;
        }
        // Errors from these top-level words carry no schedule usage. Single-dash words such as "M"
        // or "2" go into the tail.
        if (arg.substr(0, 2) == "--")
            return Failure("unknown option " + std::string(arg) + " (zentavo --help lists them)",
                           false);
        screenArgs.push_back(arg);
    }
    CommandLine line;
    line.Tail = Joined(screenArgs);
    return line;
}

std::string HelpText() {
    return "usage: zentavo [M] [2|3|4]\n"
           "       zentavo schedule --amount A --rate R --months N [options]\n"
           "       zentavo --help | --version\n"
           "\n"
           "Without a subcommand zentavo opens its full-screen calculator (a terminal of\n"
           "at least 80 x 25). Screen options are single characters anywhere on the line:\n"
           "  M          monochrome colours\n"
           "  2, 3, 4    print on printer port 2, 3 or 4 instead of 1\n"
           "\n"
           "zentavo schedule writes the schedule of a monthly loan with extra payments as\n"
           "CSV to standard output (payment number, date, payment, extra, interest,\n"
           "principal, balance, cumulative interest):\n"
           "  --amount A          the loan amount\n"
           "  --rate R            the interest rate per year in percent (0 allowed)\n"
           "  --months N          the number of monthly payments (1-32767)\n"
           "  --payment P         the payment per month (default: the level payment)\n"
           "  --extra-monthly X   an extra paid with every payment\n"
           "  --extra-yearly Y    an extra paid once a year, in the month given by\n"
           "  --extra-month M     (1-12)\n"
           "  --lump K:AMOUNT     a one-off extra with payment K (up to 20 of them)\n"
           "  --start YYYY-MM-DD  the first payment's date (default: the first day of\n"
           "                      next month)\n"
           "Options may also be written --name=value.\n"
           "\n"
           "  --help     this text\n"
           "  --version  the version\n"
           "\n"
           "Environment:\n"
           "  TERM       the terminal type for the full-screen calculator\n"
           "  ZENTAVO_PRINTER, ZENTAVO_PRINTER2..4\n"
           "             where printer port 1 (2-4) prints: a print queue for lp -d, or\n"
           "             a device path such as /dev/usb/lp0 that gets the raw bytes\n"
           "\n"
           "Exit status: 0 on success, 2 for a wrong option or argument.\n";
}

bool HandleCommandLine(const std::vector<std::string_view>& args, const DateParts& today,
                       std::string& out, std::string& err, int& exitCode, std::string& tail) {
    CommandLine line = ParseCommandLine(args);
    // It is set to 0 first, so every path except the two error paths reports success.
    exitCode = 0;
    switch (line.What) {
        case Action::RunScreens:
            tail = std::move(line.Tail);
            return true;
        case Action::Help:
            out = HelpText();
            return false;
        case Action::Version:
            out = "zentavo " + std::string(ZentavoVersion) + "\n";
            return false;
        case Action::Error:
            err = "zentavo: " + line.Error + "\n";
            // WithUsage is true for schedule option errors and false for an unknown top-level
            // option.
            if (line.WithUsage)
                err += std::string(ScheduleUsage) + "\n";
            exitCode = ExitUsage;
            return false;
        case Action::Schedule:
            break;
    }
    if (!line.Loan.FirstPayment)
        line.Loan.FirstPayment = PaymentDate(DateParts{today.Month, 1, today.Year}, 1);
    const ExtraScheduleResult result = ComputeExtraSchedule(line.Loan);
    // A loan the computation refuses exits like a wrong option, with its reason and the usage.
    if (result.Problem != LoanProblem::None) {
        err = "zentavo: " + result.Reason + "\n" + std::string(ScheduleUsage) + "\n";
        exitCode = ExitUsage;
        return false;
    }
    // The schedule goes out as CSV with ISO dates, and the false return keeps the full screen
    // closed.
    out = ExtraScheduleCsv(result.Schedule, CsvDates::Iso);
    return false;
}

}  // namespace zentavo
