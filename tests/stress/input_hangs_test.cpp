// The whole program headless under input orders that once wedged the key queue: a mouse
// press, a key and then the release; mouse reports on a terminal without a mouse. A guard
// stops a run that keeps showing frames without ever waiting for input.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "shell/main_menu.h"
#include "shell/shell_state.h"
#include "tools/calculator/calculator.h"
#include "ui/save_rect.h"
#include "ui/session.h"
#include "ui/ui_context.h"

namespace zentavo {
namespace {

struct Spinning {};

class GuardedPlatform : public HeadlessPlatform {
   public:
    void Present() override {
        HeadlessPlatform::Present();
        if (++framesSinceWait_ > 10000) {
            throw Spinning{};
        }
    }

   protected:
    void ReadInput(int timeoutMs) override {
        if (timeoutMs != 0) {
            framesSinceWait_ = 0;
        }
        HeadlessPlatform::ReadInput(timeoutMs);
    }

   private:
    long framesSinceWait_ = 0;
};

constexpr std::string_view MenuStatus =
    "              F1 - Calculator   F2 - Calendar   F3 - Notepad   ESC - Exit       ";

class InputHangs : public ::testing::Test {
   protected:
    InputHangs() {
        SetSys(&sys);
        Reset();
    }
    static void Reset() {
        Shell() = ShellState{};
        ResetSession();
        TheDeskCalculator() = DeskCalculator{};
        InstallPopupTools();
    }
    ~InputHangs() override {
        SetSys(nullptr);
    }
    // Runs the program until the script is used up; false when it spun instead.
    bool RunUntilScriptEnds() {
        try {
            RunZentavo("");
        } catch (const ScriptEnded&) {
            return true;
        } catch (const Spinning&) {
            return false;
        }
        return true;
    }
    bool AtMainMenu() const {
        return sys.RowText(25) == MenuStatus && sys.Text(15, 25, 10) != "Do you wan";
    }
    int HighlightedMenuRow() const {
        for (int row = 11; row <= 21; ++row) {
            if (sys.Attr(row, 5) == 78) {
                return row;
            }
        }
        return 0;
    }
    void OpenEntry(int entry) {
        sys.Press("Home");
        for (int i = 1; i < entry; ++i) {
            sys.Press("Down");
        }
        sys.Press("Enter");
    }

    GuardedPlatform sys;
};

// Press, a key, the release, in the screens that wait for the buttons to come up; the key
// typed while the button was down is read afterwards, so Esc still closes the screen.
TEST_F(InputHangs, KeyTypedWhileAButtonIsDownNeverBlocksTheRelease) {
    struct Case {
        const char* name;
        int entry;     // menu entry to open; 0 = F1
        int row, col;  // a cell inside the screen's window that does nothing
        bool oneRead;
        int escapes;  // Esc keys from that screen to the exit question
    };
    const Case cases[] = {
        {"calculator, separate reads", 0, 20, 60, false, 2},
        {"calculator, one read", 0, 20, 60, true, 2},
        {"calendar", 23, 20, 40, false, 2},
        {"Date Calculations", 22, 20, 40, false, 2},
        {"Date Calculations, one read", 22, 20, 40, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        if (c.entry == 0) {
            sys.Press("F1");
        } else {
            OpenEntry(c.entry);
        }
        if (c.oneRead) {
            const std::string at = std::to_string(c.col) + ";" + std::to_string(c.row);
            sys.Send("\x1b[<0;" + at + "M5\x1b[<0;" + at + "m");
        } else {
            sys.MouseDown(c.row, c.col).Type("5").MouseUp();
        }
        // Every screen on the way out must read its keys again.
        for (int i = 0; i < c.escapes; ++i) {
            sys.Press("Esc");
        }
        ASSERT_TRUE(RunUntilScriptEnds()) << sys.Dump();
        EXPECT_EQ(sys.Text(15, 25, 36), "Do you want to Exit Zentavo ? Yes/No") << sys.Dump();
        EXPECT_TRUE(sys.ScriptDone());
    }
}

// A terminal without a mouse can still send mouse reports (one left in mouse mode by a
// program that crashed): they are dropped, and the keys after them work.
TEST_F(InputHangs, MouseReportsWithoutAMouseAreDropped) {
    sys.SetMouseButtons(0);
    sys.Send("\x1b[<0;10;14M").Send("\x1b[<0;10;14m").Press("Down");
    sys.Send("\x1b[M !.\x1b[M#!.").Press("Down");
    ASSERT_TRUE(RunUntilScriptEnds()) << sys.Dump();
    EXPECT_TRUE(AtMainMenu());
    EXPECT_EQ(HighlightedMenuRow(), 13) << sys.Dump();
}

}  // namespace
}  // namespace zentavo
