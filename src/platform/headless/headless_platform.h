#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key_decoder.h"
#include "platform/platform.h"

namespace zentavo {

// Thrown by the headless backend when a screen waits for input after the script has run out:
// the test has seen everything it scripted. Only tests catch it.
struct ScriptEnded {};

// The backend the tests drive: scripted keys and mouse actions, a fixed clock, recorded
// sounds and printer bytes, and a text dump of the screen.
class HeadlessPlatform : public Platform {
   public:
    HeadlessPlatform();

    // --- Script, consumed in order.
    // A key by name ("Down", "F1", "Ctrl-PgUp", "Alt-F", "Shift-Tab", "Enter", "Esc", ...)
    // or a single character. Unknown names are a test mistake and abort.
    HeadlessPlatform& Press(std::string_view name);
    // Each character typed as its own key.
    HeadlessPlatform& Type(std::string_view text);
    HeadlessPlatform& Key(const KeyEvent& key);
    // Mouse actions; a click is a press and a release at the same cell.
    HeadlessPlatform& MouseDown(int row, int col, bool right = false);
    HeadlessPlatform& MouseMove(int row, int col);
    HeadlessPlatform& MouseUp();
    HeadlessPlatform& Click(int row, int col, bool right = false);
    // Wheel notches: negative up, positive down, one input item each.
    HeadlessPlatform& Wheel(int notches);
    // Bytes as a terminal sends them (keys, escape sequences, mouse reports), decoded as
    // the terminal backend decodes them and delivered in one read, in arrival order. Mouse
    // reports arrive whether or not a mouse is in use, as from a real terminal.
    HeadlessPlatform& Send(std::string_view bytes);
    // Lets the clock run for ms milliseconds before the rest of the script is delivered
    // (held-button repeats happen meanwhile).
    HeadlessPlatform& Wait(int ms);
    bool ScriptDone() const {
        return script_.empty() && input_.Empty();
    }

    // --- Set-up.
    void SetMouseButtons(int buttons) {
        SetMouseButtonCount(buttons);
    }
    void SetMonochrome(bool on) {
        monochrome_ = on;
    }
    void SetToday(CalendarDate date) {
        today_ = date;
    }

    // --- What the program produced.
    // The screen as 25 lines of UTF-8, each closed by '|' so trailing blanks show.
    std::string Dump() const;
    // One row's text, UTF-8, without the closing '|'.
    std::string RowText(int row) const;
    // len cells from (row, col) as UTF-8.
    std::string Text(int row, int col, int len) const;
    uint8_t Attr(int row, int col) const {
        return Screen().At(row, col).Attr;
    }
    // Sounds played, one entry per sound.
    std::vector<std::vector<Note>> Sounds;
    // Bytes sent to printer ports 1-4, and what every print job answers.
    std::map<int, std::string> Printed;
    PrintResult PrintAnswer;
    int PresentCount = 0;

    void Present() override;
    void PlayNotes(std::span<const Note> notes) override;
    CalendarDate Today() override {
        return today_;
    }
    double Seconds() override {
        return static_cast<double>(clockMs_) / 1000.0;
    }
    PrintResult PrintBytes(int port, std::string_view bytes) override;

   protected:
    void ReadInput(int timeoutMs) override;

   private:
    struct Step {
        enum class Kind { Input, Bytes, Wait };
        Kind What = Kind::Input;
        InputItem Item{};
        std::string Bytes;
        int Ms = 0;
    };
    HeadlessPlatform& Add(const InputItem& item);

    std::deque<Step> script_;
    MouseSample scriptMouse_{};
    KeyDecoder decoder_;
    CalendarDate today_{12, 12, 2026};
    long long clockMs_ = 0;
};

// The key a name stands for ("F1", "Ctrl-End", "a"); false when the name is unknown.
bool KeyByName(std::string_view name, KeyEvent& key);

}  // namespace zentavo
