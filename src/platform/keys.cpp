#include "platform/keys.h"

#include <string_view>

namespace zentavo {

namespace {

// Scan codes of the US layout, by row of the keyboard; the shifted character shares the key.
struct KeyRow {
    uint8_t FirstScan;
    std::string_view Plain;
    std::string_view Shifted;
};

constexpr KeyRow KeyRows[] = {
    {2, "1234567890-=", "!@#$%^&*()_+"},
    {16, "qwertyuiop[]", "QWERTYUIOP{}"},
    {30, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {43, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
};

}  // namespace

KeyEvent KeyForChar(uint8_t ch) {
    switch (ch) {
        case CharBackspace:
            return {ScanBackspace, CharBackspace, 0};
        case CharTab:
            return {ScanTab, CharTab, 0};
        case CharEnter:
            return {ScanEnter, CharEnter, 0};
        case CharEsc:
            return {ScanEsc, CharEsc, 0};
        case CharSpace:
            return {ScanSpace, CharSpace, 0};
        case CharCtrlBackspace:
            return {ScanBackspace, CharCtrlBackspace, ShiftCtrl};
        default:
            break;
    }
    if (ch >= 1 && ch <= 26) {
        KeyEvent letter = KeyForChar(static_cast<uint8_t>('a' + ch - 1));
        return {letter.Scan, ch, ShiftCtrl};
    }
    for (const KeyRow& row : KeyRows) {
        size_t at = row.Plain.find(static_cast<char>(ch));
        if (at != std::string_view::npos) {
            return {static_cast<uint8_t>(row.FirstScan + at), ch, 0};
        }
        at = row.Shifted.find(static_cast<char>(ch));
        if (at != std::string_view::npos) {
            return {static_cast<uint8_t>(row.FirstScan + at), ch, ShiftLeft};
        }
    }
    // Characters with no key of their own (code page 437 graphics typed through the
    // terminal's character input) come as the BIOS gives Alt-keypad entry: scan code 0.
    return {0, ch, 0};
}

}  // namespace zentavo
