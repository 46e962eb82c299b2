/*
 * Scripted test backend: the builder methods queue steps in script_, and ReadInput hands out one
 * step per call while the program waits. Input and key steps go straight into the input queue,
 * byte steps run through the same key decoder the terminal uses, and wait steps advance a fake
 * clock. The output calls only record what they get: Present counts frames, PlayNotes keeps each
 * sound, and PrintBytes stores bytes per port unless the preset answer is a failure. KeyByName
 * turns the key names tests use into key events for Press.
 */
#include "platform/headless/headless_platform.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/cp437.h"

namespace zentavo {

namespace {

// These names are checked before the single-character and Ctrl-letter forms in KeyByName.
// Shift-Tab carries no character, only the left-shift flag, and KeypadEnter reads the same as
// Enter.
const std::pair<std::string_view, KeyEvent> NamedKeys[] = {
    {"Esc", {ScanEsc, 27, 0}},
    {"Enter", {ScanEnter, 13, 0}},
    {"KeypadEnter", {ScanEnter, 13, 0}},
    {"Backspace", {ScanBackspace, 8, 0}},
    {"Tab", {ScanTab, 9, 0}},
    {"Shift-Tab", {ScanTab, 0, ShiftLeft}},
    {"Space", {ScanSpace, ' ', 0}},
    {"F1", {ScanF1, 0, 0}},
    {"F2", {ScanF2, 0, 0}},
    {"F3", {ScanF3, 0, 0}},
    {"F4", {ScanF4, 0, 0}},
    {"F5", {ScanF5, 0, 0}},
    {"F6", {ScanF6, 0, 0}},
    {"F7", {ScanF7, 0, 0}},
    {"F8", {ScanF8, 0, 0}},
    {"F9", {ScanF9, 0, 0}},
    {"F10", {ScanF10, 0, 0}},
    {"Home", {ScanHome, 0, 0}},
    {"Up", {ScanUp, 0, 0}},
    {"PgUp", {ScanPgUp, 0, 0}},
    {"Left", {ScanLeft, 0, 0}},
    {"Right", {ScanRight, 0, 0}},
    {"End", {ScanEnd, 0, 0}},
    {"Down", {ScanDown, 0, 0}},
    {"PgDn", {ScanPgDn, 0, 0}},
    {"Ins", {ScanIns, 0, 0}},
    {"Del", {ScanDel, 0, 0}},
    {"Ctrl-Left", {ScanCtrlLeft, 0, ShiftCtrl}},
    {"Ctrl-Right", {ScanCtrlRight, 0, ShiftCtrl}},
    {"Ctrl-End", {ScanCtrlEnd, 0, ShiftCtrl}},
    {"Ctrl-PgDn", {ScanCtrlPgDn, 0, ShiftCtrl}},
    {"Ctrl-Home", {ScanCtrlHome, 0, ShiftCtrl}},
    {"Ctrl-PgUp", {ScanCtrlPgUp, 0, ShiftCtrl}},
    {"Alt-F", {ScanAltF, 0, ShiftAlt}},
};

}  // namespace

bool KeyByName(std::string_view name, KeyEvent& key) {
    for (const auto& [keyName, event] : NamedKeys) {
        if (keyName == name) {
            key = event;
            return true;
        }
    }
    // Any single byte, such as "a" or "1", becomes the key that types it; this check runs only
    // after the table has found no match.
    if (name.size() == 1) {
        key = KeyForChar(static_cast<uint8_t>(name[0]));
        return true;
    }
    // Ctrl-letter: the control character with the letter's scan code.
    if (name.size() == 6 && name.substr(0, 5) == "Ctrl-" && name[5] >= 'A' && name[5] <= 'Z') {
        // For example, "Ctrl-C" gives 'C' - 'A' + 1 = 3 as the character.
        key = KeyForChar(static_cast<uint8_t>(name[5] - 'A' + 1));
        return true;
    }
    return false;
}

HeadlessPlatform::HeadlessPlatform() {
    // Tests see a two-button mouse unless they call SetMouseButtons.
    SetMouseButtonCount(2);
}

HeadlessPlatform& HeadlessPlatform::Add(const InputItem& item) {
    script_.push_back(Step{Step::Kind::Input, item, {}, 0});
    return *this;
}

HeadlessPlatform& HeadlessPlatform::Send(std::string_view bytes) {
    script_.push_back(Step{Step::Kind::Bytes, {}, std::string(bytes), 0});
    return *this;
}

HeadlessPlatform& HeadlessPlatform::Press(std::string_view name) {
    KeyEvent key;
    if (!KeyByName(name, key)) {
        std::fprintf(stderr, "headless: unknown key name '%.*s'\n", static_cast<int>(name.size()),
                     name.data());
        std::abort();
    }
    return Key(key);
}

HeadlessPlatform& HeadlessPlatform::Type(std::string_view text) {
    for (char ch : text) {
        Key(KeyForChar(static_cast<uint8_t>(ch)));
    }
    return *this;
}

HeadlessPlatform& HeadlessPlatform::Key(const KeyEvent& key) {
    return Add(InputItem::ForKey(key));
}

HeadlessPlatform& HeadlessPlatform::MouseDown(int row, int col, bool right) {
    // The sample is kept so that later moves and the release carry the same buttons and position:
    // MouseDown(3, 5) then MouseMove(4, 5) reports row 4 with the left button still down.
    scriptMouse_ = MouseSample{row, col, !right, right};
    return Add(InputItem::ForMouse(scriptMouse_));
}

HeadlessPlatform& HeadlessPlatform::MouseMove(int row, int col) {
    scriptMouse_.Row = row;
    scriptMouse_.Column = col;
    return Add(InputItem::ForMouse(scriptMouse_));
}

HeadlessPlatform& HeadlessPlatform::MouseUp() {
    scriptMouse_.Left = false;
    scriptMouse_.Right = false;
    return Add(InputItem::ForMouse(scriptMouse_));
}

HeadlessPlatform& HeadlessPlatform::Click(int row, int col, bool right) {
    MouseDown(row, col, right);
    return MouseUp();
}

HeadlessPlatform& HeadlessPlatform::Wheel(int notches) {
    // Wheel(-3) queues three items of -1 each; Wheel(0) queues nothing.
    for (int i = 0; i < std::abs(notches); ++i) {
        Add(InputItem::ForWheel(notches < 0 ? -1 : 1));
    }
    return *this;
}

HeadlessPlatform& HeadlessPlatform::Wait(int ms) {
    script_.push_back(Step{Step::Kind::Wait, {}, {}, ms});
    return *this;
}

void HeadlessPlatform::ReadInput(int timeoutMs) {
    // The scripted user acts only while the program waits, one action at a time, so every
    // action meets the screen the previous one produced.
    if (timeoutMs == 0) {
        // A zero-timeout poll delivers nothing and leaves the clock alone.
        return;
    }
    if (script_.empty()) {
        throw ScriptEnded{};
    }
    Step& next = script_.front();
    if (next.What == Step::Kind::Wait) {
        // A negative timeout waits without limit and takes the whole wait; a positive one takes at
        // most itself. A 500 ms Wait read with a 200 ms timeout advances the clock by 200 and
        // leaves 300 for the next read.
        const int step = timeoutMs > 0 ? std::min(timeoutMs, next.Ms) : next.Ms;
        clockMs_ += step;
        next.Ms -= step;
        if (next.Ms <= 0) {
            script_.pop_front();
        }
        return;
    }
    if (next.What == Step::Kind::Bytes) {
        // A whole read: what it leaves unfinished (a lone Esc) is settled as the terminal
        // backend settles it once nothing more comes.
        std::vector<InputItem> items;
        decoder_.Feed(next.Bytes, clockMs_, items);
        decoder_.Expire(clockMs_ + KeyDecoder::SequenceWaitMs, items);
        for (const InputItem& item : items) {
            input_.Push(item);
        }
    } else {
        input_.Push(next.Item);
    }
    script_.pop_front();
}

void HeadlessPlatform::Present() {
    ++PresentCount;
}

void HeadlessPlatform::PlayNotes(std::span<const Note> notes) {
    Sounds.emplace_back(notes.begin(), notes.end());
}

PrintResult HeadlessPlatform::PrintBytes(int port, std::string_view bytes) {
    // A failed answer records nothing. Any other outcome keeps the bytes under their port, and the
    // preset answer is returned either way.
    if (PrintAnswer.Outcome != PrintOutcome::Failed)
        Printed[port].append(bytes);
    return PrintAnswer;
}

std::string HeadlessPlatform::Text(int row, int col, int len) const {
    std::string out;
    const CellScreen& screen = Screen();
    // Stops at the last column, so a long len is cut at the screen edge; codes 0 and 255 come out
    // as plain spaces.
    for (int c = col; c < col + len && c <= ScreenColumns; ++c) {
        uint8_t ch = screen.At(row, c).Char;
        AppendUtf8(out, ch == 0 || ch == 255 ? U' ' : Cp437ToUnicode(ch));
    }
    return out;
}

std::string HeadlessPlatform::RowText(int row) const {
    return Text(row, 1, ScreenColumns);
}

std::string HeadlessPlatform::Dump() const {
    std::string out;
    for (int row = 1; row <= ScreenRows; ++row) {
        out += RowText(row);
        out += "|\n";
    }
    return out;
}

}  // namespace zentavo
