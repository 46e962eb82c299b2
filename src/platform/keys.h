#pragma once

#include <cstdint>

namespace zentavo {

// PC keyboard scan codes (set 1, as the BIOS keyboard service reports them).
inline constexpr uint8_t ScanEsc = 1;
inline constexpr uint8_t ScanBackspace = 14;
inline constexpr uint8_t ScanTab = 15;
inline constexpr uint8_t ScanEnter = 28;
inline constexpr uint8_t ScanSpace = 57;
inline constexpr uint8_t ScanF1 = 59;
inline constexpr uint8_t ScanF2 = 60;
inline constexpr uint8_t ScanF3 = 61;
inline constexpr uint8_t ScanF4 = 62;
inline constexpr uint8_t ScanF5 = 63;
inline constexpr uint8_t ScanF6 = 64;
inline constexpr uint8_t ScanF7 = 65;
inline constexpr uint8_t ScanF8 = 66;
inline constexpr uint8_t ScanF9 = 67;
inline constexpr uint8_t ScanF10 = 68;
inline constexpr uint8_t ScanCtrlBreak = 70;
inline constexpr uint8_t ScanHome = 71;
inline constexpr uint8_t ScanUp = 72;
inline constexpr uint8_t ScanPgUp = 73;
inline constexpr uint8_t ScanLeft = 75;
inline constexpr uint8_t ScanRight = 77;
inline constexpr uint8_t ScanEnd = 79;
inline constexpr uint8_t ScanDown = 80;
inline constexpr uint8_t ScanPgDn = 81;
inline constexpr uint8_t ScanIns = 82;
inline constexpr uint8_t ScanDel = 83;
inline constexpr uint8_t ScanCtrlLeft = 115;
inline constexpr uint8_t ScanCtrlRight = 116;
inline constexpr uint8_t ScanCtrlEnd = 117;
inline constexpr uint8_t ScanCtrlPgDn = 118;
inline constexpr uint8_t ScanCtrlHome = 119;
inline constexpr uint8_t ScanCtrlPgUp = 132;
inline constexpr uint8_t ScanAltF = 33;  // the scan code of F; Alt-F has character 0
// Some keyboards report the keypad's Enter with this scan code; it reads as ScanEnter.
inline constexpr uint8_t ScanKeypadEnter = 224;

// Character codes of the keys that are compared by character.
inline constexpr uint8_t CharExtended = 0;  // function, cursor and editing keys
inline constexpr uint8_t CharBackspace = 8;
inline constexpr uint8_t CharTab = 9;
inline constexpr uint8_t CharEnter = 13;
inline constexpr uint8_t CharCtrlN = 14;
inline constexpr uint8_t CharCtrlT = 20;
inline constexpr uint8_t CharCtrlY = 25;
inline constexpr uint8_t CharEsc = 27;
inline constexpr uint8_t CharSpace = ' ';
inline constexpr uint8_t CharCtrlBackspace = 127;
// The prefix of the separate cursor block's keys; it reads as CharExtended.
inline constexpr uint8_t CharCursorBlock = 224;

// Shift-state bits.
inline constexpr uint8_t ShiftRight = 1;
inline constexpr uint8_t ShiftLeft = 2;
inline constexpr uint8_t ShiftCtrl = 4;
inline constexpr uint8_t ShiftAlt = 8;

// One key as the keyboard reports it: scan code, character code (0 for extended keys),
// shift state.
struct KeyEvent {
    uint8_t Scan = 0;
    uint8_t Char = 0;
    uint8_t Shift = 0;
    bool operator==(const KeyEvent&) const = default;
};

// The key a US-layout keyboard sends for a character: its scan code, the character, and
// Shift for the shifted characters. Control characters get the scan code of their letter
// (Ctrl-Y is 21/25), with the exceptions the keyboard itself makes: 8 Backspace, 9 Tab,
// 13 Enter, 27 Esc.
KeyEvent KeyForChar(uint8_t ch);

// An extended key (character code 0) with the given scan code.
inline KeyEvent ExtendedKey(uint8_t scan, uint8_t shift = 0) {
    return KeyEvent{scan, 0, shift};
}

}  // namespace zentavo
