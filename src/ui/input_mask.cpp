/*
 * Decides what each position of an input mask stores for a typed character. MaskAccept first
 * refuses a blank or the fill character at a required position. It then strips the required flag
 * with ClassOf and lets the class decide, the letter classes through LetterClass. SameMaskRun
 * tells which neighbouring positions shift together.
 */
#include "ui/input_mask.h"

namespace zentavo {

namespace {

uint8_t ClassOf(uint8_t maskCode) {
    // Exactly 128 counts as not required and stays 128; 185 ('9' + 128) gives '9'.
    return maskCode > 128 ? static_cast<uint8_t>(maskCode - 128) : maskCode;
}

bool IsDigit(uint8_t ch) {
    return ch >= '0' && ch <= '9';
}

bool IsUpper(uint8_t ch) {
    return ch >= 'A' && ch <= 'Z';
}

bool IsLower(uint8_t ch) {
    return ch >= 'a' && ch <= 'z';
}

uint8_t ToUpper(uint8_t ch) {
    return IsLower(ch) ? static_cast<uint8_t>(ch - 32) : ch;
}

uint8_t ToLower(uint8_t ch) {
    return IsUpper(ch) ? static_cast<uint8_t>(ch + 32) : ch;
}

// What a letter class makes of ch: letters change case, digits and blanks pass when the
// class takes them; -1 when refused.
int LetterClass(uint8_t cls, uint8_t ch) {
    const bool upper = IsUpper(cls);
    // The class letter's case picks the result's case, and its capital form picks what else
    // passes: 'b' turns 'Q' into 'q', takes a blank and refuses '5'.
    const uint8_t kind = ToUpper(cls);
    if (IsUpper(ch) || IsLower(ch)) {
        return upper ? ToUpper(ch) : ToLower(ch);
    }
    if (IsDigit(ch) && (kind == 'C' || kind == 'D')) {
        return ch;
    }
    if (ch == ' ' && (kind == 'B' || kind == 'D')) {
        return ch;
    }
    return -1;
}

}  // namespace

bool MaskRequired(uint8_t maskCode) {
    return maskCode > 128;
}

int MaskAccept(uint8_t maskCode, uint8_t ch, std::string_view allowed, uint8_t fill) {
    // This runs before the class check, so a required 'D' or '@' position refuses a blank even
    // though its class takes blanks.
    if (MaskRequired(maskCode) && (ch == ' ' || ch == fill)) {
        return -1;
    }
    const uint8_t cls = ClassOf(maskCode);
    switch (cls) {
        case '#':
            return IsDigit(ch) || ch == '-' || ch == '.' || ch == ' ' ? ch : -1;
        case '9':
            return IsDigit(ch) ? ch : -1;
        case '@':
            return IsDigit(ch) || ch == ' ' ? ch : -1;
        case 'A':
        case 'a':
        case 'B':
        case 'b':
        case 'C':
        case 'c':
        case 'D':
        case 'd':
            return LetterClass(cls, ch);
        case '*':
            return allowed.find(static_cast<char>(ch)) != std::string_view::npos ? ch : -1;
        case FixedPosition:
        case EndMarker:
            return -1;
        default:
            return ch;  // "?" and every other mask character take anything
    }
}

bool SameMaskRun(uint8_t a, uint8_t b) {
    if (a == b) {
        return true;
    }
    const uint8_t cls = ClassOf(a);
    const bool letterClass = ToUpper(cls) >= 'A' && ToUpper(cls) <= 'D';
    // XOR with 0x20 flips only the case bit, so 'A' pairs with 'a' and 'A'+128 pairs with 'a'+128.
    return letterClass && MaskRequired(a) == MaskRequired(b) && (a ^ 0x20) == b;
}

}  // namespace zentavo
