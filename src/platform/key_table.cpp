#include "platform/key_table.h"

#include <algorithm>
#include <array>
#include <vector>

namespace zentavo {

namespace {

constexpr KeyEvent Ext(uint8_t scan, uint8_t shift = 0) {
    return KeyEvent{scan, 0, shift};
}
constexpr KeyEvent CtrlExt(uint8_t scan) {
    return KeyEvent{scan, 0, ShiftCtrl};
}

// Keypad keys in application keypad mode give their characters; scan codes as on the main
// keyboard, which is what KeyForChar reports for the same characters.
constexpr KeyEvent Typed(uint8_t scan, char ch, uint8_t shift = 0) {
    return KeyEvent{scan, static_cast<uint8_t>(ch), shift};
}

constexpr auto Table = std::to_array<KeySequence>({
    // Cursor keys, in normal (CSI) and application (SS3) cursor mode.
    {"\x1b[A", Ext(ScanUp)},
    {"\x1bOA", Ext(ScanUp)},
    {"\x1b[B", Ext(ScanDown)},
    {"\x1bOB", Ext(ScanDown)},
    {"\x1b[C", Ext(ScanRight)},
    {"\x1bOC", Ext(ScanRight)},
    {"\x1b[D", Ext(ScanLeft)},
    {"\x1bOD", Ext(ScanLeft)},

    // Home and End: xterm's two modes, the VT220 form (tmux, Linux console), rxvt's.
    {"\x1b[H", Ext(ScanHome)},
    {"\x1bOH", Ext(ScanHome)},
    {"\x1b[1~", Ext(ScanHome)},
    {"\x1b[7~", Ext(ScanHome)},
    {"\x1b[F", Ext(ScanEnd)},
    {"\x1bOF", Ext(ScanEnd)},
    {"\x1b[4~", Ext(ScanEnd)},
    {"\x1b[8~", Ext(ScanEnd)},

    // The editing block.
    {"\x1b[2~", Ext(ScanIns)},
    {"\x1b[3~", Ext(ScanDel)},
    {"\x1b[5~", Ext(ScanPgUp)},
    {"\x1b[6~", Ext(ScanPgDn)},

    // Function keys: F1-F4 as xterm sends them, as old xterm and rxvt send them, and F1-F5
    // as the Linux console sends them; F5-F10 in the VT220 form every terminal shares.
    {"\x1bOP", Ext(ScanF1)},
    {"\x1bOQ", Ext(ScanF2)},
    {"\x1bOR", Ext(ScanF3)},
    {"\x1bOS", Ext(ScanF4)},
    {"\x1b[11~", Ext(ScanF1)},
    {"\x1b[12~", Ext(ScanF2)},
    {"\x1b[13~", Ext(ScanF3)},
    {"\x1b[14~", Ext(ScanF4)},
    {"\x1b[[A", Ext(ScanF1)},
    {"\x1b[[B", Ext(ScanF2)},
    {"\x1b[[C", Ext(ScanF3)},
    {"\x1b[[D", Ext(ScanF4)},
    {"\x1b[[E", Ext(ScanF5)},
    {"\x1b[15~", Ext(ScanF5)},
    {"\x1b[17~", Ext(ScanF6)},
    {"\x1b[18~", Ext(ScanF7)},
    {"\x1b[19~", Ext(ScanF8)},
    {"\x1b[20~", Ext(ScanF9)},
    {"\x1b[21~", Ext(ScanF10)},

    // Ctrl with cursor keys: xterm's modifier parameter 5 (also what tmux sends), then rxvt's
    // own forms. The Linux console has none; screens offer other keys for these.
    {"\x1b[1;5D", CtrlExt(ScanCtrlLeft)},
    {"\x1b[1;5C", CtrlExt(ScanCtrlRight)},
    {"\x1b[1;5H", CtrlExt(ScanCtrlHome)},
    {"\x1b[1;5F", CtrlExt(ScanCtrlEnd)},
    {"\x1b[5;5~", CtrlExt(ScanCtrlPgUp)},
    {"\x1b[6;5~", CtrlExt(ScanCtrlPgDn)},
    {"\x1bOd", CtrlExt(ScanCtrlLeft)},
    {"\x1bOc", CtrlExt(ScanCtrlRight)},
    {"\x1b[7^", CtrlExt(ScanCtrlHome)},
    {"\x1b[8^", CtrlExt(ScanCtrlEnd)},
    {"\x1b[5^", CtrlExt(ScanCtrlPgUp)},
    {"\x1b[6^", CtrlExt(ScanCtrlPgDn)},

    // Shift-Tab; the Linux console sends Esc Tab for it.
    {"\x1b[Z", Ext(ScanTab, ShiftLeft)},
    {"\x1b\t", Ext(ScanTab, ShiftLeft)},

    // Keypad Enter in application keypad mode (tmux-256color has no terminfo name for it).
    {"\x1bOM", KeyEvent{ScanEnter, 13, 0}},

    // The rest of the keypad in application keypad mode, for terminals that send it even
    // with Num Lock on: the characters on the keys.
    {"\x1bOj", Typed(9, '*', ShiftLeft)},
    {"\x1bOk", Typed(13, '+', ShiftLeft)},
    {"\x1bOl", Typed(51, ',')},
    {"\x1bOm", Typed(12, '-')},
    {"\x1bOn", Typed(52, '.')},
    {"\x1bOo", Typed(53, '/')},
    {"\x1bOp", Typed(11, '0')},
    {"\x1bOq", Typed(2, '1')},
    {"\x1bOr", Typed(3, '2')},
    {"\x1bOs", Typed(4, '3')},
    {"\x1bOt", Typed(5, '4')},
    {"\x1bOu", Typed(6, '5')},
    {"\x1bOv", Typed(7, '6')},
    {"\x1bOw", Typed(8, '7')},
    {"\x1bOx", Typed(9, '8')},
    {"\x1bOy", Typed(10, '9')},
    {"\x1bOX", Typed(13, '=')},
});

}  // namespace

std::span<const KeySequence> KeySequences() {
    return Table;
}

bool FindKeySequence(std::string_view bytes, KeyEvent& key) {
    for (const KeySequence& entry : Table) {
        if (entry.Bytes == bytes) {
            key = entry.Key;
            return true;
        }
    }
    return false;
}

KeyEvent KeyForByte(uint8_t byte) {
    // Terminals send Backspace as DEL (127) or as Ctrl-H (8); both are the Backspace key.
    if (byte == 127 || byte == 8) {
        return KeyEvent{ScanBackspace, 8, 0};
    }
    // The keypad Enter sends a line feed on some terminals (tmux's for TERM=linux); Ctrl-J
    // sends the same byte and has no use of its own here.
    if (byte == '\n') {
        return KeyForChar('\r');
    }
    return KeyForChar(byte);
}

KeyEvent AltKey(uint8_t letter) {
    if (letter >= 'A' && letter <= 'Z') {
        letter = static_cast<uint8_t>(letter - 'A' + 'a');
    }
    return KeyEvent{KeyForChar(letter).Scan, 0, ShiftAlt};
}

bool IsDecodableKey(const KeyEvent& key) {
    // A character that has no key of its own, entered as text (UTF-8 or a paste).
    if (key.Scan == 0 && key.Shift == 0 && key.Char != 0) {
        return true;
    }
    // Every other key the decoder makes, gathered once (the fuzz target asks millions of times).
    static const std::vector<KeyEvent> known = [] {
        std::vector<KeyEvent> keys;
        for (const KeySequence& entry : Table) {
            keys.push_back(entry.Key);
        }
        for (int byte = 1; byte < 128; ++byte) {
            KeyEvent typed = KeyForByte(static_cast<uint8_t>(byte));
            if (typed.Scan != 0 || typed.Char != 0) {
                keys.push_back(typed);
            }
        }
        for (int letter = 'a'; letter <= 'z'; ++letter) {
            keys.push_back(AltKey(static_cast<uint8_t>(letter)));
        }
        return keys;
    }();
    return std::find(known.begin(), known.end(), key) != known.end();
}

}  // namespace zentavo
