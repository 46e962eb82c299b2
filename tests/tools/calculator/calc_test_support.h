#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/keys.h"
#include "tools/calculator/calc_engine.h"

namespace zentavo::testing {

// A calculator freshly opened on the 80 x 25 screen, driven by typed characters, that keeps
// everything the keys printed and how often the error sound played.
struct CalcDriver {
    CalculatorState State;
    std::vector<std::string> Printed;
    int Sounds = 0;
    CalcReaction Last;
    std::vector<std::string> ExitKeys{std::string(1, '\x1b'), std::string()};

    CalcDriver() {
        PrepareCalculator(State, 25, 80);
        State.Opened = true;
    }

    CalcDriver& Press(const KeyEvent& key) {
        Last = CalculatorKey(State, key, ExitKeys);
        Printed.insert(Printed.end(), Last.Printed.begin(), Last.Printed.end());
        if (Last.ErrorSound)
            ++Sounds;
        return *this;
    }

    // Each character is one key; "\b" is Backspace, "\r" Enter.
    CalcDriver& Type(std::string_view keys) {
        for (const char c : keys) Press(KeyForChar(static_cast<uint8_t>(c)));
        return *this;
    }

    CalcDriver& Extended(uint8_t scan) {
        return Press(ExtendedKey(scan));
    }

    // The display without its blanks.
    std::string Shown() const {
        const std::size_t first = State.Display.find_first_not_of(' ');
        const std::size_t last = State.Display.find_last_not_of(' ');
        if (first == std::string::npos)
            return {};
        return State.Display.substr(first, last - first + 1);
    }
};

// A tape line as the tape holds it: right-aligned in 23 characters.
inline std::string OnTape(std::string_view text) {
    return std::string(23 - text.size(), ' ') + std::string(text);
}

}  // namespace zentavo::testing
