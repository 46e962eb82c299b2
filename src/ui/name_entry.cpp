/*
 * Reads a one-line name from the keyboard. NameEntry prints the starting text, sets the context's
 * place, colour, fill and length, and runs a LineEditor. The editor keeps a fixed-length buffer
 * padded with the fill character and a 1-based cursor. It redraws the buffer after each key and
 * stops on a key it does not handle. NameEntry then takes the text and cursor from the editor and
 * capitalises the letters.
 */
#include "ui/name_entry.h"

#include <algorithm>

#include "platform/keys.h"
#include "platform/platform.h"
#include "ui/events.h"
#include "ui/screen_text.h"

namespace zentavo {

namespace {

constexpr uint8_t DarkShade = 178;
constexpr uint8_t LightShade = 176;

// The editor's own error click: two very short tones (timer divisors 1331 and 1587).
void ErrorClick() {
    const Note click[] = {{896, 1}, {752, 1}};
    Sys().PlayNotes(click);
}

// The one-line editor: a buffer of MaxLength positions at (Row, Column); p may stand one
// place behind the last position, where nothing can be typed.
class LineEditor {
   public:
    LineEditor(UiContext& ctx, std::string_view text)
        : ctx_(ctx),
          max_(std::max(0, static_cast<int>(ctx.MaxLength))),
          fill_(static_cast<char>(ctx.FillChar)),
          insert_(Sys().InsertLock()) {
        // The buffer always holds exactly max_ characters: the start text is cut to that length
        // and padded with the fill character.
        buffer_ = std::string(text.substr(0, static_cast<size_t>(max_)));
        buffer_.resize(static_cast<size_t>(max_), fill_);
        // The cursor starts on the first position holding a character, so "  AB" puts it at 3; an
        // empty start leaves it at 1.
        for (int q = 1; q <= max_; ++q) {
            if (Holds(q)) {
                pos_ = q;
                break;
            }
        }
    }

    // Edits until a key that ends the line; the event fields keep that key.
    void Run() {
        std::string key;
        for (;;) {
            PlaceCursor();
            do {
                ReadEvent(ctx_, key);
            } while (key.empty());
            const auto ch = static_cast<uint8_t>(ctx_.KeyChar);
            // Ctrl is tested first, so Ctrl with any key ends the edit.
            if ((ctx_.ShiftState & ShiftCtrl) != 0 || ch == CharEnter || ch == CharEsc) {
                return;
            }
            if (ch == CharExtended) {
                if (!EditingKey(static_cast<uint8_t>(ctx_.KeyCode))) {
                    return;
                }
                replace_ = false;
            } else if (ch == CharBackspace) {
                Backspace();
                replace_ = false;
            } else if (ch == CharTab) {
                Tab();
                replace_ = false;
            } else if (ch >= CharSpace) {
                // Only printable characters are typed. Other control characters change nothing and
                // leave type-to-replace on.
                Type(static_cast<char>(ch));
            }
            PrintAtColor(buffer_, ctx_.Row, ctx_.Column, ctx_.TextColor);
        }
    }

    // The text up to its last character; a fill character left inside reads as a blank.
    std::string Text() const {
        std::string text = buffer_.substr(0, static_cast<size_t>(TextEnd()));
        // Fill cells left inside the text come back as blanks, and trailing ones are cut off by
        // TextEnd.
        std::replace(text.begin(), text.end(), fill_, ' ');
        return text;
    }

    int Position() const {
        return pos_;
    }

   private:
    char& At(int q) {
        return buffer_[static_cast<size_t>(q - 1)];
    }
    bool Holds(int q) const {
        const char ch = buffer_[static_cast<size_t>(q - 1)];
        // A blank counts as empty, like the fill character, so trailing blanks are not part of the
        // text.
        return ch != ' ' && ch != fill_;
    }
    // The last position holding a character, 0 for an empty text.
    int TextEnd() const {
        for (int q = max_; q >= 1; --q) {
            if (Holds(q)) {
                return q;
            }
        }
        return 0;
    }

    void PlaceCursor() const {
        SetCursorPosition(ctx_.Row, ctx_.Column + pos_ - 1);
        if (insert_) {
            SetCursorShape(ctx_.InsertCursorTop, ctx_.InsertCursorBottom);
        } else {
            SetCursorShape(ctx_.CursorTop, ctx_.CursorBottom);
        }
    }

    // False for an extended key that ends the edit.
    bool EditingKey(uint8_t scan) {
        switch (scan) {
            case ScanIns:
                insert_ = !insert_;
                return true;
            case ScanHome:
                pos_ = 1;
                return true;
            case ScanLeft:
                pos_ = std::max(1, pos_ - 1);
                return true;
            case ScanRight:
                Right();
                return true;
            case ScanEnd:
                End();
                return true;
            case ScanDel:
                if (pos_ > max_) {
                    ErrorClick();
                } else {
                    Delete();
                }
                return true;
            default:
                return false;
        }
    }

    void Right() {
        // Right stops at the last position; only End can put the cursor behind it.
        if (pos_ >= max_) {
            ErrorClick();
            return;
        }
        ++pos_;
        // Stepping onto a fill cell turns it into a blank.
        if (At(pos_) == fill_) {
            At(pos_) = ' ';
        }
    }

    void End() {
        const int end = TextEnd();
        if (end == 0) {
            return;
        }
        // With "AB" in an 8-wide field the cursor goes to 3 and that cell becomes a blank. With
        // all 8 filled it goes to 9 and nothing is written.
        pos_ = end + 1;
        if (pos_ <= max_) {
            At(pos_) = ' ';
        }
    }

    void Delete() {
        for (int q = pos_; q < max_; ++q) {
            At(q) = At(q + 1);
        }
        At(max_) = fill_;
    }

    void Backspace() {
        if (pos_ <= 1) {
            return;
        }
        --pos_;
        // At max_+1 this steps back to max_, and Delete only refills that last cell.
        Delete();
    }

    // Moves right to the next tab stop; in insert mode the text from p on moves with it.
    void Tab() {
        if (ctx_.TabSize < 1 || pos_ > TextEnd()) {
            return;
        }
        // This is the distance to the next stop, with stops at 1, 1+TabSize and so on. TabSize 4
        // at position 2 gives step 3 and target 5.
        const int step = ctx_.TabSize - (pos_ - 1) % ctx_.TabSize;
        int target = pos_ + step;
        if (insert_) {
            // Insert mode opens step-1 blanks at the cursor and pushes the text right, losing what
            // passes max_. In the example, positions 2-3 become blank and the cursor lands on 4,
            // where the moved text begins.
            const int shift = step - 1;
            for (int q = max_; q >= pos_ + shift; --q) {
                At(q) = At(q - shift);
            }
            for (int q = pos_; q < pos_ + shift && q <= max_; ++q) {
                At(q) = ' ';
            }
            target = pos_ + shift;
        }
        if (target <= TextEnd()) {
            pos_ = target;
        } else {
            End();
        }
    }

    void Type(char ch) {
        if (replace_) {
            // The first character typed replaces the proposed text.
            std::fill(buffer_.begin(), buffer_.end(), fill_);
            pos_ = 1;
            replace_ = false;
        }
        if (pos_ > max_) {
            ErrorClick();
            return;
        }
        if (insert_) {
            // The character in the last position is lost.
            for (int q = max_; q > pos_; --q) {
                At(q) = At(q - 1);
            }
        }
        At(pos_) = ch;
        ++pos_;
    }

    UiContext& ctx_;
    int max_;
    char fill_;
    bool insert_;
    std::string buffer_;
    int pos_ = 1;
    bool replace_ = true;  // until an editing key or a typed character
};

}  // namespace

void NameEntry(UiContext& ctx, std::string_view start, int maxLength, int row, int column,
               std::string& result) {
    const auto length = static_cast<size_t>(std::max(0, maxLength));
    std::string shown(start.substr(0, length));
    // The dark shade shows only until the first redraw, which shows the editor's light-shade fill.
    shown.resize(length, static_cast<char>(DarkShade));
    PrintAtColor(shown, row, column, NameColor);

    ctx.Row = static_cast<int16_t>(row);
    ctx.Column = static_cast<int16_t>(column);
    ctx.TextColor = NameColor;
    ctx.FillChar = LightShade;
    ctx.MaxLength = static_cast<int16_t>(length);
    ctx.Option = 0;
    LineEditor editor(ctx, start);
    editor.Run();
    // The cursor comes back as a value from 1 to maxLength+1.
    ctx.CurrentField = static_cast<int16_t>(editor.Position());
    result = editor.Text();
    for (char& ch : result) {
        // Only ASCII small letters change.
        if (ch >= 'a' && ch <= 'z') {
            ch = static_cast<char>(ch - 32);
        }
    }
}

}  // namespace zentavo
