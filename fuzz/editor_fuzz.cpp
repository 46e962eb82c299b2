// Random keys on random texts through the editor's buffer. Checks after every key: the text
// stays within its N lines and keeps its shape (unused lines empty, the last line in use ends
// a paragraph), no line outgrows the wrap width, and a refused key changes nothing. For runs
// of insert-mode typing and Enter, the non-blank characters after closing are exactly the
// accepted typed ones followed by those of the starting text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "tools/editor/editor_buffer.h"
#include "tools/editor/editor_keys.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace zentavo {
namespace {

class Input {
   public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Empty() const {
        return pos_ >= size_;
    }
    uint8_t Byte() {
        return pos_ < size_ ? data_[pos_++] : 0;
    }

   private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

void Check(bool ok) {
    if (!ok)
        std::abort();
}

std::string NonBlank(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        for (char c : line) {
            if (c != ' ')
                out += c;
        }
    }
    return out;
}

// A fingerprint of the text and cursor, to see that a refused key changed nothing.
uint64_t Fingerprint(const EditBuffer& buf) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    for (const std::string& line : buf.Lines) {
        for (char c : line) mix(static_cast<uint8_t>(c));
        mix(0x100);
    }
    mix(static_cast<uint64_t>(buf.CurLine));
    mix(static_cast<uint64_t>(buf.CurCol));
    mix(static_cast<uint64_t>(buf.LastLine));
    return h;
}

std::vector<std::string> Close(const EditBuffer& buf, bool join) {
    std::vector<std::string> lines(buf.Lines.size());
    CloseText(buf, join, lines);
    return lines;
}

void CheckShape(const EditBuffer& buf, int overLongAtOpening, int& longestSeen) {
    const int n = buf.LineCount();
    Check(buf.LastLine >= 0 && buf.LastLine <= n);
    Check(buf.CurLine >= 1 && buf.CurLine <= n);
    // Without wrap, joined lines may pass LongestLine, and the cursor may stay far out
    // after its line went; it never runs far past the longest line there has been.
    for (int i = 1; i <= n; ++i) longestSeen = std::max(longestSeen, TextLength(buf.Line(i)));
    Check(buf.CurCol >= 1 && buf.CurCol <= longestSeen + 80);
    Check(buf.View.TopLine >= 1 && buf.View.FirstColumn >= 1);
    Check(buf.CurLine >= buf.View.TopLine &&
          buf.CurLine < buf.View.TopLine + std::max(1, buf.View.TextRows));
    for (int i = buf.LastLine + 1; i <= n; ++i) Check(IsEmptyParagraph(buf.Line(i)));
    if (buf.LastLine > 0)
        Check(EndsParagraph(buf.Line(buf.LastLine)));
    if (buf.WrapWidth > 0) {
        if (overLongAtOpening == 0) {
            for (int i = 1; i <= n; ++i) Check(TextLength(buf.Line(i)) <= buf.WrapWidth);
        }
        Check(Excess(buf) <= overLongAtOpening);
    }
}

constexpr char Alphabet[] = {'a', 'b', 'c', ' ', ' ', '-', ':', '_', ',', '(', 'x', ' '};

char TextChar(uint8_t b) {
    return Alphabet[b % sizeof(Alphabet)];
}

struct Key {
    uint8_t Scan;
    uint8_t Char;
};

constexpr Key Keys[] = {
    {0, CharEnter},    {0, CharBackspace}, {0, CharTab},  {0, CharCtrlN},
    {0, CharCtrlT},    {0, CharCtrlY},     {0, 255},      {0, 1},
    {ScanUp, 0},       {ScanDown, 0},      {ScanLeft, 0}, {ScanRight, 0},
    {ScanCtrlLeft, 0}, {ScanCtrlRight, 0}, {ScanHome, 0}, {ScanEnd, 0},
    {ScanCtrlHome, 0}, {ScanCtrlEnd, 0},   {ScanPgUp, 0}, {ScanPgDn, 0},
    {ScanIns, 0},      {ScanDel, 0},       {ScanF1, 0},
};

void Run(Input& in) {
    const int n = 1 + in.Byte() % 60;
    constexpr int Widths[] = {41, 79, 10, 5, 20, 0, 1, 2, 3, 41};
    EditBuffer buf;
    buf.WrapWidth = Widths[in.Byte() % 10];
    const uint8_t flags = in.Byte();
    const bool join = (flags & 1) != 0;
    const bool typingOnly = (flags & 2) != 0;
    buf.Inserting = typingOnly || (flags & 4) != 0;
    buf.TabSize = (flags >> 4) % 10;
    buf.View.Width = 3 + in.Byte() % 78;
    buf.View.TextRows = 1 + in.Byte() % 23;

    std::vector<std::string> texts(static_cast<size_t>(n) + 1);
    const int paragraphs = in.Byte() % (n + 1);
    for (int p = 1; p <= paragraphs; ++p) {
        const int len = in.Byte() % 130;
        for (int i = 0; i < len; ++i) {
            const uint8_t b = in.Byte();
            texts[static_cast<size_t>(p)] += b == 0xFF ? ParagraphEnd : TextChar(b);
        }
    }
    OpenText(buf, texts);
    const int overLong = Excess(buf);
    int longestSeen = LongestLine;
    CheckShape(buf, overLong, longestSeen);
    const std::string original = NonBlank(Close(buf, join));

    std::string typed;
    while (!in.Empty()) {
        const uint8_t b = in.Byte();
        const uint64_t before = Fingerprint(buf);
        EditOutcome outcome;
        if (typingOnly) {
            const uint8_t ch = b % 16 == 0 ? CharEnter : static_cast<uint8_t>(TextChar(b));
            outcome = ApplyEditKey(buf, 0, ch);
            if (!outcome.ErrorSound && ch != CharEnter)
                typed += static_cast<char>(ch);
        } else if (b < 128) {
            outcome = ApplyEditKey(buf, 0, static_cast<uint8_t>(TextChar(b)));
        } else if (b < 128 + 80) {
            const Key key = Keys[(b - 128) % (sizeof(Keys) / sizeof(Keys[0]))];
            outcome = ApplyEditKey(buf, key.Scan, key.Char);
        } else {
            const int line = buf.View.TopLine + in.Byte() % 30 - 3;
            const int col = buf.View.FirstColumn + in.Byte() % 90 - 3;
            outcome = MoveCursorTo(buf, line, col);
        }
        if (outcome.ErrorSound) {
            Check(Fingerprint(buf) == before);
        }
        CheckShape(buf, overLong, longestSeen);
    }
    const std::vector<std::string> closed = Close(buf, join);
    if (typingOnly)
        Check(NonBlank(closed) == NonBlank({typed}) + original);

    // Opening what was closed again keeps every non-blank character.
    if (join && buf.WrapWidth > 0) {
        EditBuffer again;
        again.WrapWidth = buf.WrapWidth;
        again.View = buf.View;
        OpenText(again, closed);
        Check(NonBlank(Close(again, true)) == NonBlank(closed));
    }
}

}  // namespace
}  // namespace zentavo

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zentavo::Input in(data, size);
    zentavo::Run(in);
    return 0;
}
