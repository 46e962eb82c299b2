// The editing keys over the buffer. Each key works on a copy of the state it starts from:
// a refused key, or one whose re-flow would need more lines than the list has, is undone
// whole, so a refusal never loses or half-applies anything.
#include "tools/editor/editor_keys.h"

#include <algorithm>
#include <string>

#include "platform/keys.h"

namespace zentavo {

namespace {

// Refused makes Finish restore the starting copy and sound the error; Changed marks edited text,
// so Finish re-flows it and may redraw everything. Both flags false (Moved) means only the cursor
// or the view moved.
struct KeyResult {
    bool Refused = false;
    bool Changed = false;
};

constexpr KeyResult Moved{};
constexpr KeyResult Refused{true, false};
constexpr KeyResult Changed{false, true};

size_t Index(int n) {
    return static_cast<size_t>(n);
}

int Length(const std::string& s) {
    return static_cast<int>(s.size());
}

std::string& CursorLine(EditBuffer& buf) {
    return buf.Line(buf.CurLine);
}

// Typing on a line below the text takes that line (and the empty ones above it) into use.
void UseCursorLine(EditBuffer& buf) {
    buf.LastLine = std::max(buf.LastLine, buf.CurLine);
}

// Columns are 1-based. A column past the text counts as blank, and the || keeps the index read
// inside the text.
bool BlankAt(const std::string& line, int col) {
    return col > TextLength(line) || line[Index(col - 1)] == ' ';
}

KeyResult TypeChar(EditBuffer& buf, char ch) {
    // Typed, the marker character would end the paragraph in mid-line.
    if (ch == ParagraphEnd)
        return Refused;
    const bool wrapping = buf.WrapWidth > 0;
    if (!wrapping && buf.CurCol >= LongestLine)
        return Refused;
    // On the list's last line in insert mode, a line already at the wrap width would have to push
    // text onto a line that does not exist.
    if (buf.CurLine == buf.LineCount() && wrapping && buf.Inserting &&
        Length(CursorLine(buf)) >= buf.WrapWidth) {
        return Refused;
    }
    UseCursorLine(buf);
    std::string& line = CursorLine(buf);
    PadTo(line, buf.CurCol);
    // Insert mode never overwrites; past the text the character is appended either way.
    if (buf.Inserting || buf.CurCol > TextLength(line)) {
        line.insert(Index(buf.CurCol - 1), 1, ch);
    } else {
        line[Index(buf.CurCol - 1)] = ch;
    }
    ++buf.CurCol;
    return Changed;
}

// Overwrite mode only moves to column 1 of the next line. Insert mode splits the line at the
// cursor, with the cut capped at the text length, and closes the first part with the marker. The
// rest gets its own line if it ends a paragraph; otherwise it is put in front of the next line,
// which the re-flow then wraps. A split is refused unless a spare line exists.
KeyResult Enter(EditBuffer& buf) {
    const int n = buf.LineCount();
    if (buf.CurLine >= n)
        return Refused;
    if (!buf.Inserting) {
        ++buf.CurLine;
        buf.CurCol = 1;
        UseCursorLine(buf);
        return Moved;
    }
    if (buf.LastLine >= n)
        return Refused;
    UseCursorLine(buf);
    std::string& line = CursorLine(buf);
    const size_t cut = Index(std::min(buf.CurCol - 1, TextLength(line)));
    std::string moved = line.substr(cut);
    line.resize(cut);
    line += ParagraphEnd;
    if (EndsParagraph(moved)) {
        InsertLine(buf, buf.CurLine + 1, std::move(moved));
    } else {
        buf.Line(buf.CurLine + 1).insert(0, moved);
    }
    ++buf.CurLine;
    buf.CurCol = 1;
    return Changed;
}

// The column End goes to; an empty line has none and gives 0.
int EndColumn(const EditBuffer& buf) {
    const std::string& line = buf.Line(buf.CurLine);
    if (IsEmptyLine(line))
        return 0;
    const int window = buf.View.Width - 2;
    int col = std::min(Length(line), window);
    if (buf.CurCol >= window) {
        col = std::min(buf.CurCol + window, Length(line));
        if (buf.WrapWidth > 0)
            col = std::min(col, buf.WrapWidth);
    }
    return std::max(col, 1);
}

// On an empty line the cursor goes to column 1. If that line is an empty paragraph in use, a blank
// is put before its contents and the key counts as a change.
KeyResult End(EditBuffer& buf) {
    const int col = EndColumn(buf);
    if (col > 0) {
        buf.CurCol = col;
        return Moved;
    }
    buf.CurCol = 1;
    if (buf.CurLine > buf.LastLine || !IsEmptyParagraph(CursorLine(buf)))
        return Moved;
    CursorLine(buf).insert(0, 1, ' ');
    return Changed;
}

KeyResult Home(EditBuffer& buf) {
    const int window = buf.View.Width - 2;
    // Goes back one window less one column. With window 40, column 90 becomes 51, and column 30
    // becomes 1.
    buf.CurCol = buf.CurCol <= window ? 1 : buf.CurCol - (window - 1);
    buf.View.FirstColumn = buf.CurCol;
    return Moved;
}

KeyResult Left(EditBuffer& buf) {
    if (buf.CurCol > 1) {
        --buf.CurCol;
        return Moved;
    }
    if (buf.CurLine == 1)
        return Refused;
    --buf.CurLine;
    // EndColumn gives 0 for an empty line, hence the floor of 1.
    buf.CurCol = std::max(EndColumn(buf), 1);
    return Moved;
}

KeyResult Right(EditBuffer& buf) {
    if (buf.WrapWidth <= 0) {
        if (buf.CurCol >= LongestLine)
            return Refused;
        ++buf.CurCol;
        return Moved;
    }
    // With wrapping, Right moves inside the line while it is below both the wrap width and the
    // line length; otherwise it goes to column 1 of the next line in use.
    if (buf.CurCol < buf.WrapWidth && buf.CurCol < Length(CursorLine(buf))) {
        ++buf.CurCol;
        return Moved;
    }
    if (buf.CurLine >= buf.LastLine)
        return Refused;
    ++buf.CurLine;
    buf.CurCol = 1;
    return Moved;
}

// Skips the rest of the current word and then the blanks after it. If the line has no further
// word, it goes to column 1 of the next line and takes that line into use.
KeyResult WordRight(EditBuffer& buf) {
    const std::string& line = CursorLine(buf);
    const int len = TextLength(line);
    int col = buf.CurCol;
    while (col <= len && line[Index(col - 1)] != ' ') ++col;
    if (col <= len) {
        while (col <= len && line[Index(col - 1)] == ' ') ++col;
        buf.CurCol = col;
        return Moved;
    }
    if (buf.CurLine >= buf.LineCount())
        return Refused;
    ++buf.CurLine;
    buf.CurCol = 1;
    UseCursorLine(buf);
    return Moved;
}

// At column 1 the cursor first jumps to the end of the nearest non-empty line above. Example: on
// the 'd' of "ab cd" (column 5), the first loop stops at once and the second stops at column 4,
// the word's start.
KeyResult WordLeft(EditBuffer& buf) {
    if (buf.CurCol == 1) {
        int line = buf.CurLine - 1;
        while (line >= 1 && IsEmptyLine(buf.Line(line))) --line;
        if (line < 1)
            return Refused;
        buf.CurLine = line;
        buf.CurCol = Length(buf.Line(line));
    }
    const std::string& text = CursorLine(buf);
    int col = buf.CurCol;
    while (col > 1 && BlankAt(text, col - 1)) --col;
    while (col > 1 && !BlankAt(text, col - 1)) --col;
    buf.CurCol = col;
    return Moved;
}

KeyResult PageUp(EditBuffer& buf) {
    if (buf.CurLine == 1)
        return Refused;
    if (buf.CurLine != buf.View.TopLine) {
        buf.CurLine = buf.View.TopLine;
        return Moved;
    }
    buf.CurLine = std::max(1, buf.CurLine - std::max(1, buf.View.TextRows - 1));
    buf.View.TopLine = buf.CurLine;
    return Moved;
}

KeyResult PageDown(EditBuffer& buf) {
    if (buf.CurLine >= buf.LastLine)
        return Refused;
    const int rows = std::max(1, buf.View.TextRows);
    const int bottom = buf.View.TopLine + rows - 1;
    if (buf.CurLine != bottom) {
        buf.CurLine = std::min(bottom, buf.LastLine);
        return Moved;
    }
    buf.CurLine = std::min(buf.CurLine + std::max(1, rows - 1), buf.LastLine);
    buf.View.TopLine = std::max(1, buf.CurLine - rows + 1);
    return Moved;
}

// A line left without text is taken out, unless it is a paragraph of its own or the last
// line, which stay as an empty paragraph.
void DropIfEmpty(EditBuffer& buf) {
    std::string& line = CursorLine(buf);
    if (!IsEmptyLine(line))
        return;
    const bool ownParagraph =
        EndsParagraph(line) && (buf.CurLine == 1 || EndsParagraph(buf.Line(buf.CurLine - 1)));
    if (buf.CurLine >= buf.LastLine || ownParagraph) {
        line = std::string(1, ParagraphEnd);
    } else {
        RemoveLine(buf, buf.CurLine);
    }
}

KeyResult Delete(EditBuffer& buf) {
    if (buf.CurLine > buf.LastLine)
        return Refused;
    std::string& line = CursorLine(buf);
    // A cursor before the line's last character deletes in place. A line emptied this way is
    // removed, unless it is the last line in use, which becomes a lone marker.
    if (buf.CurCol < Length(line)) {
        line.erase(Index(buf.CurCol - 1), 1);
        if (IsEmptyLine(line)) {
            if (buf.CurLine >= buf.LastLine) {
                line = std::string(1, ParagraphEnd);
            } else {
                RemoveLine(buf, buf.CurLine);
            }
        }
        return Changed;
    }
    if (buf.CurLine >= buf.LastLine)
        return Refused;
    if (IsEmptyParagraph(line)) {
        RemoveLine(buf, buf.CurLine);
        return Changed;
    }
    // Join: the character at the cursor (the marker, or a blank past the text) goes, the
    // next line follows on.
    PadTo(line, buf.CurCol);
    // If the line is still shorter than the cursor column, a blank is added first, so that
    // pop_back removes that blank and not the line's last character.
    if (Length(line) < buf.CurCol)
        line += ' ';
    line.pop_back();
    line += buf.Line(buf.CurLine + 1);
    RemoveLine(buf, buf.CurLine + 1);
    return Changed;
}

KeyResult Backspace(EditBuffer& buf) {
    if (buf.CurCol > 1) {
        --buf.CurCol;
        // Left of the cursor there is only empty space: nothing to delete.
        if (buf.CurCol > TextLength(CursorLine(buf)))
            return Moved;
        return Delete(buf);
    }
    if (buf.CurLine == 1)
        return Refused;
    const std::string& above = buf.Line(buf.CurLine - 1);
    // An empty paragraph above is removed whole, which pulls the cursor line up by one.
    if (IsEmptyParagraph(above) && buf.CurLine - 1 <= buf.LastLine) {
        RemoveLine(buf, buf.CurLine - 1);
        --buf.CurLine;
        return Changed;
    }
    --buf.CurLine;
    // A cursor at Length(above) fails Delete's first test, so Delete takes its join path and
    // appends the old cursor line; above is read before Delete changes anything.
    buf.CurCol = Length(above);
    return Delete(buf);
}

KeyResult DeleteWord(EditBuffer& buf) {
    if (buf.CurLine > buf.LastLine)
        return Refused;
    std::string& line = CursorLine(buf);
    const int len = TextLength(line);
    if (buf.CurCol > len)
        return Refused;
    // A cursor on a delimiter deletes that one character. Otherwise first walks back and last
    // walks forward to the word's edges, and the range first..last is erased, plus one following
    // blank if there is one. The cursor ends at the word's start.
    if (IsWordDelimiter(line[Index(buf.CurCol - 1)])) {
        line.erase(Index(buf.CurCol - 1), 1);
    } else {
        int first = buf.CurCol;
        while (first > 1 && !IsWordDelimiter(line[Index(first - 2)])) --first;
        int last = buf.CurCol;
        while (last < len && !IsWordDelimiter(line[Index(last)])) ++last;
        if (last < len && line[Index(last)] == ' ')
            ++last;
        line.erase(Index(first - 1), Index(last - first + 1));
        buf.CurCol = first;
    }
    DropIfEmpty(buf);
    return Changed;
}

KeyResult DeleteLine(EditBuffer& buf) {
    if (buf.CurLine > buf.LastLine)
        return Refused;
    // The last line in use is cleared to an empty paragraph rather than removed, so LastLine keeps
    // its line.
    if (buf.CurLine == buf.LastLine) {
        CursorLine(buf) = std::string(1, ParagraphEnd);
    } else {
        RemoveLine(buf, buf.CurLine);
    }
    return Changed;
}

KeyResult InsertEmptyLine(EditBuffer& buf) {
    if (buf.LastLine >= buf.LineCount())
        return Refused;
    // The line above is closed as a paragraph first, so the re-flow cannot join it to the new
    // empty one.
    if (buf.CurLine > 1 && !EndsParagraph(buf.Line(buf.CurLine - 1))) {
        buf.Line(buf.CurLine - 1) += ParagraphEnd;
    }
    InsertLine(buf, buf.CurLine, std::string(1, ParagraphEnd));
    return Changed;
}

KeyResult Tab(EditBuffer& buf) {
    const int size = buf.TabSize >= 1 ? buf.TabSize : 8;
    // Moves to the next tab stop. With size 8, column 1 gives 9, column 8 gives step 9, cut to 1,
    // and so 9, and column 9 gives 17.
    int step = size - buf.CurCol % size + 1;
    while (step > size) step -= size;
    if (buf.WrapWidth <= 0 && buf.CurCol + step > LongestLine)
        return Refused;
    if (buf.Inserting) {
        // The re-flow takes the cursor to the next line when it reaches the wrap width.
        UseCursorLine(buf);
        std::string& line = CursorLine(buf);
        PadTo(line, buf.CurCol);
        line.insert(Index(buf.CurCol - 1), Index(step), ' ');
        buf.CurCol += step;
        return Changed;
    }
    // Overwrite mode only moves; reaching the wrap width carries the cursor to column 1 of the
    // next line.
    buf.CurCol += step;
    if (buf.WrapWidth > 0 && buf.CurCol >= buf.WrapWidth) {
        if (buf.CurLine >= buf.LineCount())
            return Refused;
        ++buf.CurLine;
        buf.CurCol = 1;
        UseCursorLine(buf);
    }
    return Moved;
}

KeyResult ExtendedKey(EditBuffer& buf, uint8_t keyCode) {
    switch (keyCode) {
        case ScanUp:
            if (buf.CurLine == 1)
                return Refused;
            --buf.CurLine;
            return Moved;
        case ScanDown:
            if (buf.CurLine >= buf.LastLine)
                return Refused;
            ++buf.CurLine;
            return Moved;
        case ScanLeft:
            return Left(buf);
        case ScanRight:
            return Right(buf);
        case ScanCtrlLeft:
            return WordLeft(buf);
        case ScanCtrlRight:
            return WordRight(buf);
        case ScanHome:
            return Home(buf);
        case ScanEnd:
            return End(buf);
        case ScanCtrlHome:
            buf.CurLine = 1;
            buf.CurCol = 1;
            buf.View.TopLine = 1;
            return Moved;
        case ScanCtrlEnd:
            if (buf.CurLine < buf.LastLine) {
                buf.CurLine = buf.LastLine;
                buf.CurCol = 1;
                buf.View.TopLine = buf.LastLine;
            }
            return Moved;
        case ScanPgUp:
            return PageUp(buf);
        case ScanPgDn:
            return PageDown(buf);
        case ScanIns:
            buf.Inserting = !buf.Inserting;
            return Moved;
        case ScanDel:
            return Delete(buf);
        // Unknown scan codes count as moves, so they are not refused and sound nothing.
        default:
            return Moved;
    }
}

KeyResult Dispatch(EditBuffer& buf, uint8_t keyCode, uint8_t keyChar) {
    switch (keyChar) {
        case 0:
            return ExtendedKey(buf, keyCode);
        case CharBackspace:
            return Backspace(buf);
        case CharTab:
            return Tab(buf);
        case CharEnter:
            return Enter(buf);
        case CharCtrlN:
            return InsertEmptyLine(buf);
        case CharCtrlT:
            return DeleteWord(buf);
        case CharCtrlY:
            return DeleteLine(buf);
        default:
            // Other control characters are ignored and do not sound the error.
            if (keyChar < CharSpace)
                return Moved;
            return TypeChar(buf, static_cast<char>(keyChar));
    }
}

// Decides between a full redraw and a redraw of the cursor line alone. The line at after's cursor
// position is skipped, and a changed LastLine counts as a difference.
bool OtherLinesDiffer(const EditBuffer& before, const EditBuffer& after) {
    if (before.LastLine != after.LastLine)
        return true;
    for (int i = 1; i <= after.LineCount(); ++i) {
        if (i != after.CurLine && before.Line(i) != after.Line(i))
            return true;
    }
    return false;
}

EditOutcome Finish(EditBuffer& buf, const EditBuffer& before, KeyResult result) {
    EditOutcome outcome;
    // The key is refused only if it raises Excess above what the buffer had before the key.
    if (!result.Refused && result.Changed && buf.WrapWidth > 0) {
        Reflow(buf, false);
        // The text would need more lines than the list has: the key cannot be taken.
        if (Excess(buf) > Excess(before))
            result = Refused;
    }
    if (result.Refused) {
        // Restores the whole copy, cursor and view included, so a refused key leaves no trace.
        buf = before;
        outcome.ErrorSound = true;
        return outcome;
    }
    // Runs before RedrawAll is worked out, so a scroll caused by the cursor counts as a view
    // change.
    FollowCursor(buf);
    outcome.TextChanged = result.Changed;
    outcome.RedrawAll = buf.View.TopLine != before.View.TopLine ||
                        buf.View.FirstColumn != before.View.FirstColumn ||
                        (result.Changed && OtherLinesDiffer(before, buf));
    return outcome;
}

}  // namespace

EditOutcome ScrollView(EditBuffer& buf, int lines) {
    if (buf.LineCount() < 1)
        return EditOutcome{true, false, false};
    const EditBuffer before = buf;
    EditView& view = buf.View;
    const int rows = std::max(1, view.TextRows);
    // The top can go only as far as keeps the last line in use, or the cursor line, on the bottom
    // row. With 10 rows and LastLine 30 the top stops at 21.
    const int lastTop = std::max(1, std::max(buf.LastLine, buf.CurLine) - rows + 1);
    view.TopLine = std::clamp(view.TopLine + lines, 1, lastTop);
    buf.CurLine =
        std::clamp(buf.CurLine, view.TopLine, std::min(buf.LineCount(), view.TopLine + rows - 1));
    return Finish(buf, before, Moved);
}

void FollowCursor(EditBuffer& buf) {
    EditView& view = buf.View;
    const int rows = std::max(1, view.TextRows);
    if (buf.CurLine < view.TopLine)
        view.TopLine = buf.CurLine;
    if (buf.CurLine > view.TopLine + rows - 1)
        view.TopLine = buf.CurLine - rows + 1;
    // When the cursor is right of the first column, the view is set so that the cursor sits in the
    // last text column, or as near as column 1 allows. With width 42 and cursor at 50, FirstColumn
    // becomes 11; with FirstColumn 20 and cursor at 25, it becomes 1.
    if (buf.CurCol < view.FirstColumn) {
        view.FirstColumn = buf.CurCol;
    } else if (buf.CurCol > view.FirstColumn) {
        view.FirstColumn = std::max(1, buf.CurCol - (view.Width - 3));
    }
}

EditOutcome ApplyEditKey(EditBuffer& buf, uint8_t keyCode, uint8_t keyChar) {
    if (buf.LineCount() < 1)
        return EditOutcome{true, false, false};
    // The copy made before dispatch is what Finish restores on a refusal.
    const EditBuffer before = buf;
    return Finish(buf, before, Dispatch(buf, keyCode, keyChar));
}

EditOutcome MoveCursorTo(EditBuffer& buf, int line, int col) {
    if (buf.LineCount() < 1)
        return EditOutcome{true, false, false};
    const EditBuffer before = buf;
    buf.CurLine = std::clamp(line, 1, buf.LineCount());
    // Only the column is limited by LongestLine; the line is limited by the list's size, not by
    // LastLine.
    buf.CurCol = std::clamp(col, 1, LongestLine);
    return Finish(buf, before, Moved);
}

}  // namespace zentavo
