#include "platform/terminal/print_spooler.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/terminal/bell_limiter.h"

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
// input, and exits with the status in the file "lp-status" (0 when there is none).
class PrintSpoolerTest : public ::testing::Test {
   protected:
    void SetUp() override {
        char pattern[] = "/tmp/zentavo-print-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        fs::create_directories(dir / "bin");
        fs::create_directories(dir / "dev");
        std::ofstream lp(dir / "bin" / "lp");
        lp << "#!/bin/sh\n"
           << "printf '%s\\n' \"$@\" > '" << (dir / "lp-args").string() << "'\n"
           << "cat > '" << (dir / "lp-input").string() << "'\n"
           << "exit $(cat '" << (dir / "lp-status").string() << "' 2>/dev/null || echo 0)\n";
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
        fs::remove_all(dir);
    }

    fs::path dir;
    std::string savedPath;
    PrintSpooler spooler;
};

TEST_F(PrintSpoolerTest, WritableDeviceGetsTheRawBytes) {
    std::ofstream(dir / "dev" / "lp1").close();
    const std::string job = "\fLINE \xC9\xCD\r\n";
    EXPECT_TRUE(spooler.Print(2, job));
    EXPECT_EQ(ReadFile(dir / "dev" / "lp1"), job);
    EXPECT_FALSE(fs::exists(dir / "lp-args"));
}

TEST_F(PrintSpoolerTest, UsbDeviceIsTheSecondChoice) {
    fs::create_directories(dir / "dev" / "usb");
    std::ofstream(dir / "dev" / "usb" / "lp0").close();
    EXPECT_TRUE(spooler.Print(1, "abc"));
    EXPECT_EQ(ReadFile(dir / "dev" / "usb" / "lp0"), "abc");
}

TEST_F(PrintSpoolerTest, WithoutADeviceTheSpoolerGetsUtf8Text) {
    EXPECT_TRUE(spooler.Print(1,
                              "\fTotal \x9C"
                              "5\r\n\xC4\xC4\x07\r\n\f"));
    EXPECT_EQ(ReadFile(dir / "lp-args"), "-s\n");
    EXPECT_EQ(ReadFile(dir / "lp-input"), "\fTotal £5\n──\n\f");
}

TEST_F(PrintSpoolerTest, RefusedOrMissingSpoolerIsFailure) {
    std::ofstream(dir / "lp-status") << "1\n";
    EXPECT_FALSE(spooler.Print(1, "x"));
    setenv("PATH", "/nonexistent", 1);
    EXPECT_FALSE(spooler.Print(1, "x"));
    EXPECT_FALSE(spooler.Print(5, "x"));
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
