#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "amortization/amortization_screen.h"
#include "amortization/report_titles.h"
#include "platform/platform.h"
#include "support/screen_test.h"
#include "tools/calendar/calendar_popup.h"
#include "ui/popups.h"

namespace zentavo::testing {

// The amortization screens over the scripted platform, run in a fresh temporary directory
// (saved files land there), with the real calendar and counting stand-ins for the other tools.
class AmortizationTest : public ScreenTest {
   protected:
    void SetUp() override {
        calculatorCalls = 0;
        notepadCalls = 0;
        Popups().Calculator = [](UiContext& c) {
            ++calculatorCalls;
            c.KeyCode = 0;
        };
        Popups().Calendar = CalendarPopup;
        Popups().Notepad = [](UiContext&) { ++notepadCalls; };
        RunTitles() = {};
        home = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "amortXXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        std::filesystem::current_path(dir);
    }
    void TearDown() override {
        Popups() = PopupTools{};
        RunTitles() = {};
        std::filesystem::current_path(home);
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    // Types the five fields from the first one, each left with Enter; the frequency field
    // starts as "M" and is emptied first.
    void TypeInputs(std::string_view principal, std::string_view rate, std::string_view payments,
                    std::string_view frequency, std::string_view payment) {
        sys.Type(principal).Press("Enter").Type(rate).Press("Enter").Type(payments);
        sys.Press("Enter").Press("Ctrl-End").Type(frequency).Press("Enter");
        sys.Type(payment).Press("Enter");
    }
    bool RunScreen() {
        return Run([&] { AmortizationScreen(ctx); });
    }
    int BeepCount() const {
        return static_cast<int>(
            std::count(sys.Sounds.begin(), sys.Sounds.end(), std::vector<Note>{{700, 4}}));
    }
    // The schedule line shown on list row `row` (11-22).
    std::string ListLine(int row) const {
        return sys.Text(row, 3, 75);
    }
    // The period column of the highlighted line.
    std::string HighlightedPeriod() const {
        for (int row = 11; row <= 22; ++row) {
            if (sys.Attr(row, 3) == 78)
                return sys.Text(row, 3, 6);
        }
        return "(none)";
    }
    // The bytes of a file in the test directory.
    static std::string FileBytes(const std::string& name) {
        std::ifstream file(name, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    static inline int calculatorCalls = 0;
    static inline int notepadCalls = 0;
    std::filesystem::path home;
    std::filesystem::path dir;
};

}  // namespace zentavo::testing
