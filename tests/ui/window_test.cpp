/*
 * Tests that opening a window over a dotted grey screen draws its frame, title, interior and
 * shadow, and updates the context record. They also check that closing with a whole-screen save
 * restores the screen exactly, that Keep and unset fields take the context's values, and that the
 * monochrome override whitens the window.
 */
#include "ui/window.h"

#include <gtest/gtest.h>

#include "support/screen_test.h"

namespace zentavo {
namespace {

class WindowTest : public testing::ScreenTest {
   protected:
    void SetUp() override {
        // A known fill lets the tests spot untouched cells and compare whole-screen dumps.
        sys.Screen().Fill(Cell{'.', Attr(Grey, Black)});
    }
};

constexpr Window Notice = {
    .Top = 5,
    .Left = 10,
    .Bottom = 8,
    .Right = 30,
    .FrameColor = WindowColor,
    .TextColor = PromptColor,
    .ShadowColor = WindowShadowColor,
    .ShadowSide = ShadowLowerRight,
    .Title = {5, 12, "[Note]"},
    .TitleColor = ScreenTitleColor,
    .Save = SaveUnder::WholeScreen,
};

TEST_F(WindowTest, OpenDrawsBoxAndTitleAndCloseRestoresTheScreen) {
    const std::string before = sys.Dump();
    OpenWindow(ctx, Notice);
    EXPECT_EQ(sys.Text(5, 10, 2), "█▀");
    EXPECT_EQ(sys.Text(5, 12, 6), "[Note]");
    EXPECT_EQ(sys.Attr(5, 12), ScreenTitleColor);
    EXPECT_EQ(sys.Attr(6, 11), PromptColor);
    // Row 9 is one below Bottom 8, where the lower-right shadow falls.
    EXPECT_EQ(sys.Attr(9, 12), WindowShadowColor);
    // The record holds the window, its text colour the interior's, not the title's.
    EXPECT_EQ(ctx.LastRow, 8);
    EXPECT_EQ(ctx.TextColor, PromptColor);
    CloseWindow(Notice);
    EXPECT_EQ(sys.Dump(), before);
}

TEST_F(WindowTest, KeptFieldsComeFromTheScreenUnderneath) {
    ctx.ShadowColor = ListShadowColor;
    ctx.ShadowSide = ShadowLowerLeft;
    ctx.FrameColor = BarColor;
    // The shadow fields are left unset here, and the checks below show they also take the
    // context's values.
    OpenWindow(ctx, Window{.Top = 5, .Left = 10, .Bottom = 8, .Right = 30, .FrameColor = Keep});
    EXPECT_EQ(sys.Attr(5, 10), BarColor);
    EXPECT_EQ(sys.Attr(9, 8), ListShadowColor);  // lower left
    // Column 31, just right of Right 30, stays unshaded because the shadow falls on the left.
    EXPECT_EQ(sys.Attr(9, 31), Attr(Grey, Black));
}

// Under the monochrome override every colour of the window turns bright white; a title
// that keeps its colour stays as given.
TEST_F(WindowTest, MonochromeOverrideReachesEveryPartButAKeptTitle) {
    Ui().MonoOverride = true;
    Window window = Notice;
    OpenWindow(ctx, window);
    EXPECT_EQ(sys.Attr(5, 10), BrightWhite);
    EXPECT_EQ(sys.Attr(6, 11), BrightWhite);
    EXPECT_EQ(sys.Attr(5, 12), BrightWhite);
    // Closing first restores the fill, so the second open draws over the same screen.
    CloseWindow(window);
    window.MonoTitle = false;
    OpenWindow(ctx, window);
    EXPECT_EQ(sys.Attr(5, 12), ScreenTitleColor);
    EXPECT_EQ(sys.Attr(5, 10), BrightWhite);
}

}  // namespace
}  // namespace zentavo
