#include "ui/draw_box.h"

#include <gtest/gtest.h>

#include "support/screen_test.h"
#include "ui/screen_text.h"

namespace zentavo {
namespace {

class DrawBoxTest : public testing::ScreenTest {
   protected:
    void SetUp() override {
        sys.Screen().Fill(Cell{'.', 7});
        ctx.FrameStyle = 2;
        ctx.FrameColor = 31;
        ctx.TextColor = 23;
        ctx.ShadowColor = 8;
        ctx.ShadowWidth = 2;
        ctx.ShadowHeight = 1;
    }
    void Box(int top, int left, int bottom, int right, int side) {
        ctx.Row = static_cast<int16_t>(top);
        ctx.Column = static_cast<int16_t>(left);
        ctx.LastRow = static_cast<int16_t>(bottom);
        ctx.LastColumn = static_cast<int16_t>(right);
        ctx.ShadowSide = static_cast<int16_t>(side);
        DrawBox(ctx);
    }
    // Cells of the rectangle that carry the shadow colour and were not part of the box.
    int ShadedOutside(int top, int left, int bottom, int right) {
        int shaded = 0;
        for (int r = 1; r <= 25; ++r) {
            for (int c = 1; c <= 80; ++c) {
                bool inBox = r >= top && r <= bottom && c >= left && c <= right;
                if (!inBox && sys.Attr(r, c) == 8) {
                    ++shaded;
                }
            }
        }
        return shaded;
    }
};

TEST_F(DrawBoxTest, MainMenuBoxShadesBandAndStrip) {
    Box(10, 3, 22, 47, 0);
    EXPECT_EQ(sys.Text(10, 3, 3), "╔══");
    EXPECT_EQ(sys.Text(22, 45, 3), "══╝");
    EXPECT_EQ(sys.Text(15, 4, 3), "   ");
    EXPECT_EQ(sys.Attr(15, 4), 23);
    // Row 23 columns 5-49 and columns 48-49 of rows 11-23; shadow cells keep characters.
    for (int c = 5; c <= 49; ++c) {
        EXPECT_EQ(sys.Attr(23, c), 8) << c;
    }
    for (int r = 11; r <= 23; ++r) {
        EXPECT_EQ(sys.Attr(r, 48), 8) << r;
        EXPECT_EQ(sys.Attr(r, 49), 8) << r;
    }
    EXPECT_EQ(sys.Text(23, 5, 1), ".");
    EXPECT_EQ(ShadedOutside(10, 3, 22, 47), 45 + 2 * 12);  // rows 11-22 of the strip, row 23 in the band
}

TEST_F(DrawBoxTest, ShadowThatWouldLeaveTheScreenIsDropped) {
    struct Case {
        int top, left, bottom, right, side, shaded;
    } cases[] = {
        {20, 10, 25, 30, 0, 0},          // band below row 25, strip reaching row 26
        {20, 10, 24, 30, 0, 29},  // both fit; they share two corner cells
        {1, 10, 5, 30, 2, 0},            // band above row 1, strip reaching row 0
        {5, 2, 9, 20, 1, 0},             // shifted left off the screen: neither fits
        {5, 10, 9, 79, 0, 0},            // strip past column 80, band to column 81
        {2, 10, 6, 30, 3, 29},   // upper left, all on screen
    };
    for (const Case& c : cases) {
        sys.Screen().Fill(Cell{'.', 7});
        Box(c.top, c.left, c.bottom, c.right, c.side);
        EXPECT_EQ(ShadedOutside(c.top, c.left, c.bottom, c.right), c.shaded)
            << c.top << "," << c.left << " side " << c.side;
    }
}

TEST_F(DrawBoxTest, OneRowBoxHasOnlyItsTopRow) {
    ctx.ShadowColor = 0;
    Box(5, 10, 5, 14, 0);
    EXPECT_EQ(sys.Text(5, 10, 5), "╔═══╗");
    EXPECT_EQ(sys.Text(6, 10, 5), ".....");
}

TEST_F(DrawBoxTest, ZeroTextColorKeepsInteriorAndStyleAboveSevenRepeatsOneCharacter) {
    ctx.ShadowColor = 0;
    ctx.TextColor = 0;
    ctx.FrameStyle = '*';
    Box(3, 3, 6, 8, 0);
    EXPECT_EQ(sys.Text(3, 3, 6), "******");
    EXPECT_EQ(sys.Text(4, 3, 6), "*....*");
    EXPECT_EQ(sys.Attr(4, 5), 7);
}

TEST_F(DrawBoxTest, PrintAtWithZeroColorKeepsAttributesAndWrapsRows) {
    PrintAtColor("ab", 1, 1, 0x4E);
    ctx.Row = 1;
    ctx.Column = 1;
    ctx.TextColor = 0;
    PrintAt(ctx, "XY");
    EXPECT_EQ(sys.Text(1, 1, 2), "XY");
    EXPECT_EQ(sys.Attr(1, 2), 0x4E);
    PrintAtColor("1234", 1, 79, 7);
    EXPECT_EQ(sys.Text(1, 79, 2), "12");
    EXPECT_EQ(sys.Text(2, 1, 2), "34");
    PrintAtColor("end", 25, 80, 7);  // nothing past the last cell
    EXPECT_EQ(sys.Text(25, 80, 1), "e");
}

}  // namespace
}  // namespace zentavo
