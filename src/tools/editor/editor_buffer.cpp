// The editor's text store and word wrap. The caller's list of N entries is the only storage:
// while editing, each entry is one screen line and ParagraphEnd keeps the paragraphs apart.
// Re-flow never drops a character. When a paragraph needs a line the list does not have,
// the line stays too long and Reflow reports it, so that the key handler can refuse the key
// (and opening can keep a text that does not fit instead of cutting it).
#include "tools/editor/editor_buffer.h"

#include <algorithm>
#include <cassert>
#include <string_view>
#include <utility>

namespace zentavo {

namespace {

size_t Index(int n) {
    return static_cast<size_t>(n);
}

int Length(const std::string& s) {
    return static_cast<int>(s.size());
}

// A line too long for the wrap width, or the cursor line with the cursor at the wrap width
// right behind its text (where the next typed character would not fit).
bool NeedsBreak(const EditBuffer& buf, int line) {
    const std::string& text = buf.Line(line);
    const int len = TextLength(text);
    if (len > buf.WrapWidth)
        return true;
    return line == buf.CurLine && len > 0 && buf.CurCol >= buf.WrapWidth && buf.CurCol <= len + 1;
}

// Breaks a line after its last break character within the wrap width (mid-word when there
// is none) and moves the rest to a new line or in front of the next line.
bool BreakLine(EditBuffer& buf, int line) {
    const int n = buf.LineCount();
    std::string& text = buf.Line(line);
    const int len = TextLength(text);
    int b = 0;
    for (int i = std::min(buf.WrapWidth, len); i >= 1 && b == 0; --i) {
        if (IsBreakChar(text[Index(i - 1)]))
            b = i;
    }
    if (b == 0)
        b = std::min(buf.WrapWidth, len);

    std::string moved = text.substr(Index(b));
    const bool newLine = EndsParagraph(moved);
    if (newLine ? (line >= n || buf.LastLine >= n) : line >= n)
        return false;

    // The cursor goes with the characters after b; on the character at b it stays, so that
    // what is typed next still lands in front of that character.
    const bool cursorMoves = buf.CurLine == line && buf.CurCol > b;
    text.resize(Index(b));
    if (newLine) {
        InsertLine(buf, line + 1, std::move(moved));
        if (buf.CurLine > line)
            ++buf.CurLine;
    } else {
        std::string& next = buf.Line(line + 1);
        // A word pushed out keeps a blank between it and the next line's first word; a
        // single character is taken for the start of a word still being typed.
        if (!IsEmptyParagraph(next) && moved.size() > 1 && !IsBreakChar(moved.back())) {
            moved += ' ';
        }
        next.insert(0, moved);
        if (buf.CurLine == line + 1)
            buf.CurCol += Length(moved);
    }
    if (cursorMoves) {
        buf.CurLine = line + 1;
        buf.CurCol -= b;
    }
    return true;
}

// Fills a soft line from the front of the next line. True when something moved.
bool PullUp(EditBuffer& buf, int line) {
    if (line >= buf.LineCount() || line >= buf.LastLine)
        return false;
    std::string& text = buf.Line(line);
    std::string& next = buf.Line(line + 1);
    if (IsEmptyLine(text) || IsEmptyLine(next) || IsJoinStopper(text.back()))
        return false;
    const bool blank = !IsBreakChar(text.back());
    const int room = buf.WrapWidth - Length(text) - 1 - (blank ? 1 : 0);
    if (room <= 0)
        return false;

    const int nextLen = TextLength(next);
    int take = 0;
    if (nextLen <= room) {
        take = nextLen;
    } else {
        // The longest front part that ends at a word boundary and fits with its break
        // character hanging over by one.
        for (int k = std::min(room + 1, nextLen - 1); k >= 1 && take == 0; --k) {
            if (IsBreakChar(next[Index(k - 1)]) && !IsBreakChar(next[Index(k)]))
                take = k;
        }
    }
    if (take == 0)
        return false;

    const int joinedAt = Length(text) + (blank ? 1 : 0);
    if (blank)
        text += ' ';
    text.append(next, 0, Index(take));
    next.erase(0, Index(take));
    if (buf.CurLine == line + 1) {
        if (buf.CurCol <= take) {
            buf.CurLine = line;
            buf.CurCol += joinedAt;
        } else {
            buf.CurCol -= take;
        }
    }
    if (IsEmptyLine(next)) {
        if (buf.CurLine == line + 1) {
            buf.CurLine = line;
            buf.CurCol += Length(text);
        } else if (buf.CurLine > line + 1) {
            --buf.CurLine;
        }
        RemoveLine(buf, line + 1);
    }
    return true;
}

}  // namespace

bool IsBreakChar(char c) {
    return c == ' ' || c == '-';
}

bool IsJoinStopper(char c) {
    return c == ':' || c == '_' || c == ParagraphEnd;
}

bool IsWordDelimiter(char c) {
    return std::string_view("(){}[];:?.,<> +=-*&^%!").find(c) != std::string_view::npos;
}

bool EndsParagraph(const std::string& line) {
    return !line.empty() && line.back() == ParagraphEnd;
}

int TextLength(const std::string& line) {
    return Length(line) - (EndsParagraph(line) ? 1 : 0);
}

bool IsEmptyLine(const std::string& line) {
    return TextLength(line) == 0;
}

bool IsEmptyParagraph(const std::string& line) {
    return line.size() == 1 && line[0] == ParagraphEnd;
}

void PadTo(std::string& line, int col) {
    const int missing = col - 1 - TextLength(line);
    if (missing > 0)
        line.insert(Index(TextLength(line)), Index(missing), ' ');
}

void InsertLine(EditBuffer& buf, int at, std::string text) {
    const int n = buf.LineCount();
    assert(buf.LastLine < n && at >= 1 && at <= n);
    for (int i = n; i > at; --i) buf.Line(i) = std::move(buf.Line(i - 1));
    buf.Line(at) = std::move(text);
    buf.LastLine = std::max(buf.LastLine + 1, at);
}

void RemoveLine(EditBuffer& buf, int at) {
    const int n = buf.LineCount();
    assert(at >= 1 && at <= n);
    if (at > 1 && EndsParagraph(buf.Line(at)) && !EndsParagraph(buf.Line(at - 1))) {
        buf.Line(at - 1) += ParagraphEnd;
    }
    for (int i = at; i < n; ++i) buf.Line(i) = std::move(buf.Line(i + 1));
    buf.Line(n) = std::string(1, ParagraphEnd);
    if (at <= buf.LastLine)
        --buf.LastLine;
}

bool Reflow(EditBuffer& buf, bool wholeText) {
    if (buf.WrapWidth <= 0 || buf.LineCount() < 1)
        return true;
    int line = 1;
    if (!wholeText) {
        line = std::max(1, buf.CurLine - 1);
        if (line < buf.CurLine && IsEmptyParagraph(buf.Line(line)))
            ++line;
    }
    for (; line <= buf.LastLine; ++line) {
        // A key changes one paragraph, and paragraphs never pull across an empty one.
        if (!wholeText && IsEmptyParagraph(buf.Line(line)))
            break;
        if (NeedsBreak(buf, line)) {
            if (!BreakLine(buf, line))
                return false;
        } else {
            while (PullUp(buf, line)) {
            }
        }
    }
    return true;
}

int Excess(const EditBuffer& buf) {
    if (buf.WrapWidth <= 0)
        return 0;
    int excess = 0;
    for (int i = 1; i <= buf.LineCount(); ++i) {
        excess += std::max(0, TextLength(buf.Line(i)) - buf.WrapWidth);
    }
    return excess;
}

void OpenText(EditBuffer& buf, std::vector<std::string> lines) {
    if (lines.empty())
        lines.resize(1);
    buf.Lines = std::move(lines);
    buf.LastLine = 0;
    for (int i = 1; i <= buf.LineCount(); ++i) {
        std::string& line = buf.Line(i);
        std::replace(line.begin(), line.end(), Character255, ' ');
        std::replace(line.begin(), line.end(), ParagraphEnd, Character255);
        if (!line.empty())
            buf.LastLine = i;
        line += ParagraphEnd;
    }
    buf.CurLine = 1;
    buf.CurCol = 1;
    buf.View.TopLine = 1;
    buf.View.FirstColumn = 1;
    Reflow(buf, true);
    buf.CurLine = 1;
    buf.CurCol = 1;
}

void CloseText(const EditBuffer& buf, bool joinParagraphs, std::vector<std::string>& lines) {
    std::vector<std::string> out(lines.size());
    size_t next = 1;
    std::string paragraph;
    bool open = false;
    for (int i = 1; i <= buf.LineCount() && next < out.size(); ++i) {
        std::string text = buf.Line(i);
        const bool ends = EndsParagraph(text);
        if (ends)
            text.pop_back();
        if (!joinParagraphs) {
            out[next++] = std::move(text);
            continue;
        }
        // A line broken after a blank or a hyphen joins its continuation directly.
        if (open && !paragraph.empty() && !text.empty() && !IsBreakChar(paragraph.back())) {
            paragraph += ' ';
        }
        paragraph += text;
        open = !ends && i < buf.LineCount();
        if (!open) {
            out[next++] = std::move(paragraph);
            paragraph.clear();
        }
    }
    for (std::string& line : out)
        std::replace(line.begin(), line.end(), Character255, ParagraphEnd);
    lines = std::move(out);
}

}  // namespace zentavo
