// Build-time generator: checks the users manual (docs/manual.txt, UTF-8) and writes it as a
// C++ source file holding the text in code page 437 with CR LF line ends, the form in which
// the viewer reads it. A line longer than the viewer's width, a character the PC screen
// cannot show, or more lines than the viewer holds stop the build with a message naming
// the line, so a broken manual never reaches the program.
//
//   embed_manual MANUAL.txt OUTPUT.cpp

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "format/text_lines.h"
#include "platform/cp437.h"

namespace zentavo {

namespace {

constexpr size_t MaxLineLength = 75;
constexpr size_t MaxLines = 1500;
// Enough messages to fix a batch of lines at once, few enough to read.
constexpr int MaxReported = 20;

// Decodes one UTF-8 character at text[pos]; false on a malformed sequence.
bool NextCodePoint(std::string_view text, size_t& pos, char32_t& ch) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    size_t extra = 0;
    if (lead < 0x80) {
        ch = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        ch = lead & 0x1Fu;
        extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
        ch = lead & 0x0Fu;
        extra = 2;
    } else if ((lead & 0xF8) == 0xF0) {
        ch = lead & 0x07u;
        extra = 3;
    } else {
        return false;
    }
    if (extra > 0 && pos + extra >= text.size()) {
        return false;
    }
    for (size_t i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            return false;
        }
        ch = (ch << 6) | (next & 0x3Fu);
    }
    // Overlong forms would let one character hide as another.
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    if (ch < Smallest[extra] || ch > 0x10FFFF) {
        return false;
    }
    pos += extra + 1;
    return true;
}

struct Checker {
    std::string Name;
    int Errors = 0;

    void Report(size_t lineNumber, const std::string& message) {
        ++Errors;
        if (Errors <= MaxReported) {
            std::fprintf(stderr, "%s:%zu: %s\n", Name.c_str(), lineNumber, message.c_str());
        }
    }

    // One manual line in code page 437, or the errors it holds.
    std::string Convert(std::string_view line, size_t lineNumber) {
        std::string out;
        size_t pos = 0;
        size_t column = 0;
        while (pos < line.size()) {
            char32_t ch = 0;
            if (!NextCodePoint(line, pos, ch)) {
                Report(lineNumber, "the text is not valid UTF-8");
                return out;
            }
            ++column;
            const int code = UnicodeToCp437(ch);
            // Code 0 is no character, and a tab or other control code has no fixed width.
            if (code <= 0 || ch < 0x20 || ch == 0x7F) {
                char hex[16];
                std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(ch));
                Report(lineNumber, "character " + std::to_string(column) + " (" + hex +
                                       ") cannot be shown in code page 437");
                continue;
            }
            out += static_cast<char>(code);
        }
        if (column > MaxLineLength) {
            Report(lineNumber, std::to_string(column) + " characters, more than " +
                                   std::to_string(MaxLineLength));
        }
        return out;
    }
};

bool ReadFile(const char* path, std::string& text) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        return false;
    }
    char chunk[4096];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        text.append(chunk, got);
    }
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

std::string CppSource(const std::string& bytes) {
    std::ostringstream out;
    out << "// Generated from docs/manual.txt by embed_manual at build time; edit the text.\n"
           "#include \"shell/manual_text.h\"\n\n"
           "namespace zentavo {\n\n"
           "namespace {\n\n"
           "// Code page 437, CR LF line ends; the closing 0 only keeps the array non-empty.\n"
           "constexpr unsigned char Bytes[] = {";
    for (size_t i = 0; i < bytes.size(); ++i) {
        out << (i % 16 == 0 ? "\n    " : " ")
            << static_cast<unsigned>(static_cast<unsigned char>(bytes[i])) << ',';
    }
    out << "\n    0};\n\n"
           "}  // namespace\n\n"
           "std::string_view ManualText() {\n"
           "    return {reinterpret_cast<const char*>(Bytes), sizeof Bytes - 1};\n"
           "}\n\n"
           "}  // namespace zentavo\n";
    return out.str();
}

}  // namespace

}  // namespace zentavo

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: embed_manual MANUAL.txt OUTPUT.cpp\n");
        return 2;
    }
    std::string text;
    if (!zentavo::ReadFile(argv[1], text)) {
        std::fprintf(stderr, "embed_manual: cannot read %s\n", argv[1]);
        return 1;
    }
    using namespace zentavo;
    Checker checker{argv[1]};
    const std::vector<std::string_view> lines = SplitTextLines(text);
    if (lines.size() > MaxLines) {
        checker.Report(MaxLines + 1, std::to_string(lines.size()) + " lines, more than " +
                                         std::to_string(MaxLines) + " (the viewer's limit)");
    }
    std::string bytes;
    for (size_t i = 0; i < lines.size(); ++i) {
        bytes += checker.Convert(lines[i], i + 1);
        bytes += "\r\n";
    }
    if (checker.Errors > 0) {
        std::fprintf(stderr, "embed_manual: %d problem(s) in %s; the manual was not built in\n",
                     checker.Errors, argv[1]);
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << CppSource(bytes);
    out.close();
    if (!out) {
        std::fprintf(stderr, "embed_manual: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
