#include "amortization/schedule_output.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cctype>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "amortization/amortization_fixture.h"
#include "amortization/amortization_solver.h"
#include "amortization/schedule.h"
#include "amortization/schedule_lines.h"
#include "amortization/schedule_pages.h"
#include "platform/byte_buffer.h"

namespace zentavo {
namespace {

class ScheduleOutputTest : public testing::AmortizationTest {
   protected:
    // The files in the test directory.
    std::set<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
    // Opens the schedule of 10000 at 12 % over `payments` months and then presses keys.
    void OpenSchedule(int payments) {
        TypeInputs("10000", "12", std::to_string(payments), "M", "");
    }
    // Deletes the offered ZTAMORTZ and types a name.
    void SaveAs(std::string_view name, const char* endKey = "Enter") {
        sys.Press("F6");
        for (int i = 0; i < 8; ++i) sys.Press("Del");
        sys.Type(name).Press(endKey);
    }
};

std::string WithLineEnds(const std::vector<std::string>& lines, size_t first, size_t last) {
    std::string out;
    for (size_t i = first; i < last && i < lines.size(); ++i) out += lines[i] + "\r\n";
    return out;
}

TEST_F(ScheduleOutputTest, PrinterAndFileBytesOfOneAndTwoPages) {
    RunTitles() = {"Jane Q. Borrower", "12 Main Street", "", "", "Loan 42"};
    Ui().PrinterPort = 3;
    for (int payments : {48, 49}) {
        SCOPED_TRACE(payments);
        sys.Printed.clear();
        std::filesystem::remove("LOAN.ZT");
        OpenSchedule(payments);
        sys.Press("F5");
        SaveAs("LOAN");
        EXPECT_FALSE(RunScreen());

        AmortizationValues values = ReadAmortizationValues("10000", "12", "", "M", "");
        values.Payments = static_cast<float>(payments);
        ASSERT_EQ(SolveUnknown(values), SolveOutcome::Solved);
        const std::vector<std::string> header =
            PageHeader(RunTitles(), MakeSummaryTexts(10000, 0.01f, payments, values.Payment, true),
                       true, StandardColumns);
        ASSERT_EQ(header[0], "Jane Q. Borrower");
        ASSERT_EQ(header[8],
                  "                                            Number of Months   :  "
                  "           " +
                      std::to_string(payments));
        const std::optional<ScheduleTable> table =
            ComputeSchedule(10000, 0.01f, payments, values.Payment);
        ASSERT_TRUE(table.has_value());
        const std::vector<std::string> lines = BuildScheduleText(*table).Lines;
        const std::string headerBytes = WithLineEnds(header, 0, header.size());

        std::string printer = "\f" + headerBytes + WithLineEnds(lines, 0, 48);
        std::string file = headerBytes + WithLineEnds(lines, 0, 48) + "\r\n\r\n\r\n\r\n";
        if (payments == 49) {
            printer += "\f" + headerBytes + WithLineEnds(lines, 48, 49);
            file += headerBytes + WithLineEnds(lines, 48, 49);
        }
        printer += "\f";
        EXPECT_EQ(sys.Printed[3], printer);
        EXPECT_EQ(FileBytes("LOAN.ZT"), file);
        EXPECT_EQ(Files(), std::set<std::string>{"LOAN.ZT"});
    }
}

// The widened columns of a 20 million schedule (hand-derived in schedule_test.cpp) on the
// screen, in the printout and in the file, with their headings moved along.
TEST_F(ScheduleOutputTest, WidenedColumnsEverywhere) {
    const std::string heading =
        " Period    Principal     Interest      Principal      Interest      Principal";
    const std::string first =
        "     1 5,600,000.00 2,400,000.00  $5,600,000.00 $2,400,000.00 $14,400,000.00";
    TypeInputs("20000000", "12", "3", "Y", "8000000");
    sys.Press("F5").Press("F6").Press("Enter");
    EXPECT_FALSE(RunScreen());
    EXPECT_EQ(sys.Text(9, 2, 77), heading);
    EXPECT_EQ(sys.Text(11, 3, 76), first);
    for (const std::string& out : {sys.Printed[1], FileBytes("ZTAMORTZ.ZT")}) {
        EXPECT_NE(out.find("\r\n" + heading + "\r\n"), std::string::npos);
        EXPECT_NE(out.find("\r\n" + first + "\r\n"), std::string::npos);
    }
}

TEST_F(ScheduleOutputTest, RelabelledPeriodsGoOutAsShown) {
    OpenSchedule(12);
    sys.Press("F2").Press("PgUp").Press("Right").Press("Right").Press("Right").Press("Enter");
    sys.Press("F5");
    SaveAs("LOAN");
    EXPECT_FALSE(RunScreen());
    const std::string firstLine = "\r\nNov-26     $788.49     $100.00";
    EXPECT_NE(sys.Printed[1].find(firstLine), std::string::npos);
    EXPECT_NE(FileBytes("LOAN.ZT").find(firstLine), std::string::npos);
}

TEST_F(ScheduleOutputTest, SavedNamesAndTheNoticeThatSaysSo) {
    struct Case {
        const char* name;
        const char* typed;
        const char* endKey;
        const char* saved;  // the file that appears, or "" for none
    };
    const Case cases[] = {
        {"extension dropped", "loan.txt", "Enter", "LOAN.ZT"},
        {"folder dropped", "..\\X1", "Enter", "X1.ZT"},
        {"Esc", "LOAN", "Esc", ""},
        {"a function key", "LOAN", "F1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& name : Files()) std::filesystem::remove(dir / name);
        OpenSchedule(12);
        SaveAs(c.typed, c.endKey);
        EXPECT_FALSE(RunScreen());
        EXPECT_EQ(BeepCount(), 0);
        std::set<std::string> expected;
        if (*c.saved != '\0')
            expected.insert(c.saved);
        EXPECT_EQ(Files(), expected);
        // The list is back, the name box gone; a save says so on the bottom row without
        // waiting for a key.
        EXPECT_EQ(sys.Text(15, 3, 6), "     5");
        const std::string bottom = sys.Text(25, 2, 14);
        EXPECT_EQ(
            bottom,
            *c.saved != '\0'
                ? ("Saved " + std::string(c.saved)).append(8 - std::string(c.saved).size(), ' ')
                : "F1 Calculator ");
    }
    // The notice does not wait for a key: the next one acts on the list as it always does.
    OpenSchedule(12);
    SaveAs("LOAN");
    sys.Press("Down");
    EXPECT_FALSE(RunScreen());
    EXPECT_EQ(HighlightedPeriod(), "     2");
}

// A refused name once gave one bell and closed the box as if it had saved. Now a box says
// why, a key closes it and the prompt comes back with the name to be corrected.
TEST_F(ScheduleOutputTest, RefusedNamesSayWhyAndComeBackToBeCorrected) {
    struct Case {
        const char* typed;
        const char* first;
        const char* reason;
        int beeps;
    };
    const Case cases[] = {
        {"a*b", "Cannot save A*B.ZT",
         "A name holds letters, digits and !\"#$%&'()@^_`{} only, not \"*\".", 2},
        {"a b", "Cannot save A B.ZT",
         "A name holds letters, digits and !\"#$%&'()@^_`{} only, not a blank.", 2},
        {"x/y", "Cannot save X/Y.ZT",
         "A name holds letters, digits and !\"#$%&'()@^_`{} only, not \"/\".", 2},
        {"", "Cannot save .ZT", "Type a name of 1 to 8 letters or digits.", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        sys.Sounds.clear();
        OpenSchedule(12);
        SaveAs(c.typed);
        EXPECT_FALSE(RunScreen());
        EXPECT_EQ(BeepCount(), c.beeps);
        EXPECT_EQ(sys.Text(15, 9, static_cast<int>(std::string(c.first).size())), c.first);
        EXPECT_EQ(sys.Text(16, 9, static_cast<int>(std::string(c.reason).size())), c.reason);
        EXPECT_EQ(sys.Text(17, 9, 13), "Press any key");

        // Any key: the prompt again, holding what was typed.
        OpenSchedule(12);
        SaveAs(c.typed);
        sys.Press("x");
        EXPECT_FALSE(RunScreen());
        std::string kept = c.typed;
        for (char& ch : kept) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_EQ(sys.Text(14, 10, 15), "[Save Copy As:]");
        EXPECT_EQ(sys.Text(15, 13, static_cast<int>(kept.size())), kept);
        EXPECT_EQ(Files(), std::set<std::string>{});
    }
    // Corrected with an editing key and saved.
    OpenSchedule(12);
    SaveAs("a*b");
    sys.Press("x").Press("End").Press("Backspace").Press("Backspace").Type("1").Press("Enter");
    EXPECT_FALSE(RunScreen());
    EXPECT_EQ(Files(), std::set<std::string>{"A1.ZT"});
}

// Saving over a file once replaced it without asking, and a private file became readable by
// everyone.
TEST_F(ScheduleOutputTest, ReplacingAFileAsksFirstAndKeepsItsMode) {
    std::ofstream("ZTAMORTZ.ZT") << "an older schedule" << std::string(20000, '.');
    namespace fs = std::filesystem;
    fs::permissions("ZTAMORTZ.ZT", fs::perms::owner_read | fs::perms::owner_write);
    OpenSchedule(1);
    sys.Press("F6").Press("Enter");
    EXPECT_FALSE(RunScreen());
    EXPECT_EQ(sys.Text(15, 9, 35), "ZTAMORTZ.ZT exists. Replace it? Y/N");

    // Anything but Y keeps the old file and goes back to the prompt.
    OpenSchedule(1);
    sys.Press("F6").Press("Enter").Press("n");
    EXPECT_FALSE(RunScreen());
    EXPECT_EQ(sys.Text(15, 13, 8), "ZTAMORTZ");
    EXPECT_EQ(FileBytes("ZTAMORTZ.ZT").substr(0, 17), "an older schedule");

    OpenSchedule(1);
    sys.Press("F6").Press("Enter").Press("y");
    EXPECT_FALSE(RunScreen());
    const std::string bytes = FileBytes("ZTAMORTZ.ZT");
    EXPECT_EQ(bytes.substr(0, 13), "\r\n\r\n\r\n\r\n\r\n \r\n");  // five empty titles
    EXPECT_EQ(bytes.find("older"), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 7), "$0.00\r\n");
    EXPECT_EQ(fs::status("ZTAMORTZ.ZT").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Files(), std::set<std::string>{"ZTAMORTZ.ZT"});
    EXPECT_EQ(sys.Text(25, 2, 18), "Saved ZTAMORTZ.ZT ");
}

// A new file gets the permissions any file of the user's would, though written through a
// private one.
TEST_F(ScheduleOutputTest, ANewFileIsReadableLikeAnyOther) {
    const mode_t userMask = umask(022);
    OpenSchedule(1);
    sys.Press("F6").Press("Enter");
    EXPECT_FALSE(RunScreen());
    umask(userMask);
    namespace fs = std::filesystem;
    EXPECT_EQ(fs::status("ZTAMORTZ.ZT").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
}

// Printing says how it went: the pages handed over on the bottom row, or a box with the
// reason when the job could not be handed over.
TEST_F(ScheduleOutputTest, PrintingSaysHowItWent) {
    struct Case {
        PrintResult answer;
        int payments;
        const char* bottom;
    };
    const Case cases[] = {
        {{PrintOutcome::Sent, ""}, 12, "Sent 1 page to the printer"},
        {{PrintOutcome::Sent, ""}, 49, "Sent 2 pages to the printer"},
        {{PrintOutcome::Background, ""},
         12,
         "Sending 1 page to the printer: the spooler goes on in the background"},
    };
    for (const Case& c : cases) {
        sys.PrintAnswer = c.answer;
        OpenSchedule(c.payments);
        sys.Press("F5");
        EXPECT_FALSE(RunScreen());
        EXPECT_EQ(sys.Text(25, 2, static_cast<int>(std::string(c.bottom).size())), c.bottom);
    }
    sys.PrintAnswer = {PrintOutcome::Failed, "lp: The printer or class does not exist."};
    OpenSchedule(12);
    sys.Press("F5");
    EXPECT_FALSE(RunScreen());
    EXPECT_EQ(sys.Text(15, 9, 12), "Cannot print");
    EXPECT_EQ(sys.Text(16, 9, 40), "lp: The printer or class does not exist.");
    EXPECT_EQ(sys.Text(17, 9, 13), "Press any key");
    // A key closes it; the list goes on with its key line.
    OpenSchedule(12);
    sys.Press("F5").Press("x");
    EXPECT_FALSE(RunScreen());
    EXPECT_EQ(sys.Text(25, 2, 13), "F1 Calculator");
    EXPECT_EQ(sys.Text(15, 3, 6), "     5");
}

// Turns the next file write past a small size into a failure, as a full disk would.
class FileSizeLimit {
   public:
    FileSizeLimit() {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit small = saved_;
        small.rlim_cur = 512;
        setrlimit(RLIMIT_FSIZE, &small);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

   private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

// No memory for the file's bytes is a failure like a full disk, not an abort.
TEST_F(ScheduleOutputTest, NoMemoryForTheFileIsReported) {
    OpenSchedule(12);
    SaveAs("LOAN");
    ByteBuffer::MostBytes = 100;
    const bool waiting = !RunScreen();
    ByteBuffer::MostBytes = std::numeric_limits<std::size_t>::max();
    EXPECT_TRUE(waiting);
    EXPECT_EQ(sys.Text(15, 9, 19), "Cannot save LOAN.ZT");
    EXPECT_EQ(sys.Text(16, 9, 34), "There is not enough memory for it.");
    EXPECT_EQ(Files(), std::set<std::string>{});
}

TEST_F(ScheduleOutputTest, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    std::ofstream("LOAN.ZT") << "the schedule saved last week";
    OpenSchedule(12);
    SaveAs("LOAN");
    sys.Press("y");
    {
        const FileSizeLimit limit;
        EXPECT_FALSE(RunScreen());
    }
    EXPECT_EQ(sys.Text(15, 9, 19), "Cannot save LOAN.ZT");
    EXPECT_EQ(sys.Text(16, 9, 14), "File too large");
    EXPECT_EQ(sys.Text(17, 9, 13), "Press any key");
    EXPECT_EQ(FileBytes("LOAN.ZT"), "the schedule saved last week");
    EXPECT_EQ(Files(), std::set<std::string>{"LOAN.ZT"});

    // A key closes the message and the list goes on: printing still works.
    OpenSchedule(12);
    SaveAs("LOAN");
    sys.Press("y").Press("x").Press("F5");
    {
        const FileSizeLimit limit;
        EXPECT_FALSE(RunScreen());
    }
    EXPECT_EQ(sys.Text(15, 3, 6), "     5");
    EXPECT_FALSE(sys.Printed[1].empty());
}

TEST_F(ScheduleOutputTest, AFileThatCannotBeCreatedSaysWhy) {
    // A working directory that has gone away: creating any file in it fails, even for root.
    const std::filesystem::path gone = dir / "gone";
    std::filesystem::create_directory(gone);
    std::filesystem::current_path(gone);
    std::filesystem::remove(gone);
    OpenSchedule(12);
    SaveAs("LOAN");
    EXPECT_FALSE(RunScreen());
    EXPECT_EQ(sys.Text(15, 9, 19), "Cannot save LOAN.ZT");
    EXPECT_EQ(sys.Text(16, 9, 25), "No such file or directory");
}

}  // namespace
}  // namespace zentavo

namespace zentavo {
namespace {

class TitlesEditorTest : public testing::AmortizationTest {};

TEST_F(TitlesEditorTest, TitlesTypedWithF4GoOnTheNextSaveFromEitherScreen) {
    RunTitles() = {"Old Title", "", "", "", ""};
    // F4 on the input screen: the editor shows the titles under its heading.
    sys.Press("F4");
    EXPECT_FALSE(RunScreen());
    EXPECT_EQ(sys.Text(10, 22, 36), "Report Titles to Appear on Printouts");
    EXPECT_NE(sys.Dump().find("Old Title"), std::string::npos);

    // Typed in front of the first title (Ins: insert mode), then the schedule saved with F6.
    sys.Press("F4").Press("Ins").Press("Home").Type("New ").Press("Esc");
    TypeInputs("10000", "12", "12", "M", "");
    sys.Press("F6").Press("Enter");
    EXPECT_FALSE(RunScreen());
    EXPECT_EQ(RunTitles()[0], "New Old Title");
    std::string saved = FileBytes("ZTAMORTZ.ZT");
    EXPECT_EQ(saved.substr(0, 15), "New Old Title\r\n");

    // F4 in the schedule list edits the same titles: Enter at the end of the first starts
    // the second.
    TypeInputs("10000", "12", "12", "M", "");
    sys.Press("F4").Press("End").Press("Enter").Type("Loan 7").Press("Esc").Press("F6").Press(
        "Enter");
    sys.Press("y");  // over the file saved before
    EXPECT_FALSE(RunScreen());
    EXPECT_EQ(RunTitles()[1], "Loan 7");
    saved = FileBytes("ZTAMORTZ.ZT");
    EXPECT_EQ(saved.substr(0, 23), "New Old Title\r\nLoan 7\r\n");
}

TEST_F(TitlesEditorTest, Character255InATitleSurvivesF4ThenEsc) {
    const ReportTitles titles = {
        "Loan\xFF"
        "7",
        "\xFF", "", "", "x\xFF"};
    RunTitles() = titles;
    sys.Press("F4").Press("Esc");
    EXPECT_FALSE(RunScreen());
    EXPECT_EQ(RunTitles(), titles);
}

}  // namespace
}  // namespace zentavo
