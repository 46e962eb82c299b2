#include "stress/monkey.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace zentavo::testing {
namespace {

// Runs in a scratch directory: the schedule list's F6 writes a real file.
class ScratchDirectory {
   public:
    ScratchDirectory() : old_(std::filesystem::current_path()) {
        path_ = std::filesystem::temp_directory_path() /
                ("zentavo-monkey-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(path_);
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
    for (uint64_t seed : {1u, 2u}) {
        MonkeyOptions options;
        options.Seed = seed;
        options.Events = 15000;
        const MonkeyReport report = RunMonkey(options);
        ASSERT_EQ(report.Failure, "") << "seed " << seed;
        EXPECT_GE(report.Events, options.Events);
        EXPECT_GT(report.EscRuns, 50) << "seed " << seed;
        for (int entry = 1; entry <= 25; ++entry) {
            EXPECT_GT(report.Opened[static_cast<size_t>(entry)], 0)
                << "entry " << entry << " never opened, seed " << seed;
        }
        EXPECT_GT(report.ToolKeysInScreens, 0);
    }
}

}  // namespace
}  // namespace zentavo::testing
