/*
 * Tests ReplaceFile, which writes new content to a path and on failure returns false with a reason
 * string. Each test works in a fresh mkdtemp directory that TearDown removes. Status and Bytes
 * read the file's mode and content back for checking.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zentavo {
namespace {

namespace fs = std::filesystem;

class ReplaceFileTest : public ::testing::Test {
   protected:
    void SetUp() override {
        char pattern[] = "/tmp/zentavo-files-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        path = (dir / "LOAN.ZT").string();
    }
    void TearDown() override {
        fs::remove_all(dir);
    }
    struct stat Status() const {
        struct stat s {};
        // If stat fails, s stays zeroed, so the mode checks fail.
        stat(path.c_str(), &s);
        return s;
    }
    std::string Bytes() const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path dir;
    std::string path;
    std::string reason;
};

TEST_F(ReplaceFileTest, NewFileTakesTheUsersUsualMode) {
    // With mask 027 a new file comes out as 0640, and the old mask is put back at once so it does
    // not reach later tests.
    const mode_t saved = umask(027);
    EXPECT_TRUE(ReplaceFile(path, "new", reason));
    umask(saved);
    EXPECT_EQ(Status().st_mode & 07777, 0640u);
    EXPECT_EQ(Bytes(), "new");
}

// A private schedule replaced by a new one once became readable by everyone (0644).
TEST_F(ReplaceFileTest, ReplacedFileKeepsItsModeAndOwner) {
    std::ofstream(path) << "old";
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    // Changing the owner needs root, so the owner is set and checked only when running as root.
    const bool privileged = geteuid() == 0;
    if (privileged) {
        ASSERT_EQ(chown(path.c_str(), 4321, 4322), 0);
    }
    EXPECT_TRUE(ReplaceFile(path, "new", reason)) << reason;
    EXPECT_EQ(Bytes(), "new");
    EXPECT_EQ(Status().st_mode & 07777, 0600u);
    if (privileged) {
        EXPECT_EQ(Status().st_uid, 4321u);
        EXPECT_EQ(Status().st_gid, 4322u);
    }
}

TEST_F(ReplaceFileTest, FailureLeavesTheOldFileAndSaysWhy) {
    std::ofstream(path) << "old";
    EXPECT_FALSE(ReplaceFile((dir / "missing" / "LOAN.ZT").string(), "new", reason));
    EXPECT_EQ(reason, "No such file or directory");
    EXPECT_EQ(Bytes(), "old");
    // The directory holds only the old file, so the failed write left nothing else behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace zentavo
