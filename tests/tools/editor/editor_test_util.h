#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tools/editor/editor_buffer.h"
#include "tools/editor/editor_keys.h"

namespace zentavo::testing {

// Screen lines are written with '|' standing for ParagraphEnd: {"alpha |", "beta|"}.
inline std::string Marked(std::string text) {
    std::replace(text.begin(), text.end(), '|', ParagraphEnd);
    return text;
}

inline std::string Shown(std::string text) {
    std::replace(text.begin(), text.end(), ParagraphEnd, '|');
    return text;
}

// A buffer of n lines holding the given screen lines (the rest empty paragraphs).
inline EditBuffer BufferOf(std::vector<std::string> lines, int wrap, int n, int width = 43,
                           int rows = 13) {
    EditBuffer buf;
    buf.WrapWidth = wrap;
    buf.View.Width = width;
    buf.View.TextRows = rows;
    buf.Lines = std::vector<std::string>(static_cast<size_t>(n) + 1, std::string(1, ParagraphEnd));
    buf.Lines[0].clear();
    for (size_t i = 0; i < lines.size(); ++i) buf.Lines[i + 1] = Marked(lines[i]);
    buf.LastLine = static_cast<int>(lines.size());
    return buf;
}

// A buffer opened on the caller's paragraphs, as the editor opens them.
inline EditBuffer Opened(std::vector<std::string> texts, int wrap, int n) {
    EditBuffer buf;
    buf.WrapWidth = wrap;
    buf.View.Width = 43;
    buf.View.TextRows = 13;
    // The editor counts lines from 1: line 0 stays empty.
    std::vector<std::string> lines(static_cast<size_t>(n) + 1);
    for (size_t i = 0; i < texts.size() && i + 1 < lines.size(); ++i) {
        lines[i + 1] = std::move(texts[i]);
    }
    OpenText(buf, std::move(lines));
    return buf;
}

// The lines in use, markers shown as '|'.
inline std::vector<std::string> InUse(const EditBuffer& buf) {
    std::vector<std::string> out;
    for (int i = 1; i <= buf.LastLine; ++i) out.push_back(Shown(buf.Line(i)));
    return out;
}

// The paragraphs the caller gets back, without the trailing empty entries.
inline std::vector<std::string> Closed(const EditBuffer& buf, bool join = true) {
    std::vector<std::string> lines(buf.Lines.size());
    CloseText(buf, join, lines);
    lines.erase(lines.begin());
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

inline EditOutcome Press(EditBuffer& buf, uint8_t scan) {
    return ApplyEditKey(buf, scan, 0);
}

inline EditOutcome Char(EditBuffer& buf, uint8_t ch) {
    return ApplyEditKey(buf, 0, ch);
}

inline bool TypeText(EditBuffer& buf, const std::string& text) {
    bool refused = false;
    for (char c : text) refused |= Char(buf, static_cast<uint8_t>(c)).ErrorSound;
    return !refused;
}

}  // namespace zentavo::testing
