#include "ui/pick_list.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "support/screen_test.h"
#include "ui/events.h"
#include "ui/save_rect.h"

namespace zentavo {
namespace {

// The main menu's window and 25 entries; "Entry 13" is the longest, 41 characters wide.
class PickListTest : public testing::ScreenTest {
   protected:
    void SetUp() override {
        for (int i = 1; i <= 25; ++i) {
            items.push_back("Entry " + std::to_string(i));
        }
        items[12] = std::string(41, 'L');
        ctx.Row = 10;
        ctx.Column = 3;
        ctx.LastRow = 22;
        ctx.LastColumn = 47;
        ctx.FrameStyle = 5;
        ctx.FrameColor = 31;
        ctx.TextColor = 31;
        ctx.HighlightColor = 78;
        ctx.MarkColor = 49;
        ctx.Selection = 1;
        exitKeys = {KeyString(0, 27), KeyString(0, 13)};
    }
    bool RunList(std::span<int16_t> marks = {}) {
        return Run([&] { PickList(ctx, items, marks, exitKeys); });
    }
    // Text of a menu slot (row 11 is the first) without the frame.
    std::string Slot(int row) {
        return sys.Text(row, 5, 41);
    }
    std::vector<std::string> items;
    std::vector<std::string> exitKeys;
};

// A wheel notch moves the highlight three entries as Down or Up would: silently stopping at
// an end, or going round it in a list that wraps.
TEST_F(PickListTest, WheelMovesTheHighlightThreeEntriesANotch) {
    struct Case {
        int notches;
        bool wrap;
        int chosen;
    };
    for (const Case c : {Case{1, false, 4}, Case{9, false, 25}, Case{-1, false, 1},
                         Case{-1, true, 23}, Case{3, false, 10}}) {
        ctx.Selection = 1;
        ctx.WrapAround = c.wrap ? 1 : 0;
        sys.Wheel(c.notches).Press("Enter");
        EXPECT_TRUE(RunList()) << c.notches;
        EXPECT_EQ(ctx.Selection, c.chosen) << c.notches << (c.wrap ? " wrapping" : "");
        EXPECT_TRUE(sys.Sounds.empty()) << c.notches;
    }
}

TEST_F(PickListTest, MenuGeometryOneColumnWithScrollBarOnTheRightEdge) {
    EXPECT_FALSE(RunList());
    EXPECT_EQ(sys.Text(11, 5, 8), "Entry 1 ");
    EXPECT_EQ(sys.Text(21, 5, 8), "Entry 11");
    EXPECT_EQ(sys.Attr(11, 5), 78);
    EXPECT_EQ(sys.Attr(11, 45), 78);  // the bar is the full entry width
    EXPECT_EQ(sys.Attr(11, 46), 31);
    // End scrolls by window heights: entries 23-25 at the top, the other slots blank.
    sys.Press("End");
    EXPECT_FALSE(Run([&] { PickList(ctx, items, {}, exitKeys); }));
    EXPECT_EQ(sys.Text(11, 5, 8), "Entry 23");
    EXPECT_EQ(sys.Text(13, 5, 8), "Entry 25");
    EXPECT_EQ(sys.Attr(13, 5), 78);
    EXPECT_EQ(Slot(14), std::string(41, ' '));
    EXPECT_EQ(sys.Text(11, 47, 1), "↑");
    EXPECT_EQ(sys.Text(21, 47, 1), "↓");
    for (int row = 12; row <= 20; ++row) {
        EXPECT_EQ(sys.Text(row, 47, 1), row == 20 ? "▓" : "░") << row;
    }
}

TEST_F(PickListTest, SelectionTwentyScrollsByWindowsThenUpScrollsByOneLine) {
    ctx.Selection = 20;
    EXPECT_FALSE(RunList());
    EXPECT_EQ(sys.Text(11, 5, 8), "Entry 12");
    EXPECT_EQ(sys.Attr(19, 5), 78);  // entry 20
    sys.Press("Up")
        .Press("Up")
        .Press("Up")
        .Press("Up")
        .Press("Up")
        .Press("Up")
        .Press("Up")
        .Press("Up")
        .Press("Up");
    EXPECT_FALSE(Run([&] { PickList(ctx, items, {}, exitKeys); }));
    EXPECT_EQ(sys.Text(11, 5, 8), "Entry 11");
    EXPECT_EQ(sys.Text(21, 5, 8), "Entry 21");
}

TEST_F(PickListTest, EnterEndsWithSelectionAndRestoresTheBackground) {
    sys.Screen().Fill(Cell{'#', 2});
    const auto before = sys.Screen().All();

    sys.Press("Down").Press("Down").Press("Enter");
    ASSERT_TRUE(RunList());
    EXPECT_EQ(ctx.Selection, 3);
    EXPECT_EQ(ctx.KeyChar, 13);
    EXPECT_EQ(sys.Screen().All(), before);
    EXPECT_EQ(SavedBlockCount(), 0);
    EXPECT_EQ(ctx.ListSignature, 0);
}

// However the list ends, its save-under block is given back: one kept per ending would pile
// up over a long session of menu clicks.
TEST_F(PickListTest, EveryWayOutRestoresTheBackgroundAndReleasesTheBlock) {
    struct Case {
        const char* how;
        std::function<void(HeadlessPlatform&)> act;
    } cases[] = {
        {"Enter", [](HeadlessPlatform& s) { s.Press("Enter"); }},
        {"click on an entry", [](HeadlessPlatform& s) { s.Click(14, 10); }},
        {"click outside", [](HeadlessPlatform& s) { s.Click(3, 60); }},
        {"click on the scroll bar, then Esc",
         [](HeadlessPlatform& s) { s.Click(15, 47).Press("Esc"); }},
    };
    for (const Case& c : cases) {
        sys.Screen().Fill(Cell{'#', 2});
        const auto before = sys.Screen().All();
        ctx.ClickOutsideExits = -1;
        c.act(sys);
        ASSERT_TRUE(RunList()) << c.how;
        EXPECT_EQ(sys.Screen().All(), before) << c.how;
        EXPECT_EQ(SavedBlockCount(), 0) << c.how;
        ReleaseAllRects();
    }
}

TEST_F(PickListTest, EmptyListShowsNoneAndGivesBackAnEmptyFirstEntry) {
    items.assign(3, "");
    sys.Press("Enter");
    ASSERT_TRUE(RunList());
    EXPECT_EQ(ctx.Selection, 1);
    EXPECT_TRUE(items[0].empty());
    sys.Press("Home");
    EXPECT_FALSE(RunList());
    EXPECT_EQ(sys.Text(11, 5, 6), " None ");
}

TEST_F(PickListTest, SpaceMarksAndTheHighlightOverAMarkBlinks) {
    std::vector<int16_t> marks(25, 0);
    sys.Press("Down").Press("Space").Press("Down").Press("Space").Press("Up");
    EXPECT_FALSE(RunList(marks));
    EXPECT_EQ(marks[1], 1);
    EXPECT_EQ(marks[2], 1);
    EXPECT_EQ(sys.Attr(12, 5), 78 + 128);  // entry 2: highlighted and marked
    EXPECT_EQ(sys.Attr(13, 5), 49);        // entry 3: marked
    EXPECT_EQ(sys.Attr(14, 5), 31);
}

TEST_F(PickListTest, InvalidKeysAreSilentUnlessErrorSoundIsZero) {
    sys.Press("Up").Press("x").Press("Esc");
    ASSERT_TRUE(RunList());
    EXPECT_TRUE(sys.Sounds.empty());
    ctx.ErrorSound = 0;
    sys.Press("Up").Press("Esc");
    ASSERT_TRUE(RunList());
    EXPECT_EQ(sys.Sounds.size(), 1u);
}

TEST_F(PickListTest, ClickChoosesOnReleaseAndRightClickIsEsc) {
    sys.Click(14, 10);
    ASSERT_TRUE(RunList());
    EXPECT_EQ(ctx.Selection, 4);
    sys.Click(14, 10, true);
    ASSERT_TRUE(RunList());
    EXPECT_EQ(ctx.KeyCode, 1);
    EXPECT_EQ(ctx.KeyChar, 27);
}

TEST_F(PickListTest, ClickOutsideEndsOnlyWhenAsked) {
    sys.Click(3, 60).Press("Down");
    EXPECT_FALSE(RunList());  // ignored: the Down after it was read too
    ctx.ClickOutsideExits = -1;
    sys.Click(3, 60);
    ASSERT_TRUE(RunList());
    EXPECT_EQ(ctx.KeyChar, 3);
    EXPECT_EQ(ctx.KeyCode, 60);
}

TEST_F(PickListTest, ScrollBarTrackAndArrowsMoveTheList) {
    sys.Click(20, 47);  // last track cell: the last entry
    EXPECT_FALSE(RunList());
    EXPECT_EQ(sys.Text(13, 5, 8), "Entry 25");
    EXPECT_EQ(sys.Attr(13, 5), 78);
    EXPECT_EQ(sys.Text(20, 47, 1), "▓");
    // Holding the down arrow repeats once per clock tick.
    ctx.Selection = 1;
    sys.MouseDown(21, 47).Wait(500).MouseUp();
    EXPECT_FALSE(RunList());
    int highlighted = 0;
    for (int row = 11; row <= 21; ++row) {
        if (sys.Attr(row, 5) == 78) {
            highlighted = row;
        }
    }
    const std::string entry = sys.Text(highlighted, 5, 8);
    const int number = std::stoi(entry.substr(6));
    EXPECT_GE(number, 6);  // about 9 steps in half a second
    EXPECT_LE(number, 12);
}

}  // namespace
}  // namespace zentavo
