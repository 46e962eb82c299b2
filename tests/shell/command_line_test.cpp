/*
 * Tests HandleCommandLine, which from the arguments and a given date decides whether the screens
 * run, and otherwise writes standard output and error text and sets the exit code. Screen
 * arguments are passed back as the tail text. The schedule subcommand prints a CSV payment table,
 * and any refusal gives exit code 2, a reason line and the schedule usage text on standard error,
 * with nothing on standard output.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace zentavo {
namespace {

// exitCode starts at -1, so a path that never sets it shows up as a mismatch.
struct Outcome {
    bool runScreens = false;
    std::string out, err, tail;
    int exitCode = -1;
};

Outcome Handle(const std::vector<std::string_view>& args) {
    Outcome o;
    // The date is fixed so the default schedule start never depends on the clock; the later
    // comment reads it as 12/13/2026.
    o.runScreens =
        HandleCommandLine(args, DateParts{12, 13, 2026}, o.out, o.err, o.exitCode, o.tail);
    return o;
}

// Screen options run the screens with the arguments joined by spaces as the tail; --version and
// --help stop at once with 0; an unknown long option exits with 2 even when its letters look like
// screen options.
TEST(CommandLine, ScreenOptionsHelpVersionAndUnknownOptions) {
    struct Case {
        std::vector<std::string_view> args;
        bool runScreens;
        int exitCode;
        std::string tail;     // when the screens run
        std::string outHead;  // the start of standard output
        std::string err;
    };
    const Case cases[] = {
        {{}, true, 0, "", "", ""},
        {{"m3", "x"}, true, 0, "m3 x", "", ""},
        {{"--version"}, false, 0, "", "zentavo 5.34\n", ""},
        {{"m", "--help"}, false, 0, "", "usage: zentavo [M] [2|3|4]\n", ""},
        // "--mono" holds an M and "--x4" a 4: neither may slip through as a screen option.
        {{"--mono"},
         false,
         2,
         "",
         "",
         "zentavo: unknown option --mono (zentavo --help lists them)\n"},
        {{"3", "--x4"},
         false,
         2,
         "",
         "",
         "zentavo: unknown option --x4 (zentavo --help lists them)\n"},
    };
    for (const Case& c : cases) {
        const Outcome o = Handle(c.args);
        SCOPED_TRACE(c.tail + "|" + c.err);
        EXPECT_EQ(o.runScreens, c.runScreens);
        EXPECT_EQ(o.exitCode, c.exitCode);
        if (c.runScreens) {
            EXPECT_EQ(o.tail, c.tail);
        }
        // Only the start of standard output is compared, since the help text runs on past its
        // usage line.
        EXPECT_EQ(o.out.substr(0, c.outHead.size()), c.outHead);
        EXPECT_EQ(o.err, c.err);
    }
}

TEST(CommandLine, HelpNamesEveryOptionAndTheSubcommand) {
    const std::string help = HelpText();
    for (std::string_view word :
         {"--help", "--version", "schedule", "--amount", "--rate", "--months", "--payment",
          "--extra-monthly", "--extra-yearly", "--extra-month", "--lump", "--start", "TERM",
          "ZENTAVO_PRINTER"}) {
        EXPECT_NE(help.find(word), std::string::npos) << word;
    }
    // Every help line, measured between newlines, must fit in 80 columns.
    size_t start = 0;
    while (start < help.size()) {
        const size_t end = help.find('\n', start);
        EXPECT_LE(end - start, 80u) << help.substr(start, end - start);
        start = end + 1;
    }
}

// First line: 10000 x 12 / 1200 = 100.00 of interest, so 888.49 - 100.00 = 788.49 of principal
// leaves 9211.51; the Jan 31 start gives Feb 28 for payment 2, as February has no 31st.
TEST(CommandLine, ScheduleWritesCsv) {
    // 10000 at 12 % over 12 months: the payment 888.49 and the first and last lines by hand
    // (100.00 interest on 10000; the 12th payment clears 879.67 + 8.80 of interest, as a
    // decimal run of the same rules gives).
    const Outcome o = Handle(
        {"schedule", "--amount", "10000", "--rate=12", "--months", "12", "--start", "2027-01-31"});
    ASSERT_FALSE(o.runScreens);
    EXPECT_EQ(o.exitCode, 0);
    EXPECT_EQ(o.err, "");
    // Cuts the output just after its second newline: the header and the first payment.
    EXPECT_EQ(o.out.substr(0, o.out.find('\n', o.out.find('\n') + 1) + 1),
              "No.,Date,Payment,Extra,Interest,Principal,Balance,Cumulative Interest\n"
              "1,2027-01-31,888.49,0.00,100.00,788.49,9211.51,100.00\n");
    EXPECT_NE(o.out.find("\n2,2027-02-28,888.49,"), std::string::npos);
    // The last payment is 888.47, not 888.49: it is exactly the 879.67 still owed plus 8.80 of
    // interest.
    EXPECT_NE(o.out.find("\n12,2027-12-31,888.47,0.00,8.80,879.67,0.00,661.86\n"),
              std::string::npos);
    EXPECT_EQ(o.out.back(), '\n');
}

TEST(CommandLine, ScheduleExtrasAndDefaultStart) {
    // Without --start the first payment is due on the first of the month after "today"
    // (12/13/2026). 1200 at 0 % over 12 months is 100.00 a month; 50 extra a month, 300 in
    // March and 200 with payment 2 leave 1200 - 150 - 350 - 450 = 250 after three payments.
    const Outcome o =
        Handle({"schedule", "--amount", "1200", "--rate", "0", "--months", "12", "--extra-monthly",
                "50", "--extra-yearly", "300", "--extra-month", "3", "--lump", "2:200"});
    ASSERT_EQ(o.exitCode, 0) << o.err;
    EXPECT_NE(o.out.find("\n1,2027-01-01,100.00,50.00,0.00,150.00,1050.00,0.00\n"),
              std::string::npos);
    EXPECT_NE(o.out.find("\n2,2027-02-01,100.00,250.00,0.00,350.00,700.00,0.00\n"),
              std::string::npos);
    EXPECT_NE(o.out.find("\n3,2027-03-01,100.00,350.00,0.00,450.00,250.00,0.00\n"),
              std::string::npos);
    // The 4th pays 150 and leaves 100; the 5th would pay 150 and so pays only the 100 due.
    EXPECT_NE(o.out.find("\n5,2027-05-01,100.00,0.00,0.00,100.00,0.00,0.00\n"), std::string::npos);
    // The balance reaches 0.00 at payment 5, so no sixth line is written, well before the 12
    // months.
    EXPECT_EQ(o.out.find("\n6,"), std::string::npos);
}

// Every refusal exits with 2 and leaves standard output empty; standard error holds the reason
// line, then ScheduleUsage and a newline.
TEST(CommandLine, ScheduleRefusesWithReasonAndUsage) {
    struct Case {
        std::vector<std::string_view> args;
        std::string firstLine;
    };
    const Case cases[] = {
        {{"schedule", "--amount", "1000", "--rate", "6"}, "zentavo: missing --months"},
        {{"schedule", "--amount", "1,000", "--rate", "6", "--months", "12"},
         "zentavo: --amount: not a valid value: '1,000'"},
        {{"schedule", "--amount", "1000", "--rate", "6", "--months", "12.5"},
         "zentavo: --months: not a valid value: '12.5'"},
        {{"schedule", "--amount", "1000", "--rate", "6", "--months"},
         "zentavo: --months needs a value"},
        {{"schedule", "--amount", "1000", "--rate", "6", "--months", "12", "--start", "2027-02-30"},
         "zentavo: --start: not a valid value: '2027-02-30' (a date is YYYY-MM-DD)"},
        {{"schedule", "--amount", "1000", "--rate", "6", "--months", "12", "--lump", "3"},
         "zentavo: --lump: not a valid value: '3' (a lump is PAYMENT-NUMBER:AMOUNT)"},
        {{"schedule", "--amount", "1000", "--rate", "6", "--months", "12", "--extra-yearly", "9"},
         "zentavo: --extra-yearly needs --extra-month (1-12)"},
        {{"schedule", "--amount", "1000", "--rate", "6", "--months", "12", "--colour", "red"},
         "zentavo: unknown option --colour"},
        {{"schedule", "extra"}, "zentavo: unexpected argument 'extra'"},
        // 100000 x 12 / 1200 = 1000.00 of interest a month.
        {{"schedule", "--amount", "100000", "--rate", "12", "--months", "360", "--payment", "999"},
         "zentavo: The payment $999.00 does not cover the interest of $1,000.00 a month."},
        {{"schedule", "--amount", "1000", "--rate", "6", "--months", "40000"},
         "zentavo: At most 32,767 payments."},
    };
    for (const Case& c : cases) {
        const Outcome o = Handle(c.args);
        SCOPED_TRACE(c.firstLine);
        EXPECT_FALSE(o.runScreens);
        EXPECT_EQ(o.exitCode, 2);
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err, c.firstLine + "\n" + std::string(ScheduleUsage) + "\n");
    }
}

}  // namespace
}  // namespace zentavo
