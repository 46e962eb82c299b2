/*
 * Checks a typed file name in one pass shared by both entry points: CheckName upper-cases each
 * letter, refuses the first character outside a fixed set, then strips the folder and extension
 * and limits the base to eight characters. ValidateFileName only beeps on failure, while
 * FileNameProblem turns the failure into a message.
 */
#include "ui/file_name.h"

#include "ui/sound.h"

namespace zentavo {

namespace {

constexpr size_t MaxBaseName = 8;

bool AllowedInFileName(char ch) {
    if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) {
        return true;
    }
    // Lower-case letters arrive already upper-cased; a blank is not in the set, so it is refused.
    return std::string_view(":\\.'!@#$%^&()_`\"{}").find(ch) != std::string_view::npos;
}

enum class NameCheck { Fine, BadCharacter, TooLong };

// The base name (no folder, no extension), or what is wrong with the name; `bad` gets the
// first character outside the set.
NameCheck CheckName(std::string_view name, std::string& baseName, char& bad) {
    for (char ch : name) {
        const char upper = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
        if (!AllowedInFileName(upper)) {
            bad = ch;
            return NameCheck::BadCharacter;
        }
    }
    std::string_view base = name;
    // The base starts after the last backslash and ends at the first dot after it, so "C:\X\A.B.C"
    // gives "A".
    const size_t slash = base.rfind('\\');
    if (slash != std::string_view::npos) {
        base.remove_prefix(slash + 1);
    }
    const size_t dot = base.find('.');
    if (dot != std::string_view::npos) {
        base = base.substr(0, dot);
    }
    if (base.size() > MaxBaseName) {
        return NameCheck::TooLong;
    }
    // baseName is written only on success; otherwise the caller's string is left as it was.
    baseName = std::string(base);
    return NameCheck::Fine;
}

}  // namespace

int ValidateFileName(std::string_view name, std::string& baseName) {
    char bad = 0;
    if (CheckName(name, baseName, bad) != NameCheck::Fine) {
        Beep();
        return -1;
    }
    return 0;
}

std::string FileNameProblem(std::string_view name, std::string& baseName) {
    char bad = 0;
    std::string base;
    switch (CheckName(name, base, bad)) {
        case NameCheck::BadCharacter: {
            const std::string which = bad == ' ' ? "a blank" : "\"" + std::string(1, bad) + "\"";
            return "A name holds letters, digits and !\"#$%&'()@^_`{} only, not " + which + ".";
        }
        case NameCheck::TooLong:
            return "A name has at most 8 characters before any dot.";
        case NameCheck::Fine:
            break;
    }
    // A name such as ".TXT" or "C:\" passes CheckName with an empty base; only this function
    // refuses it.
    if (base.empty()) {
        return "Type a name of 1 to 8 letters or digits.";
    }
    baseName = std::move(base);
    return {};
}

}  // namespace zentavo
