#include "ui/status_line.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "support/screen_test.h"
#include "ui/event_view.h"
#include "ui/main_screen.h"

namespace zentavo {
namespace {

class StatusLineTest : public testing::ScreenTest {};

TEST_F(StatusLineTest, MainLineDrawsEachKeyWhereItsClickLands) {
    DrawStatusLine(ctx, true);
    EXPECT_EQ(sys.RowText(25).substr(14),
              "F1 - Calculator   F2 - Calendar   F3 - Notepad   ESC - Exit       ");
    // Every key name is drawn inside the columns a click on it covers.
    for (const StatusKey& key : MainStatusLine().Keys) {
        SCOPED_TRACE(key.Name);
        EXPECT_EQ(sys.Text(StatusRow, key.Column, static_cast<int>(key.Name.size())), key.Name);
        EXPECT_EQ(sys.Attr(StatusRow, key.Column), KeyLabelColor);
        const int labelColumn = key.Column + static_cast<int>(key.Name.size()) + 1;
        EXPECT_EQ(sys.Text(StatusRow, labelColumn, static_cast<int>(key.Label.size())), key.Label);
        EXPECT_EQ(sys.Attr(StatusRow, labelColumn), StatusColor);
        EXPECT_GE(key.Column, key.ClickFirst);
        EXPECT_LE(key.Column + static_cast<int>(key.Name.size()) - 1, key.ClickLast);
    }
}

TEST_F(StatusLineTest, WithoutTheEscItemItsColumnsAreBlank) {
    DrawStatusLine(ctx, false);
    EXPECT_EQ(sys.Text(25, 62, 18), std::string(18, ' '));
    EXPECT_EQ(sys.Attr(25, 70), StatusColor);
}

// A click on row 25 becomes the F-key whose label covers its column; the Esc label and
// the gaps leave the column alone (the exit confirmation reads the Esc label).
TEST_F(StatusLineTest, ClickColumnsMapToTheirKeys) {
    struct Case {
        int Row, Column, KeyCode;
    };
    const Case cases[] = {
        {25, 15, ScanF1}, {25, 29, ScanF1}, {25, 30, 30},     {25, 33, ScanF2},
        {25, 45, ScanF2}, {25, 49, ScanF3}, {25, 61, ScanF3}, {25, 62, 62},
        {25, 70, 70},     {25, 5, 5},       {24, 20, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Column);
        ctx.KeyChar = static_cast<int16_t>(c.Row);
        ctx.KeyCode = static_cast<int16_t>(c.Column);
        MapStatusClick(ctx);
        EXPECT_EQ(ctx.KeyCode, c.KeyCode);
        EXPECT_EQ(ctx.KeyChar, c.Row);
    }
}

}  // namespace
}  // namespace zentavo
