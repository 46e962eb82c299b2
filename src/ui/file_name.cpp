#include "ui/file_name.h"

#include "ui/sound.h"

namespace zentavo {

namespace {

bool AllowedInFileName(char ch) {
    if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) {
        return true;
    }
    return std::string_view(":\\.'!@#$%^&()_`\"{}").find(ch) != std::string_view::npos;
}

}  // namespace

int ValidateFileName(std::string_view name, std::string& baseName) {
    for (char ch : name) {
        char upper = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
        if (!AllowedInFileName(upper)) {
            Beep();
            return -1;
        }
    }
    std::string_view base = name;
    size_t slash = base.rfind('\\');
    if (slash != std::string_view::npos) {
        base.remove_prefix(slash + 1);
    }
    size_t dot = base.find('.');
    if (dot != std::string_view::npos) {
        base = base.substr(0, dot);
    }
    if (base.size() > 8) {
        Beep();
        return -1;
    }
    baseName = std::string(base);
    return 0;
}

}  // namespace zentavo
