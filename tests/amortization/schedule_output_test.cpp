#include "amortization/schedule_output.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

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
    // Types a name over the offered ZTAMORTZ (the entry starts in overwrite mode).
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

struct NameCase {
    const char* Name;
    const char* Typed;
    const char* EndKey;
    const char* Saved;  // the file that appears, or "" for none
    int Beeps;
};

TEST_F(ScheduleOutputTest, FileNamesSavedOrRefused) {
    const NameCase cases[] = {
        {"extension dropped", "loan.txt", "Enter", "LOAN.ZT", 0},
        {"folder dropped", "..\\X1", "Enter", "X1.ZT", 0},
        {"character outside the set", "*", "Enter", "", 2},
        {"empty name", "", "Enter", "", 1},
        {"Esc", "LOAN", "Esc", "", 0},
        {"a function key", "LOAN", "F1", "", 0},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.Name);
        sys.Sounds.clear();
        for (const std::string& name : Files()) std::filesystem::remove(dir / name);
        OpenSchedule(12);
        SaveAs(c.Typed, c.EndKey);
        EXPECT_FALSE(RunScreen());
        EXPECT_EQ(BeepCount(), c.Beeps);
        std::set<std::string> expected;
        if (*c.Saved != '\0')
            expected.insert(c.Saved);
        EXPECT_EQ(Files(), expected);
        // The list is back, the name box gone.
        EXPECT_EQ(sys.Text(15, 3, 6), "     5");
    }
}

TEST_F(ScheduleOutputTest, TheOfferedNameReplacesAnOlderFileWhole) {
    std::ofstream("ZTAMORTZ.ZT") << "an older schedule" << std::string(20000, '.');
    const mode_t userMask = umask(022);
    OpenSchedule(1);
    sys.Press("F6").Press("Enter");
    EXPECT_FALSE(RunScreen());
    umask(userMask);
    const std::string bytes = FileBytes("ZTAMORTZ.ZT");
    EXPECT_EQ(bytes.substr(0, 13), "\r\n\r\n\r\n\r\n\r\n \r\n");  // five empty titles
    EXPECT_EQ(bytes.find("older"), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 7), "$0.00\r\n");
    // Readable by others like any file the user makes, though written through a private one.
    namespace fs = std::filesystem;
    EXPECT_EQ(fs::status("ZTAMORTZ.ZT").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
    EXPECT_EQ(Files(), std::set<std::string>{"ZTAMORTZ.ZT"});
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
    sys.Press("x").Press("F5");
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
