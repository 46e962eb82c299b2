#include "ui/string_input.h"

#include <algorithm>

#include "platform/keys.h"
#include "platform/platform.h"
#include "ui/events.h"
#include "ui/exit_keys.h"
#include "ui/input_mask.h"
#include "ui/screen_text.h"
#include "ui/sound.h"

// The field is edited in a buffer of L positions: one per mask character plus the end
// marker "!", which accepts nothing, so a full field parks the cursor just behind its last
// position. Empty positions hold the fill character; the text end E is the position just
// behind the last one that does not. Positions are 1-based throughout, as on screen.

namespace zentavo {

namespace {

// The block that stands in for the cursor where there is no text cursor (code page 437).
constexpr char FullBlock = '\xDB', LowerHalfBlock = '\xDC';

bool IsDelimiter(char ch) {
    return ch == ' ' || ch == '.' || ch == '\\' || ch == '/' || ch == '"' || ch == '\0';
}

// Follows a held left button to its release; the last position seen held counts. A key
// typed meanwhile stops the wait so it is never lost behind a button that never comes up.
void FollowLeftButton(UiContext& ctx) {
    Platform& sys = Sys();
    KeyEvent key;
    while (!sys.PeekKey(key)) {
        const MouseSample mouse = sys.SampleMouse();
        if (!mouse.Left) {
            return;
        }
        ctx.KeyCode = static_cast<int16_t>(mouse.Column);
        ctx.KeyChar = static_cast<int16_t>(mouse.Row);
        sys.WaitForInput();
    }
}

// Waits for a key or a mouse button; a right button becomes the key it stands for.
std::string ReadKeyOrButton(UiContext& ctx) {
    std::string key;
    ShowMouse();
    do {
        ReadEvent(ctx, key);
    } while (key.empty() && ctx.LeftButton == 0 && ctx.RightButton == 0);
    HideMouse();
    if (key.empty() && ctx.RightButton != 0) {
        WaitButtonsUp();
        ctx.KeyCode = ctx.RightClickCode;
        ctx.KeyChar = ctx.RightClickChar;
        key = KeyString(static_cast<uint8_t>(ctx.KeyCode), static_cast<uint8_t>(ctx.KeyChar));
    }
    return key;
}

class FieldEditor {
   public:
    FieldEditor(UiContext& ctx, std::string_view value, std::string_view mask, int width,
                std::string_view allowed)
        : ctx_(ctx), allowed_(allowed), fill_(static_cast<uint8_t>(ctx.FillChar)) {
        GetCursorPosition(row_, col_);
        mask_ = std::string(mask) + static_cast<char>(EndMarker);
        length_ = static_cast<int>(mask_.size());
        width_ = width <= 0 || width > length_ ? length_ - 1 : width;
        readOnly_ = !mask.empty() && mask[0] == '*' && allowed.empty();
        buffer_ = std::string(value.substr(0, mask.size()));
        if (buffer_.find_first_not_of(' ') == std::string::npos) {
            buffer_.clear();
        }
        buffer_.resize(static_cast<size_t>(length_), static_cast<char>(fill_));
        insert_ = ctx.InsertMode != 0;
        pos_ = ctx.CursorPos < 1 || ctx.CursorPos > TextEnd() ? 1 : ctx.CursorPos;
    }

    // Edits until a key of keys or a click outside ends it; endKey gets the key's text.
    void Run(std::span<const std::string> keys, std::string& endKey) {
        for (;;) {
            Settle();
            std::string key = ReadKeyOrButton(ctx_);
            bool ended = false;
            if (key.empty()) {
                ended = Click();
            } else if (FindKey(keys, key) != 0) {
                ended = true;
            } else {
                Key();
            }
            if (ended && RequiredFilled()) {
                endKey = key;
                return;
            }
        }
    }

    // The trimmed text, shown once more at rest; the cursor position goes to CursorPos.
    std::string Finish() {
        std::string text = buffer_.substr(0, static_cast<size_t>(length_ - 1));
        const size_t last = text.find_last_not_of(std::string{' ', static_cast<char>(fill_)});
        text.resize(last == std::string::npos ? 0 : last + 1);
        std::replace(text.begin(), text.end(), static_cast<char>(fill_), ' ');
        std::string shown = text.substr(0, static_cast<size_t>(width_));
        shown.resize(static_cast<size_t>(ShownWidth()), ' ');
        PrintAtColor(shown, row_, col_, ctx_.TextColor);
        ctx_.CursorPos = static_cast<int16_t>(pos_);
        return text;
    }

   private:
    uint8_t MaskAt(int pos) const {
        return static_cast<uint8_t>(mask_[static_cast<size_t>(pos - 1)]);
    }
    char& At(int pos) {
        return buffer_[static_cast<size_t>(pos - 1)];
    }
    uint8_t CharAt(int pos) const {
        return static_cast<uint8_t>(buffer_[static_cast<size_t>(pos - 1)]);
    }
    bool Empty(int pos) const {
        return CharAt(pos) == fill_;
    }
    // The position just behind the last one that is not empty.
    int TextEnd() const {
        for (int pos = length_; pos >= 1; --pos) {
            if (!Empty(pos)) {
                return std::min(pos + 1, length_);
            }
        }
        return 1;
    }
    // Where End goes: just behind the last character that is neither blank nor fill, so
    // blanks typed at the end do not hold the cursor back from the text.
    int ContentEnd() const {
        for (int pos = length_; pos >= 1; --pos) {
            if (!Empty(pos) && CharAt(pos) != ' ') {
                return std::min(pos + 1, length_);
            }
        }
        return 1;
    }
    // Columns of the field that lie on the screen.
    int ShownWidth() const {
        return std::clamp(width_, 0, std::max(0, ctx_.ScreenColumns - col_ + 1));
    }
    void ErrorSound() const {
        PlaySound(ctx_.ErrorSound);
    }

    // Before each key: keep the cursor on the text and off fixed positions, scroll the
    // shown part to it and draw the field and the cursor.
    void Settle() {
        const int end = TextEnd();
        if (pos_ > end) {
            pos_ = end;
            ErrorSound();
        }
        if (pos_ < 1) {
            pos_ = 1;
            ErrorSound();
        }
        if (clickError_) {
            clickError_ = false;
            ErrorSound();
        }
        while (MaskAt(pos_) == FixedPosition) {
            pos_ += dir_;
            if (pos_ > length_) {
                pos_ = length_;
                dir_ = -1;
            } else if (pos_ < 1) {
                pos_ = 1;
                dir_ = 1;
            }
        }
        Scroll();
        Show();
    }

    void Scroll() {
        if (pos_ < first_) {
            first_ = pos_;
        } else if (pos_ > first_ + width_ - 1) {
            first_ = pos_ - width_ + 1;
            // The end marker's position is never shown: the cursor sits just right of the
            // field instead.
            if (first_ + width_ - 1 >= length_) {
                first_ = length_ - width_;
            }
        }
        if (first_ < 1 || width_ + 1 == length_) {
            first_ = 1;
        }
    }

    void Show() const {
        const std::string part =
            buffer_.substr(static_cast<size_t>(first_ - 1), static_cast<size_t>(width_));
        PrintAtColor(part.substr(0, static_cast<size_t>(ShownWidth())), row_, col_,
                     ctx_.FieldColor);
        const int cursorCol = col_ - first_ + pos_;
        SetCursorPosition(row_, cursorCol);
        if (insert_) {
            SetCursorShape(ctx_.InsertCursorTop, ctx_.InsertCursorBottom);
        } else {
            SetCursorShape(ctx_.CursorTop, ctx_.CursorBottom);
        }
        // Graphics modes have no text cursor: a blinking block stands in for it.
        if (ctx_.VideoMode > 3 && ctx_.VideoMode != 7) {
            const char block = insert_ ? LowerHalfBlock : FullBlock;
            PrintAtColor(std::string_view(&block, 1), row_, cursorCol, ctx_.TextColor | Blink);
        }
    }

    // A left click. True when it ends the edit (outside the field, ClickOutsideExits set).
    bool Click() {
        if (ctx_.ClickOutsideExits != 0 && Outside()) {
            return true;
        }
        FollowLeftButton(ctx_);
        if (Outside()) {
            clickError_ = true;
            return false;
        }
        pos_ = ctx_.KeyCode - col_ + first_;
        const int end = TextEnd();
        if (pos_ > end) {
            pos_ = end;
            clickError_ = true;
        }
        return false;
    }

    bool Outside() const {
        return ctx_.KeyChar != row_ || ctx_.KeyCode < col_ || ctx_.KeyCode > col_ + width_ - 1;
    }

    void Key() {
        const auto ch = static_cast<uint8_t>(ctx_.KeyChar);
        if (ch >= CharSpace) {
            Type(ch);
            return;
        }
        ctx_.Option = 0;
        switch (static_cast<uint8_t>(ctx_.KeyCode)) {
            case ScanLeft:
                --pos_;
                dir_ = -1;
                break;
            case ScanRight:
                ++pos_;
                dir_ = 1;
                break;
            case ScanHome:
                pos_ = 1;
                dir_ = 1;
                break;
            case ScanEnd:
                pos_ = ContentEnd();
                dir_ = -1;
                break;
            case ScanCtrlRight:
                WordRight();
                break;
            case ScanCtrlLeft:
                WordLeft();
                break;
            case ScanIns:
                insert_ = !insert_;
                break;
            case ScanDel:
                Delete();
                break;
            case ScanBackspace:
                Backspace();
                break;
            case ScanCtrlEnd:
                ClearToEnd();
                break;
            default:
                break;
        }
    }

    void Type(uint8_t ch) {
        if (ctx_.Option != 0) {
            std::fill(buffer_.begin(), buffer_.end(), static_cast<char>(fill_));
            pos_ = 1;
            dir_ = 1;
            ctx_.Option = 0;
            while (MaskAt(pos_) == FixedPosition && pos_ < length_) {
                ++pos_;
            }
        }
        const int stored = readOnly_ ? -1 : MaskAccept(MaskAt(pos_), ch, allowed_, fill_);
        if (stored < 0) {
            ErrorSound();
            return;
        }
        if (insert_) {
            const int last = RunEnd(pos_);
            for (int q = last; q > pos_; --q) {
                At(q) = At(q - 1);
            }
        }
        At(pos_) = static_cast<char>(stored);
        ++pos_;
        dir_ = 1;
    }

    // The last position of the run of same-mask positions that starts at pos.
    int RunEnd(int pos) const {
        int last = pos;
        while (last < length_ && SameMaskRun(MaskAt(pos), MaskAt(last + 1))) {
            ++last;
        }
        return last;
    }

    void Delete() {
        if (readOnly_) {
            return;
        }
        const int last = RunEnd(pos_);
        for (int q = pos_; q < last; ++q) {
            At(q) = At(q + 1);
        }
        At(last) = static_cast<char>(fill_);
        // What moved may now stand under a position of another class.
        for (int q = pos_; q <= length_; ++q) {
            if (Empty(q)) {
                continue;
            }
            const int stored = MaskAccept(MaskAt(q), CharAt(q), allowed_, fill_);
            At(q) = stored < 0 ? ' ' : static_cast<char>(stored);
        }
    }

    void Backspace() {
        if (readOnly_) {
            return;
        }
        int q = pos_ - 1;
        while (q >= 1 && MaskAt(q) == FixedPosition) {
            --q;
        }
        if (q < 1) {
            ErrorSound();
            return;
        }
        pos_ = q;
        dir_ = -1;
        Delete();
    }

    void ClearToEnd() {
        if (readOnly_) {
            return;
        }
        for (int q = pos_; q <= length_; ++q) {
            if (MaskAt(q) != FixedPosition) {
                At(q) = static_cast<char>(fill_);
            }
        }
    }

    void WordRight() {
        dir_ = 1;
        if (pos_ >= length_) {
            return;
        }
        int q = pos_;
        while (q < length_ && !IsDelimiter(At(q))) {
            ++q;
        }
        while (q < length_ && IsDelimiter(At(q))) {
            ++q;
        }
        pos_ = q;
    }

    void WordLeft() {
        dir_ = -1;
        if (pos_ <= 1) {
            return;
        }
        int q = pos_ - 1;
        while (q > 1 && IsDelimiter(At(q))) {
            --q;
        }
        while (q > 1 && !IsDelimiter(At(q - 1))) {
            --q;
        }
        pos_ = q;
    }

    // Every required position holds something; otherwise the cursor goes to the first
    // that does not and the edit goes on.
    bool RequiredFilled() {
        for (int q = 1; q < length_; ++q) {
            if (MaskRequired(MaskAt(q)) && (CharAt(q) == ' ' || Empty(q))) {
                pos_ = q;
                return false;
            }
        }
        return true;
    }

    UiContext& ctx_;
    std::string_view allowed_;
    uint8_t fill_;
    std::string mask_;
    std::string buffer_;
    int row_ = 1, col_ = 1;
    int length_ = 1;  // L: mask positions plus the end marker
    int width_ = 0;
    int pos_ = 1;
    int first_ = 1;  // first shown position
    int dir_ = 1;    // direction of travel over fixed positions
    bool insert_ = false;
    bool readOnly_ = false;
    bool clickError_ = false;
};

}  // namespace

bool DisplayOnlyMask(std::string_view mask) {
    return mask.find_first_not_of(' ') == std::string_view::npos;
}

void StringInput(UiContext& ctx, std::string& value, std::string_view mask, int width,
                 std::string_view allowed, std::string& endKey, std::span<const std::string> keys) {
    endKey.clear();
    if (DisplayOnlyMask(mask)) {
        // Nothing to edit: the text stays as the program put it (cutting it to the empty
        // mask would lose it) and is shown at rest.
        int row = 1, col = 1;
        GetCursorPosition(row, col);
        std::string shown = value;
        shown.resize(
            static_cast<size_t>(std::clamp(width, 0, std::max(0, ctx.ScreenColumns - col + 1))),
            ' ');
        PrintAtColor(shown, row, col, ctx.TextColor);
        return;
    }
    FieldEditor editor(ctx, value, mask, width, allowed);
    editor.Run(keys, endKey);
    value = editor.Finish();
}

}  // namespace zentavo
