/*
 * Runs the framed word-wrap editor. EditText saves the screen under the window, Open loads the
 * caller's lines into the EditBuffer and draws everything, Run reads events until one ends the
 * editor, and Close hands the text back before the screen is restored. Each event becomes an
 * EditOutcome from ApplyEditKey, ScrollView or MoveCursorTo, and Show redraws only what that
 * outcome names. Editor keeps a reference to the caller's context for events and a copy, Win, for
 * geometry and colours.
 */
#include "tools/editor/edit_text.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/keys.h"
#include "platform/platform.h"
#include "tools/editor/editor_buffer.h"
#include "tools/editor/editor_keys.h"
#include "ui/draw_box.h"
#include "ui/event_view.h"
#include "ui/events.h"
#include "ui/exit_keys.h"
#include "ui/save_rect.h"
#include "ui/screen_text.h"
#include "ui/scroll_bar.h"
#include "ui/sound.h"

namespace zentavo {

namespace {

// Tees that set a text into a frame edge, by frame style 1-4.
constexpr char LeftTees[] = {'\xB4', '\xB5', '\xB5', '\xB4'};
constexpr char RightTees[] = {'\xC3', '\xC6', '\xC6', '\xC3'};

struct Editor {
    UiContext& Ctx;
    UiContext Win;  // the window's geometry and colours, kept apart from the event fields
    EditBuffer Buf;
    // -1 matches no real cursor position, so the first DrawIndicator always draws.
    int ShownLine = -1, ShownCol = -1;
    bool ShownInserting = false;

    int TextTop() const {
        return Win.Row + 1;
    }
    int TextLeft() const {
        return Win.Column + 1;
    }
    // The text columns between the two frame columns; Width counts the frame too. With Column 10
    // and LastColumn 49, InnerWidth is 38 and Width is 40.
    int InnerWidth() const {
        return Win.LastColumn - Win.Column - 1;
    }
    int Width() const {
        return Win.LastColumn - Win.Column + 1;
    }
    int CursorRow() const {
        return TextTop() + Buf.CurLine - Buf.View.TopLine;
    }
    int CursorColumn() const {
        return TextLeft() + Buf.CurCol - Buf.View.FirstColumn;
    }

    // A blank field set into the frame edge at `row`: tees for the line styles, blanks
    // for the others.
    std::string Enclosed(std::string text) const {
        const int style = Win.FrameStyle;
        const bool tees = style >= 1 && style <= 4;
        // i is read only when tees holds, so other frame styles never index the tables.
        const auto i = static_cast<size_t>(style - 1);
        return (tees ? LeftTees[i] : ' ') + std::move(text) + (tees ? RightTees[i] : ' ');
    }

    void DrawTitle(std::string_view title) const {
        if (title.empty())
            return;
        // Keeps the closing tee at Column + 3 + len to the left of the right corner at Column +
        // Width - 1, so with Width 40 a title is cut to 35 characters.
        const int n = std::min(Width() - 5, static_cast<int>(title.size()));
        if (n <= 0)
            return;
        const auto len = static_cast<size_t>(n);
        // Line styles set the field between tees; the others leave one blank in front of
        // the title and the frame right after it.
        const std::string blanks(len, ' ');
        const bool tees = Win.FrameStyle >= 1 && Win.FrameStyle <= 4;
        PrintAtColor(tees ? Enclosed(blanks) : blanks, Win.Row, Win.Column + 2, Win.FrameColor);
        PrintAtColor(title.substr(0, len), Win.Row, Win.Column + 3, Win.TitleColor);
    }

    void DrawRow(int row) const {
        // Rows below LastLine or past N print as blanks, which wipes out text left from earlier
        // lines.
        const int line = Buf.View.TopLine + row - TextTop();
        std::string text;
        if (line <= Buf.LastLine && line <= Buf.LineCount()) {
            const std::string& full = Buf.Line(line);
            const auto first = static_cast<size_t>(Buf.View.FirstColumn - 1);
            if (first < full.size())
                text = full.substr(first);
        }
        // Padding to the inner width overwrites the rest of the row, and the markers and
        // Character255 print as blanks.
        text.resize(static_cast<size_t>(std::max(InnerWidth(), 0)), ' ');
        std::replace(text.begin(), text.end(), ParagraphEnd, ' ');
        std::replace(text.begin(), text.end(), Character255, ' ');
        PrintAtColor(text, row, TextLeft(), Win.TextColor);
    }

    void DrawText() const {
        for (int row = TextTop(); row < Win.LastRow; ++row) DrawRow(row);
    }

    // "Row n Col n" on the bottom frame, then the scroll bar for the cursor line.
    void DrawIndicator() {
        if (Buf.CurLine == ShownLine && Buf.CurCol == ShownCol && Buf.Inserting == ShownInserting) {
            return;
        }
        ShownLine = Buf.CurLine;
        ShownCol = Buf.CurCol;
        ShownInserting = Buf.Inserting;
        if (Width() > 19) {
            const std::string text = Enclosed("Row " + std::to_string(Buf.CurLine) + " Col " +
                                              std::to_string(Buf.CurCol));
            PrintAtColor(text, Win.LastRow, Win.Column + 2, Win.FrameColor);
            // Wipes the tail of a longer indicator shown before.
            const int col = Win.Column + 2 + static_cast<int>(text.size());
            // Up to six columns after the new text are redrawn as bottom frame, stopping before
            // the right corner column.
            const int wipe = std::min(6, Win.LastColumn - col);
            if (wipe > 0) {
                const auto bottom = static_cast<char>(FrameCharacters(Win.FrameStyle).Bottom);
                PrintAtColor(std::string(static_cast<size_t>(wipe), bottom), Win.LastRow, col,
                             Win.FrameColor);
            }
        }
        int position = -Buf.CurLine;
        // A copy, so whatever ScrollBar changes in its context never reaches Win.
        UiContext bar = Win;
        bar.LeftButton = 0;
        ScrollBar(bar, ScrollRight, std::max(1, Buf.LastLine), position);
    }

    void PlaceCursor() const {
        SetCursorPosition(CursorRow(), CursorColumn());
        if (Buf.Inserting) {
            SetCursorShape(Win.InsertCursorTop, Win.InsertCursorBottom);
        } else {
            SetCursorShape(Win.CursorTop, Win.CursorBottom);
        }
    }

    void Show(const EditOutcome& outcome, int oldRow) {
        HideMouse();
        if (outcome.RedrawAll) {
            DrawText();
        } else {
            if (outcome.TextChanged)
                DrawRow(oldRow);
            DrawRow(CursorRow());
        }
        DrawIndicator();
        PlaceCursor();
    }

    EditOutcome Key(uint8_t scan, uint8_t ch) {
        EditOutcome outcome = ApplyEditKey(Buf, scan, ch);
        if (outcome.ErrorSound)
            PlaySound(ErrorSoundNumber);
        return outcome;
    }

    // A left click; true when it ends the editor.
    bool Click(EditOutcome& outcome) {
        // A click reports its row in KeyChar and its column in KeyCode.
        const int row = Ctx.KeyChar;
        const int col = Ctx.KeyCode;
        const bool exits = Win.ClickOutsideExits != 0;
        // The frame rows are tested before the columns and the inside. A click on or beyond the
        // frame exits when ClickOutsideExits is set; otherwise it moves the cursor one step toward
        // the click. The right frame column holds the scroll bar and never exits.
        if (row <= Win.Row) {
            if (exits)
                return true;
            outcome = Key(ScanUp, 0);
        } else if (row >= Win.LastRow) {
            if (exits)
                return true;
            outcome = Key(ScanDown, 0);
        } else if (col < TextLeft()) {
            if (exits)
                return true;
            outcome = Key(ScanLeft, 0);
        } else if (col == Win.LastColumn) {
            if (row == TextTop()) {
                outcome = Key(ScanUp, 0);
            } else if (row == Win.LastRow - 1) {
                outcome = Key(ScanDown, 0);
            } else {
                UiContext bar = Win;
                bar.KeyCode = Ctx.KeyCode;
                bar.KeyChar = Ctx.KeyChar;
                bar.LeftButton = 1;
                int position = Buf.CurLine;
                ScrollBar(bar, ScrollRight, std::max(1, Buf.LastLine), position);
                // ScrollBar leaves the chosen line in position, and the cursor moves there keeping
                // its column.
                outcome = MoveCursorTo(Buf, position, Buf.CurCol);
            }
        } else if (col > Win.LastColumn) {
            if (exits)
                return true;
            outcome = Key(ScanRight, 0);
        } else {
            outcome = MoveCursorTo(Buf, Buf.CurLine + row - CursorRow(),
                                   Buf.CurCol + col - CursorColumn());
        }
        return false;
    }

    // Sets up the buffer from `lines` (kept from index 1) and draws the whole window.
    void Open(std::string_view title, std::span<const std::string> lines) {
        HideMouse();
        Buf.Inserting = Sys().InsertLock();
        if (Win.FrameStyle != 0)
            DrawBox(Win);
        DrawTitle(title);

        // Only the size of WrapSetting sets the wrap width; its sign decides in Close whether
        // paragraphs are joined back into one entry each.
        Buf.WrapWidth = std::abs(Win.WrapSetting);
        Buf.TabSize = Win.TabSize;
        Buf.View.TextRows = std::max(1, Win.LastRow - Win.Row - 1);
        Buf.View.Width = Width();
        // Index 0 stays unused so that lines[0] becomes entry 1; three lines give a vector of
        // four.
        std::vector<std::string> text(lines.size() + 1);
        std::copy(lines.begin(), lines.end(), text.begin() + 1);
        OpenText(Buf, std::move(text));
        DrawText();
        DrawIndicator();
        PlaceCursor();
    }

    // Waits for a key, a button or a wheel notch; `key` gets the key's text.
    void WaitForEvent(std::string& key) {
        ShowMouse();
        // Events with no key, no button and no wheel notch are read again without a redraw.
        do {
            ReadEvent(Ctx, key);
        } while (key.empty() && Ctx.LeftButton == 0 && Ctx.RightButton == 0 &&
                 EventView(Ctx).Wheel() == 0);
        HideMouse();
    }

    // Edits until a right click, an exit key or a click that ends the editor.
    void Run(std::span<const std::string> exitKeys) {
        std::string key;
        for (;;) {
            WaitForEvent(key);
            // A right click is tested first and ends the editor whatever else the event holds.
            if (Ctx.RightButton != 0) {
                Ctx.KeyCode = Ctx.RightClickCode;
                Ctx.KeyChar = Ctx.RightClickChar;
                return;
            }
            // Taken before the event moves the cursor, so Show can redraw the row the cursor left
            // when the text changed.
            const int oldRow = CursorRow();
            EditOutcome outcome;
            if (Ctx.LeftButton != 0) {
                if (Click(outcome))
                    return;
            } else if (const int notch = EventView(Ctx).Wheel(); notch != 0) {
                outcome = ScrollView(Buf, notch * WheelLines);
            } else if (FindKey(exitKeys, key) != 0) {
                return;
            } else {
                outcome = Key(static_cast<uint8_t>(Ctx.KeyCode), static_cast<uint8_t>(Ctx.KeyChar));
            }
            Show(outcome, oldRow);
        }
    }

    // Hands the edited text back into `lines`.
    void Close(std::span<std::string> lines) {
        // CloseText fills entries 1..N; moving from index 1 puts entry 1 back into lines[0].
        std::vector<std::string> out(lines.size() + 1);
        CloseText(Buf, Win.WrapSetting > 0, out);
        std::move(out.begin() + 1, out.end(), lines.begin());
    }
};

// Saves the screen under the window; false when there is no room to.
bool SaveUnder(UiContext& win) {
    // Clears the save fields before SaveRect; a negative result means the screen could not be
    // saved.
    win.SaveSegment = 0;
    win.SaveOffset = 0;
    win.Option = 0;
    win.Relocate = 0;
    return SaveRect(win) >= 0;
}

}  // namespace

void EditText(UiContext& ctx, std::string_view title, std::span<std::string> lines,
              std::span<const std::string> exitKeys) {
    // Win is copied from ctx once here, so event fields written into ctx later do not change the
    // window's geometry.
    Editor ed{ctx, ctx, {}};
    const bool saveUnder = ctx.NoSaveUnder == 0;
    // On failure nothing is drawn and lines keep their contents.
    if (saveUnder && !SaveUnder(ed.Win)) {
        ctx.KeyChar = 256;
        return;
    }
    ed.Open(title, lines);
    ed.Run(exitKeys);
    ed.Close(lines);
    if (saveUnder)
        RestoreRect(ed.Win);
    ctx.LastHotSpot = static_cast<int16_t>(ed.Buf.LastLine);
}

}  // namespace zentavo
