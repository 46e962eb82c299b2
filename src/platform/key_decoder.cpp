#include "platform/key_decoder.h"

#include <algorithm>
#include <array>

#include "platform/cell_screen.h"
#include "platform/cp437.h"
#include "platform/key_table.h"

namespace zentavo {

namespace {

constexpr char Esc = '\x1b';
constexpr std::string_view PasteStart = "\x1b[200~";
constexpr std::string_view PasteEnd = "\x1b[201~";

uint8_t Byte(std::string_view buf, size_t at) {
    return static_cast<uint8_t>(buf[at]);
}

void Emit(std::vector<InputItem>& out, const KeyEvent& key) {
    out.push_back(InputItem::ForKey(key));
}

// Where an escape sequence ends: bytes 0x20-0x3F (parameters and intermediates) continue it,
// a byte 0x40-0x7E is its final byte. Any other byte (a control character, Esc, UTF-8)
// breaks it off: the sequence is dropped and that byte starts the next piece of input.
enum class SequenceEnd { Final, Broken, Open };

SequenceEnd FindSequenceEnd(std::string_view buf, size_t from, size_t& end) {
    for (end = from; end < buf.size(); ++end) {
        uint8_t b = Byte(buf, end);
        if (b >= 0x40 && b <= 0x7E) {
            return SequenceEnd::Final;
        }
        if (b < 0x20 || b > 0x7E) {
            return SequenceEnd::Broken;
        }
    }
    return SequenceEnd::Open;
}

// Reads "n;n;n" of an SGR mouse report; false when the body has another shape.
bool ParseThreeNumbers(std::string_view body, std::array<int, 3>& values) {
    size_t field = 0;
    int value = 0;
    bool digits = false;
    for (char c : body) {
        if (c >= '0' && c <= '9') {
            value = std::min(value * 10 + (c - '0'), 100000);
            digits = true;
        } else if (c == ';' && digits && field < 2) {
            values[field++] = value;
            value = 0;
            digits = false;
        } else {
            return false;
        }
    }
    if (!digits || field != 2) {
        return false;
    }
    values[2] = value;
    return true;
}

}  // namespace

void KeyDecoder::Feed(std::string_view bytes, long long nowMs, std::vector<InputItem>& out) {
    if (bytes.empty()) {
        Expire(nowMs, out);
        return;
    }
    if (pending_.empty()) {
        pendingSince_ = nowMs;
        if (!pasting_ && nowMs < orphanUntilMs_ && (bytes[0] == '[' || bytes[0] == 'O')) {
            pending_ = Esc;
            dropNext_ = true;
        }
    }
    orphanUntilMs_ = -1;
    lastByteMs_ = nowMs;
    pending_.append(bytes);
    Process(nowMs, out);
}

void KeyDecoder::Expire(long long nowMs, std::vector<InputItem>& out) {
    if (!pending_.empty()) {
        int wait =
            pending_.size() == 1 && pending_[0] == Esc && !pasting_ ? EscWaitMs : SequenceWaitMs;
        if (nowMs - pendingSince_ >= wait) {
            Settle(nowMs, out);
        }
    }
    if (pasting_ && pending_.empty() && nowMs - lastByteMs_ >= PasteWaitMs) {
        pasting_ = false;
    }
}

int KeyDecoder::WaitMs(long long nowMs) const {
    long long deadline;
    if (!pending_.empty()) {
        bool loneEsc = pending_.size() == 1 && pending_[0] == Esc && !pasting_;
        deadline = pendingSince_ + (loneEsc ? EscWaitMs : SequenceWaitMs);
    } else if (pasting_) {
        deadline = lastByteMs_ + PasteWaitMs;
    } else {
        return -1;
    }
    return static_cast<int>(std::clamp(deadline - nowMs, 0LL, 1LL << 30));
}

void KeyDecoder::Settle(long long nowMs, std::vector<InputItem>& out) {
    if (pending_.size() == 1 && pending_[0] == Esc && !pasting_ && !dropNext_) {
        Emit(out, KeyForChar(CharEsc));
        orphanUntilMs_ = nowMs + SequenceWaitMs;
    }
    pending_.clear();
    dropNext_ = false;
}

void KeyDecoder::Process(long long nowMs, std::vector<InputItem>& out) {
    size_t start = 0;
    while (start < pending_.size()) {
        std::string_view rest = std::string_view(pending_).substr(start);
        size_t used = 0;
        std::vector<InputItem> dropped;
        if (DecodeOne(rest, used, dropNext_ ? dropped : out) == Status::Partial) {
            break;
        }
        dropNext_ = false;
        start += std::max<size_t>(used, 1);
        // Anything after a finished piece came in this read.
        pendingSince_ = nowMs;
    }
    pending_.erase(0, start);
}

KeyDecoder::Status KeyDecoder::DecodeOne(std::string_view buf, size_t& used,
                                         std::vector<InputItem>& out) {
    if (pasting_) {
        return DecodePasted(buf, used, out);
    }
    if (buf[0] == Esc) {
        return DecodeEscape(buf, used, out);
    }
    return DecodeText(buf, used, out);
}

KeyDecoder::Status KeyDecoder::DecodeText(std::string_view buf, size_t& used,
                                          std::vector<InputItem>& out) {
    uint8_t lead = Byte(buf, 0);
    used = 1;
    if (lead < 0x80) {
        KeyEvent key = KeyForByte(lead);
        if (key.Scan != 0 || key.Char != 0) {
            Emit(out, key);
        }
        return Status::Done;
    }
    char32_t ch = lead;
    if (utf8_) {
        size_t need;
        if (lead >= 0xC2 && lead <= 0xDF) {
            need = 2;
            ch = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            need = 3;
            ch = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            need = 4;
            ch = lead & 0x07u;
        } else {
            return Status::Done;  // a stray continuation byte or a lead no character uses
        }
        for (size_t i = 1; i < need; ++i) {
            if (i >= buf.size()) {
                return Status::Partial;
            }
            uint8_t b = Byte(buf, i);
            // The second byte's range also rules out overlong forms, surrogates and
            // code points past U+10FFFF.
            uint8_t low = 0x80, high = 0xBF;
            if (i == 1) {
                low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
                high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
            }
            if (b < low || b > high) {
                used = i;  // drop what was read; the offending byte starts anew
                return Status::Done;
            }
            ch = (ch << 6) | (b & 0x3Fu);
        }
        used = need;
    }
    // Characters with a code page 437 glyph arrive as that code without a key of their own;
    // characters it lacks are dropped.
    int code = UnicodeToCp437(ch);
    if (code > 0) {
        Emit(out, KeyEvent{0, static_cast<uint8_t>(code), 0});
    }
    return Status::Done;
}

KeyDecoder::Status KeyDecoder::DecodeEscape(std::string_view buf, size_t& used,
                                            std::vector<InputItem>& out) {
    if (buf.size() < 2) {
        return Status::Partial;
    }
    uint8_t next = Byte(buf, 1);
    if (next == '[') {
        return DecodeCsi(buf, used, out);
    }
    if (next == 'O') {
        return DecodeSs3(buf, used, out);
    }
    used = 2;
    if (next == 0x1B) {
        // Esc pressed twice: the first is a key of its own.
        used = 1;
        Emit(out, KeyForChar(CharEsc));
    } else if ((next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z')) {
        Emit(out, AltKey(next));
    } else if (next >= 0x80) {
        // Alt with a non-ASCII character: no such key; drop the character with the Esc.
        std::vector<InputItem> ignored;
        size_t charUsed = 0;
        if (DecodeText(buf.substr(1), charUsed, ignored) == Status::Partial) {
            return Status::Partial;
        }
        used = 1 + charUsed;
    } else {
        KeyEvent key;
        if (FindKeySequence(buf.substr(0, 2), key)) {
            Emit(out, key);
        }
    }
    return Status::Done;
}

// The length of the sequence whose parameters start at `from`: true with `used` just past
// its final byte; false while it is still open (Partial) or once it is dropped whole (Done,
// `used` covering what is dropped).
bool KeyDecoder::MeasureSequence(std::string_view buf, size_t from, size_t& used, Status& status) {
    size_t end = 0;
    switch (FindSequenceEnd(buf, from, end)) {
        case SequenceEnd::Open:
            if (buf.size() <= MaxSequence) {
                status = Status::Partial;
                return false;
            }
            used = buf.size();
            status = Status::Done;
            return false;
        case SequenceEnd::Broken:
            used = end;
            status = Status::Done;
            return false;
        case SequenceEnd::Final:
            break;
    }
    used = end + 1;
    return true;
}

KeyDecoder::Status KeyDecoder::DecodeCsi(std::string_view buf, size_t& used,
                                         std::vector<InputItem>& out) {
    if (buf.size() < 3) {
        return Status::Partial;
    }
    uint8_t first = Byte(buf, 2);
    if (first == 'M') {
        return DecodeX10Mouse(buf, used, out);
    }
    // The Linux console's F1-F5: ESC [ [ and a letter.
    size_t from = first == '[' ? 3 : 2;
    if (from == 3 && buf.size() < 4) {
        return Status::Partial;
    }
    Status status = Status::Done;
    if (!MeasureSequence(buf, from, used, status)) {
        return status;
    }
    std::string_view sequence = buf.substr(0, used);
    if (first == '<') {
        return DecodeSgrMouse(sequence, used, out);
    }
    if (sequence == PasteStart) {
        pasting_ = true;
        pasteAfterCr_ = false;
        return Status::Done;
    }
    KeyEvent key;
    if (FindKeySequence(sequence, key)) {
        Emit(out, key);
    }
    return Status::Done;
}

KeyDecoder::Status KeyDecoder::DecodeSs3(std::string_view buf, size_t& used,
                                         std::vector<InputItem>& out) {
    Status status = Status::Done;
    if (!MeasureSequence(buf, 2, used, status)) {
        return status;
    }
    KeyEvent key;
    if (FindKeySequence(buf.substr(0, used), key)) {
        Emit(out, key);
    }
    return Status::Done;
}

// X10 form: ESC [ M and three bytes, each a value plus 32: button code, column, row.
KeyDecoder::Status KeyDecoder::DecodeX10Mouse(std::string_view buf, size_t& used,
                                              std::vector<InputItem>& out) {
    for (size_t i = 3; i < 6; ++i) {
        if (i >= buf.size()) {
            return Status::Partial;
        }
        if (Byte(buf, i) < 32) {
            used = i;
            return Status::Done;
        }
    }
    used = 6;
    int code = Byte(buf, 3) - 32;
    bool release = (code & 3) == 3 && (code & 32) == 0;
    Mouse(code, Byte(buf, 4) - 32, Byte(buf, 5) - 32, release, false, out);
    return Status::Done;
}

// SGR form: ESC [ < code ; column ; row, then M for a press or motion, m for a release.
KeyDecoder::Status KeyDecoder::DecodeSgrMouse(std::string_view sequence, size_t& used,
                                              std::vector<InputItem>& out) {
    used = sequence.size();
    char final = sequence.back();
    std::array<int, 3> values{};
    if ((final != 'M' && final != 'm') ||
        !ParseThreeNumbers(sequence.substr(3, sequence.size() - 4), values)) {
        return Status::Done;
    }
    Mouse(values[0], values[1], values[2], final == 'm', true, out);
    return Status::Done;
}

void KeyDecoder::Mouse(int code, int col, int row, bool release, bool sgr,
                       std::vector<InputItem>& out) {
    if ((code & 64) != 0) {
        // The wheel: buttons 64 (up) and 65 (down), with or without Shift, Meta or Ctrl
        // (4, 8, 16); a notch has no release, and the other wheel buttons are not read.
        const int wheel = code & ~(4 | 8 | 16);
        if (!release && (wheel == 64 || wheel == 65)) {
            out.push_back(InputItem::ForWheel(wheel == 64 ? -1 : 1));
        }
        return;
    }
    bool inside = CellScreen::Contains(row, col);
    bool held = mouse_.Left || mouse_.Right;
    MouseSample next = mouse_;
    int button = code & 3;
    if (release) {
        if (!held) {
            return;
        }
        // A release counts wherever it happens, or the button would seem held for ever.
        if (!sgr || button == 0) {
            next.Left = false;
        }
        if (!sgr || button == 2) {
            next.Right = false;
        }
    } else if ((code & 32) != 0) {
        if (!held) {
            return;
        }
    } else if (button == 0) {
        next.Left = true;
    } else if (button == 2) {
        next.Right = true;
    } else {
        return;  // the middle button
    }
    if (!inside) {
        if (release && next != mouse_) {
            mouse_ = next;
            out.push_back(InputItem::ForMouse(mouse_));
        }
        return;
    }
    next.Row = row;
    next.Column = col;
    if (next == mouse_) {
        return;
    }
    mouse_ = next;
    out.push_back(InputItem::ForMouse(mouse_));
}

// Inside a bracketed paste everything is text until the end marker: line breaks become one
// blank each (a CR LF pair too) and tabs a blank, so a pasted line never presses Enter or
// moves between fields; other control characters and escape sequences are dropped.
KeyDecoder::Status KeyDecoder::DecodePasted(std::string_view buf, size_t& used,
                                            std::vector<InputItem>& out) {
    uint8_t b = Byte(buf, 0);
    used = 1;
    bool afterCr = pasteAfterCr_;
    pasteAfterCr_ = b == '\r';
    if (b == 0x1B) {
        size_t n = std::min(buf.size(), PasteEnd.size());
        if (buf.substr(0, n) == PasteEnd.substr(0, n)) {
            if (n < PasteEnd.size()) {
                pasteAfterCr_ = afterCr;
                return Status::Partial;
            }
            used = n;
            pasting_ = false;
        }
        return Status::Done;
    }
    if (b == '\r' || b == '\t' || (b == '\n' && !afterCr)) {
        Emit(out, KeyForChar(' '));
        return Status::Done;
    }
    if (b < 0x20 || b == 0x7F) {
        return Status::Done;
    }
    return DecodeText(buf, used, out);
}

}  // namespace zentavo
