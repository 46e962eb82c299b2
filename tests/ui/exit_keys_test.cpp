#include "ui/exit_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "ui/events.h"

namespace zentavo {
namespace {

const std::vector<std::string> Keys = {KeyString(ScanEsc, CharEsc), "", KeyString(ScanF1, 0)};

TEST(FindKey, EmptyKeysNeverMatch) {
    EXPECT_EQ(FindKey(Keys, "\x1b"), 1);
    EXPECT_EQ(FindKey(Keys, KeyString(ScanF1, 0)), 3);
    EXPECT_EQ(FindKey(Keys, ""), 0);
    EXPECT_EQ(FindKey(Keys, "x"), 0);
}

// The pick list's rule: an empty key string finds the first empty entry, and only there.
TEST(FindKey, EmptyKeyFindsAnEmptyEntryUnderThePickListRule) {
    EXPECT_EQ(FindKey(Keys, "", EmptyKey::MatchesEmptyEntry), 2);
    EXPECT_EQ(FindKey(Keys, "\x1b", EmptyKey::MatchesEmptyEntry), 1);
    const std::vector<std::string> noEmpty = {KeyString(ScanEsc, CharEsc)};
    EXPECT_EQ(FindKey(noEmpty, "", EmptyKey::MatchesEmptyEntry), 0);
}

}  // namespace
}  // namespace zentavo
