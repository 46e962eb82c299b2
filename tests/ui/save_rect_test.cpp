/*
 * Checks saving a screen rectangle with its shadow into a block and restoring it whole, in part,
 * or moved to another row. SaveRect returns a positive value on success; RestoreRect returns 0, -1
 * once the block is gone and -2 when the target leaves the screen. A restore releases the block
 * unless Option is 1, which keeps it until ReleaseRect.
 */
#include "ui/save_rect.h"

#include <gtest/gtest.h>

#include "support/screen_test.h"
#include "ui/draw_box.h"
#include "ui/screen_text.h"

namespace zentavo {
namespace {

class SaveRectTest : public testing::ScreenTest {
   protected:
    void SetUp() override {
        for (int r = 1; r <= 25; ++r) {
            for (int c = 1; c <= 80; ++c) {
                // Letter and attribute follow r + c, so a misplaced cell shows: row 5, column 10
                // holds P with attribute 15.
                sys.Screen().At(r, c) = Cell{static_cast<uint8_t>('A' + (r + c) % 26),
                                             static_cast<uint8_t>(r + c)};
            }
        }
        original = sys.Screen().All();
        ctx.Row = 5;
        ctx.Column = 10;
        ctx.LastRow = 8;
        ctx.LastColumn = 20;
        ctx.ShadowColor = 8;
        ctx.ShadowSide = 0;
        ctx.SaveSegment = 0;
        ctx.Option = 0;
        ctx.Relocate = 0;
    }
    CellScreen::Cells original{};
};

TEST_F(SaveRectTest, RestoreBringsBackBoxAndShadowAndReleasesTheBlock) {
    ASSERT_GT(SaveRect(ctx), 0);
    DrawBox(ctx);
    EXPECT_NE(sys.Screen().All(), original);
    EXPECT_EQ(RestoreRect(ctx), 0);
    EXPECT_EQ(sys.Screen().All(), original);
    EXPECT_EQ(SavedBlockCount(), 0);
    EXPECT_EQ(RestoreRect(ctx), -1);  // the block is gone
}

TEST_F(SaveRectTest, OptionKeepsTheBlockForASecondRestore) {
    ctx.Option = 1;
    SaveRect(ctx);
    DrawBox(ctx);
    EXPECT_EQ(RestoreRect(ctx), 0);
    DrawBox(ctx);
    EXPECT_EQ(RestoreRect(ctx), 0);
    EXPECT_EQ(sys.Screen().All(), original);
    ReleaseRect(ctx);
    EXPECT_EQ(SavedBlockCount(), 0);
}

TEST_F(SaveRectTest, RelocatedRestoreAndTheCasesThatDoNotFit) {
    ctx.Option = 1;
    SaveRect(ctx);  // rows 5-9, columns 10-22 with the shadow
    ctx.Relocate = 1;
    ctx.RelocateRow = 1;
    ctx.CurrentField = 1;
    EXPECT_EQ(RestoreRect(ctx), 0);
    // Cells index as (row - 1) * 80 + column - 1; the saved 5 by 13 block lands with its corner at
    // 1,1, so row 9, column 22 reaches 5,13.
    EXPECT_EQ(sys.Screen().At(1, 1), original[4 * 80 + 9]);
    EXPECT_EQ(sys.Screen().At(5, 13), original[8 * 80 + 21]);
    auto before = sys.Screen().All();
    ctx.RelocateRow = 22;  // five rows from row 22 pass row 25
    EXPECT_EQ(RestoreRect(ctx), -2);
    EXPECT_EQ(sys.Screen().All(), before);
    ctx.Relocate = 0;
    ctx.Row = 4;  // a part reaching outside the saved rectangle
    EXPECT_EQ(RestorePart(ctx), -2);
    ReleaseRect(ctx);
}

TEST_F(SaveRectTest, RestorePartPutsBackOnlyThatPart) {
    SaveRect(ctx);
    sys.Screen().Fill(Cell{' ', 7});
    ctx.Row = 6;
    ctx.LastRow = 6;
    ctx.Column = 12;
    ctx.LastColumn = 13;
    ctx.Option = 0;
    EXPECT_EQ(RestorePart(ctx), 0);
    // Row 6, column 12 is index 5 * 80 + 11; its neighbours outside the part stay as filled.
    EXPECT_EQ(sys.Screen().At(6, 12), original[5 * 80 + 11]);
    EXPECT_EQ(sys.Screen().At(6, 14), (Cell{' ', 7}));
    EXPECT_EQ(sys.Screen().At(5, 12), (Cell{' ', 7}));
}

TEST_F(SaveRectTest, RectangleOffTheScreenFailsAndShadowIsClippedFirst) {
    ctx.Row = 24;
    ctx.LastRow = 26;
    // Row 26 is off the 25-row screen, so the save fails with -1.
    EXPECT_EQ(SaveRect(ctx), -1);
    // A box on the bottom row saves without its band instead of failing.
    ctx.LastRow = 25;
    EXPECT_GT(SaveRect(ctx), 0);
    ReleaseRect(ctx);
}

TEST_F(SaveRectTest, WholeScreenSaveAndRestore) {
    SaveScreen();
    sys.Screen().Fill(Cell{'x', 1});
    RestoreScreen();
    EXPECT_EQ(sys.Screen().All(), original);
}

}  // namespace
}  // namespace zentavo
