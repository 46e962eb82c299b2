#include "amortization/report_titles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace zentavo {
namespace {

// A private directory per test, removed afterwards.
class ReportTitlesFile : public testing::Test {
   protected:
    void SetUp() override {
        const std::string name = "zentavo_titles_" + std::to_string(getpid()) + "_" +
                                 testing::UnitTest::GetInstance()->current_test_info()->name();
        Dir = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(Dir);
        std::filesystem::create_directories(Dir);
    }
    void TearDown() override {
        std::filesystem::remove_all(Dir);
    }
    std::filesystem::path Write(const std::string& bytes) {
        const std::filesystem::path path = Dir / TitlesFileName;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::filesystem::path Dir;
};

TEST_F(ReportTitlesFile, FilesOfManyAndFewLines) {
    struct Case {
        const char* name;
        std::string bytes;
        ReportTitles titles;
    };
    const Case cases[] = {
        {"seven lines: the first five",
         "one\r\ntwo\r\nthree\r\nfour\r\nfive\r\nsix\r\nseven\r\n",
         {"one", "two", "three", "four", "five"}},
        {"two lines: the rest empty",
         "Jane Q. Borrower\r\n12 Main Street\r\n",
         {"Jane Q. Borrower", "12 Main Street", "", "", ""}},
        {"line feeds only, last line unended", "a\nb  \n\nd", {"a", "b  ", "", "d", ""}},
        {"empty file", "", {"", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoadReportTitles(Write(c.bytes)), c.titles) << c.name;
    }
}

TEST_F(ReportTitlesFile, NoRegularFileLeavesTitlesEmpty) {
    const ReportTitles empty;
    EXPECT_EQ(LoadReportTitles(Dir / TitlesFileName), empty);
    std::filesystem::create_directory(Dir / TitlesFileName);
    EXPECT_EQ(LoadReportTitles(Dir / TitlesFileName), empty);
}

}  // namespace
}  // namespace zentavo
