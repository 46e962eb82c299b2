#include "platform/terminal/print_spooler.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <thread>

#include "platform/terminal/bell_limiter.h"
#include "platform/terminal/terminal_signals.h"

namespace zentavo {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A scratch directory with a stand-in `lp` first on PATH: it records its arguments and its
// input, then sleeps for the seconds in "lp-sleep", writes "lp-message" to its error output
// and exits with the status in "lp-status" (each only when the file is there).
class PrintSpoolerTest : public ::testing::Test {
   protected:
    void SetUp() override {
        char pattern[] = "/tmp/zentavo-print-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        fs::create_directories(dir / "bin");
        fs::create_directories(dir / "dev");
        const std::string d = dir.string();
        std::ofstream lp(dir / "bin" / "lp");
        lp << "#!/bin/sh\n"
           << "printf '%s\\n' \"$@\" > '" << d << "/lp-args'\n"
           << "cat > '" << d << "/lp-input'\n"
           << "[ -f '" << d << "/lp-sleep' ] && sleep $(cat '" << d << "/lp-sleep')\n"
           << "[ -f '" << d << "/lp-message' ] && cat '" << d << "/lp-message' >&2\n"
           << "exit $(cat '" << d << "/lp-status' 2>/dev/null || echo 0)\n";
        lp.close();
        fs::permissions(dir / "bin" / "lp", fs::perms::owner_all);
        const char* path = std::getenv("PATH");
        savedPath = path != nullptr ? path : "";
        setenv("PATH", ((dir / "bin").string() + ":" + savedPath).c_str(), 1);
        spooler.DeviceRoot = (dir / "dev").string();
        spooler.SpoolerWaitMs = 2000;
    }
    void TearDown() override {
        setenv("PATH", savedPath.c_str(), 1);
        for (int port = 1; port <= 4; ++port) unsetenv(PrinterVariable(port).c_str());
        fs::remove_all(dir);
    }
    void Put(const char* name, const std::string& text) {
        std::ofstream(dir / name) << text;
    }

    fs::path dir;
    std::string savedPath;
    PrintSpooler spooler;
};

TEST_F(PrintSpoolerTest, WritableDeviceGetsTheRawBytes) {
    std::ofstream(dir / "dev" / "lp1").close();
    const std::string job = "\fLINE \xC9\xCD\r\n";
    EXPECT_EQ(spooler.Print(2, job).Outcome, PrintOutcome::Sent);
    EXPECT_EQ(ReadFile(dir / "dev" / "lp1"), job);
    EXPECT_FALSE(fs::exists(dir / "lp-args"));
}

TEST_F(PrintSpoolerTest, UsbDeviceIsTheSecondChoice) {
    fs::create_directories(dir / "dev" / "usb");
    std::ofstream(dir / "dev" / "usb" / "lp0").close();
    EXPECT_EQ(spooler.Print(1, "abc").Outcome, PrintOutcome::Sent);
    EXPECT_EQ(ReadFile(dir / "dev" / "usb" / "lp0"), "abc");
}

TEST_F(PrintSpoolerTest, DeviceThatCannotBeOpenedLeavesTheJobToTheSpooler) {
    // A pipe nobody reads refuses to open for writing, as a port with no printer does.
    ASSERT_EQ(mkfifo((dir / "dev" / "lp0").c_str(), 0600), 0);
    EXPECT_EQ(spooler.Print(1, "job\r\n").Outcome, PrintOutcome::Sent);
    EXPECT_EQ(ReadFile(dir / "lp-input"), "job\n");
}

TEST_F(PrintSpoolerTest, WithoutADeviceTheSpoolerGetsUtf8Text) {
    EXPECT_EQ(spooler
                  .Print(1,
                         "\fTotal \x9C"
                         "5\r\n\xC4\xC4\x07\r\n\f")
                  .Outcome,
              PrintOutcome::Sent);
    EXPECT_EQ(ReadFile(dir / "lp-args"), "-s\n");
    EXPECT_EQ(ReadFile(dir / "lp-input"), "\fTotal £5\n──\n\f");
}

TEST_F(PrintSpoolerTest, PortVariablesNameAQueueOrADevice) {
    setenv("ZENTAVO_PRINTER2", "office laser", 1);
    EXPECT_EQ(spooler.Print(2, "x").Outcome, PrintOutcome::Sent);
    EXPECT_EQ(ReadFile(dir / "lp-args"), "-s\n-d\noffice laser\n");

    // A path is written raw, even with a device of the port's own number present.
    std::ofstream(dir / "dev" / "lp0").close();
    setenv("ZENTAVO_PRINTER", (dir / "printer").c_str(), 1);
    std::ofstream(dir / "printer").close();
    EXPECT_EQ(spooler.Print(1, "raw\r\n").Outcome, PrintOutcome::Sent);
    EXPECT_EQ(ReadFile(dir / "printer"), "raw\r\n");
    EXPECT_EQ(ReadFile(dir / "dev" / "lp0"), "");

    setenv("ZENTAVO_PRINTER4", "/nonexistent/lp9", 1);
    const PrintResult missing = spooler.Print(4, "x");
    EXPECT_EQ(missing.Outcome, PrintOutcome::Failed);
    EXPECT_EQ(missing.Reason,
              "Cannot open the printer /nonexistent/lp9 (No such file or directory).");
}

TEST_F(PrintSpoolerTest, FailuresComeWithTheirReason) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        int port;
        const char* reason;
    };
    const Case cases[] = {
        {"lp refuses with a message",
         [&] {
             Put("lp-status", "1");
             Put("lp-message", "lp: The printer or class does not exist.  \nsecond line\n");
         },
         1, "lp: The printer or class does not exist."},
        {"lp fails silently", [&] { Put("lp-status", "3"); }, 1,
         "The print command lp failed (exit status 3)."},
        {"no lp", [&] { setenv("PATH", "/nonexistent", 1); }, 1,
         "No printer device, and the print command lp is not installed."},
        {"lp cannot run",
         [&] {
             fs::permissions(dir / "bin" / "lp", fs::perms::owner_read | fs::perms::owner_write);
         },
         1, "Cannot start the print command lp (Permission denied)."},
        {"no such port", [] {}, 5, "There is no printer port 5."},
        {"no memory for the text", [] { ByteBuffer::MostBytes = 0; }, 1,
         "There is not enough memory for the print job."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        const PrintResult result = spooler.Print(c.port, "x");
        EXPECT_EQ(result.Outcome, PrintOutcome::Failed);
        EXPECT_EQ(result.Reason, c.reason);
        ByteBuffer::MostBytes = std::numeric_limits<std::size_t>::max();
        TearDown();
        SetUp();
    }
}

TEST_F(PrintSpoolerTest, SlowSpoolerRunsOnInTheBackground) {
    Put("lp-sleep", "1");
    spooler.SpoolerWaitMs = 100;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(spooler.Print(1, "x").Outcome, PrintOutcome::Background);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
    EXPECT_EQ(spooler.Running(), 1u);
    for (int i = 0; i < 300 && spooler.Running() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        spooler.Reap();
    }
    EXPECT_EQ(spooler.Running(), 0u);
}

// The read loop sleeps in poll on the wake-up pipe; a spooler run that ends must wake it, so
// that it is reaped at once rather than left a zombie until the next key or print.
TEST_F(PrintSpoolerTest, EndOfABackgroundRunWakesTheReadLoop) {
    ASSERT_TRUE(InstallSignalHandlers());
    DrainSignalWake();
    TakeChildExit();
    Put("lp-sleep", "0.3");
    spooler.SpoolerWaitMs = 0;
    EXPECT_EQ(spooler.Print(1, "x").Outcome, PrintOutcome::Background);
    pollfd wake{SignalWakeFd(), POLLIN, 0};
    int ready = 0;
    do {
        ready = poll(&wake, 1, 3000);
    } while (ready < 0 && errno == EINTR);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(TakeChildExit());
    spooler.Reap();
    EXPECT_EQ(spooler.Running(), 0u);
    RemoveSignalHandlers();
}

// Each step asks for a bell at a time, with the count of input reads at that moment.
TEST(BellLimiter, DropsBurstsButSpacesADeliberateSeries) {
    struct Step {
        long long nowMs;
        unsigned long reads;
        long long ringAt;  // -1: dropped
    };
    const Step steps[] = {
        {1000, 1, 1000},                   // the first bell rings at once
        {1001, 2, -1},                     // a key taken 1 ms later refused again: a burst, dropped
        {1249, 3, -1},   {1250, 4, 1250},  // a quarter second after the last bell
        {1260, 4, 1500},  // no read in between: the second of a pair waits its turn
        {1270, 4, 1750},  // and a third after it
        {1800, 5, -1},   {5000, 6, 5000},
    };
    BellLimiter bell;
    for (const Step& step : steps) {
        EXPECT_EQ(bell.RingAt(step.nowMs, step.reads), step.ringAt) << "at " << step.nowMs;
    }
}

}  // namespace
}  // namespace zentavo
