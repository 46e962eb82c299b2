#include "ui/session.h"

#include <gtest/gtest.h>

#include "support/screen_test.h"
#include "ui/popups.h"
#include "ui/save_rect.h"

namespace zentavo {
namespace {

class SessionTest : public testing::ScreenTest {};

void NoCalculator(UiContext&) {}

// The accessors every screen uses read the installed session, so a second session sees
// none of the first one's state, and the first comes back intact.
TEST_F(SessionTest, AccessorsReadTheInstalledSession) {
    Session& original = CurrentSession();
    Ui().PrinterPort = 3;
    Popups().Calculator = NoCalculator;
    {
        Session other;
        InstallSession(other);
        EXPECT_EQ(Ui().PrinterPort, 1);
        EXPECT_EQ(Popups().Calculator, nullptr);
        Ui().MonoOverride = true;
        InstallSession(original);
    }
    EXPECT_EQ(Ui().PrinterPort, 3);
    EXPECT_FALSE(Ui().MonoOverride);
    EXPECT_EQ(Popups().Calculator, NoCalculator);
}

TEST_F(SessionTest, ResetStartsAfreshAndReleasesSavedRectangles) {
    CurrentSession().Notepad[0] = "note";
    CurrentSession().Titles[4] = "Loan 42";
    Ui().ExitGuard = ExitGuardArmed;
    ctx.Row = 5;
    ctx.LastRow = 6;
    ctx.Column = 5;
    ctx.LastColumn = 10;
    ctx.SaveSegment = 0;
    ASSERT_GT(SaveRect(ctx), 0);
    ResetSession();
    EXPECT_EQ(CurrentSession().Notepad[0], "");
    EXPECT_EQ(CurrentSession().Titles[4], "");
    EXPECT_EQ(Ui().ExitGuard, ExitGuardOff);
    EXPECT_EQ(SavedBlockCount(), 0);
}

}  // namespace
}  // namespace zentavo
