#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/screen_test.h"
#include "ui/popups.h"

namespace zentavo::testing {

// A text expected at a screen position once the typing is done.
struct Shown {
    int Row = 0;
    int Column = 0;
    std::string Text;
};

// One run of a calculator screen: each entry of Typed is typed into the next field (over
// whatever it held) and left with Enter; past the last field the form wraps to field 1.
struct ScreenCase {
    std::string Name;
    void (*Screen)(UiContext& ctx) = nullptr;
    std::vector<std::string> Typed;
    std::vector<Shown> Expected;
};

// Screen cells a UTF-8 text covers.
inline int CellCount(const std::string& text) {
    int cells = 0;
    for (const char c : text) {
        cells += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return cells;
}

inline std::string Blanks(int n) {
    return std::string(static_cast<size_t>(n), ' ');
}

// What the fake pop-up tools saw.
struct ToolCalls {
    int Calculator = 0;
    int Calendar = 0;
    int Notepad = 0;
};
inline ToolCalls toolCalls;

class CalculatorScreenTest : public ScreenTest {
   protected:
    void SetUp() override {
        toolCalls = ToolCalls{};
        Popups().Calculator = [](UiContext& c) {
            ++toolCalls.Calculator;
            c.KeyCode = 0;
        };
        Popups().Calendar = [](UiContext& c, int) {
            ++toolCalls.Calendar;
            c.KeyCode = 0;
        };
        Popups().Notepad = [](UiContext&) { ++toolCalls.Notepad; };
    }
    void TearDown() override {
        Popups() = PopupTools{};
    }

    // Runs the case on a fresh record; the screen keeps waiting for input at the end.
    void RunCase(const ScreenCase& c) {
        SCOPED_TRACE(c.Name);
        ctx = UiContext{};
        for (const std::string& text : c.Typed) {
            sys.Press("Ctrl-End").Type(text).Press("Enter");
        }
        EXPECT_FALSE(Run([&] { c.Screen(ctx); }));
        for (const Shown& shown : c.Expected) {
            EXPECT_EQ(sys.Text(shown.Row, shown.Column, CellCount(shown.Text)), shown.Text)
                << "at row " << shown.Row << ", column " << shown.Column;
        }
    }
};

}  // namespace zentavo::testing
