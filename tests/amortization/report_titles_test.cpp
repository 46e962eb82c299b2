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
        // Each title is cut to the 79 columns the titles editor and the page hold; a CR of a
        // line that fits is not part of it.
        {"long lines cut",
         std::string(79, 'a') + "\r\n" + std::string(80, 'b') + "\r\n" + std::string(200, 'c') +
             "\nd\r\n",
         {std::string(79, 'a'), std::string(79, 'b'), std::string(79, 'c'), "d", ""}},
        // A huge first line (here 4 MB; a 100 MB one once made every page 100 MB) is
        // skipped past its first 79 characters.
        {"huge line",
         std::string(4 << 20, 'x') + "\r\ntwo\r\n",
         {std::string(79, 'x'), "two", "", "", ""}},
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
