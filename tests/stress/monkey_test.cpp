#include "stress/monkey.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "shell/main_menu.h"

namespace zentavo::testing {
namespace {

// Runs in a scratch directory: the schedule list's F6 writes a real file.
class ScratchDirectory {
   public:
    ScratchDirectory() : old_(std::filesystem::current_path()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zentavo-monkey-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        std::filesystem::current_path(path_);
    }
    ~ScratchDirectory() {
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(path_);
    }

   private:
    std::filesystem::path old_, path_;
};

TEST(Monkey, SeededRunKeepsEveryInvariantAndVisitsEveryEntry) {
    ScratchDirectory scratch;
    struct Run {
        uint64_t seed;
        bool noMouse;  // mouse reports still arrive, as from a terminal left in mouse mode
    };
    for (const Run run : {Run{1, false}, Run{2, false}, Run{3, true}}) {
        const uint64_t seed = run.seed;
        MonkeyOptions options;
        options.Seed = seed;
        options.NoMouse = run.noMouse;
        options.Events = 15000;
        const MonkeyReport report = RunMonkey(options);
        ASSERT_EQ(report.Failure, "") << "seed " << seed;
        EXPECT_GE(report.Events, options.Events);
        EXPECT_GT(report.EscRuns, 50) << "seed " << seed;
        for (int entry = 1; entry <= MenuEntryCount(); ++entry) {
            const auto opened = report.Opened.find(static_cast<size_t>(entry));
            EXPECT_TRUE(opened != report.Opened.end() && opened->second > 0)
                << "entry " << entry << " never opened, seed " << seed;
        }
        EXPECT_GT(report.ToolKeysInScreens, 0);
        EXPECT_GT(report.KeysWhileHeld, 0);
        EXPECT_GT(report.RawReports, 0);
    }
}

// The poll bound is what names a spinning screen: held to a bound the program exceeds in
// ordinary work, the run must stop and say where and after which keys.
TEST(Monkey, PollBoundStopsTheRunAndNamesTheScreenAndKeys) {
    ScratchDirectory scratch;
    MonkeyOptions options;
    options.Events = 5000;
    options.PollBound = 1;
    const MonkeyReport report = RunMonkey(options);
    EXPECT_NE(report.Failure.find("hang: 2 polls"), std::string::npos) << report.Failure;
    EXPECT_NE(report.Failure.find("last menu entry"), std::string::npos);
    EXPECT_NE(report.Failure.find("recent actions"), std::string::npos);
    EXPECT_NE(report.Failure.find("Version 5.34"), std::string::npos) << "no screen dump";
    EXPECT_LT(report.Events, options.Events);
}

}  // namespace
}  // namespace zentavo::testing
