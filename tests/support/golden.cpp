/*
 * Turns a headless screen into golden text: the platform's text dump, then a grid with one
 * character per cell that names the cell's attribute, then a legend of the attributes in use.
 * Attributes that match a colour role get that role's letter. Any other attribute gets a digit in
 * order of first appearance. MatchesGolden compares this text with a file under
 * ZENTAVO_SOURCE_DIR/tests/golden, or rewrites that file when ZENTAVO_UPDATE_GOLDEN is 1. On a
 * mismatch, GoldenDiff reports where each differing line lies and puts carets under the differing
 * cells.
 */
#include "support/golden.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "platform/cell_screen.h"
#include "ui/palette.h"

namespace zentavo::testing {
namespace {

// The colour roles a golden names, by attribute: the one lookup the attribute layer reads,
// taken from the palette. Roles that share an attribute share a letter, named together.
struct Role {
    int16_t Attr;
    char Letter;
    std::string_view Names;
};
constexpr Role Roles[] = {
    {WindowColor, 'w', "window"},
    {PromptColor, 'p', "prompt"},
    {EditColor, 'e', "edit field, key label"},
    {ScreenTitleColor, 't', "screen title"},
    {BarColor, 'b', "list bar"},
    {BackdropColor, 'g', "backdrop"},
    {BannerColor, 'n', "banner"},
    {InfoColor, 'i', "info"},
    {StatusColor, 's', "status"},
    {HintColor, 'h', "hint"},
    {WorkingColor, 'k', "working"},
    {ErrorBoxColor, 'x', "error box"},
    {MonoOverrideColors.Text, 'm', "monochrome text, name"},
    {ColorDisplayColors.Mark, 'a', "mark, scroll bar"},
    {WindowShadowColor, 'u', "window shadow"},
    {ListShadowColor, 'd', "list shadow"},
};
// If two roles named together stopped sharing an attribute, one of them would fall out of Roles
// and its cells would show digits instead of a letter.
static_assert(EditColor == KeyLabelColor && NameColor == MonoOverrideColors.Text,
              "roles named together above must share their attribute");

// A compile-time pairwise check over every pair of rows. A repeated attribute would leave its
// second row unreachable, since RoleOf returns the first match. A repeated letter would make two
// attributes look alike in the grid.
constexpr bool OneRowPerAttribute() {
    for (size_t i = 0; i < std::size(Roles); ++i) {
        for (size_t j = i + 1; j < std::size(Roles); ++j) {
            if (Roles[i].Attr == Roles[j].Attr || Roles[i].Letter == Roles[j].Letter) {
                return false;
            }
        }
    }
    return true;
}
static_assert(OneRowPerAttribute(), "two rows of Roles would give one cell two letters");

// A null result sends the attribute to the numbered, unnamed list in GoldenDump.
const Role* RoleOf(uint8_t attr) {
    for (const Role& role : Roles) {
        if (role.Attr == attr) {
            return &role;
        }
    }
    return nullptr;
}

std::string ColourText(uint8_t attr) {
    static constexpr std::array<std::string_view, 16> Names = {
        "black",      "blue",           "green",     "cyan",        "red",          "magenta",
        "brown",      "grey",           "dark grey", "bright blue", "bright green", "bright cyan",
        "bright red", "bright magenta", "yellow",    "bright white"};
    // The low nibble picks the foreground from all sixteen names, bits 4-6 pick the background
    // from the first eight, and bit 7 is blink. For example, 158 = 128 + 16 + 14 gives "yellow on
    // blue, blinking".
    std::string text = std::string(Names[attr & 15]) + " on " + std::string(Names[(attr >> 4) & 7]);
    if (attr & 128) {
        text += ", blinking";
    }
    return text;
}

// Empty when the source tree is unknown (ctest names it in ZENTAVO_SOURCE_DIR).
std::string GoldenPath(std::string_view name) {
    const char* source = std::getenv("ZENTAVO_SOURCE_DIR");
    // When the variable is unset or empty, the result is "", and MatchesGolden turns that into a
    // failure rather than a file path.
    if (!source || !*source) {
        return "";
    }
    return std::string(source) + "/tests/golden/" + std::string(name) + ".txt";
}

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Code points of a UTF-8 line, so a marker lines up under screen cells.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    for (const char c : line) {
        // UTF-8 continuation bytes (10xxxxxx) join the cell before them, so a three-byte block
        // character counts as one cell. A continuation byte at the very start of a line becomes a
        // cell of its own.
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80 && !cells.empty()) {
            cells.back() += c;
        } else {
            cells.emplace_back(1, c);
        }
    }
    return cells;
}

}  // namespace

std::string GoldenDump(const HeadlessPlatform& sys) {
    std::string out = sys.Dump();
    out += '\n';
    // Attributes without a role get digits, in the order they first appear.
    std::vector<uint8_t> unnamed;
    // Records every attribute seen, so the legend lists only the roles that actually appear.
    std::array<bool, 256> used{};
    for (int row = 1; row <= ScreenRows; ++row) {
        for (int col = 1; col <= ScreenColumns; ++col) {
            const uint8_t attr = sys.Attr(row, col);
            used[attr] = true;
            if (const Role* role = RoleOf(attr)) {
                out += role->Letter;
                continue;
            }
            // The position of the attribute in unnamed is its digit. From the eleventh unnamed
            // attribute on, every one shares '*', both in the grid and in the legend.
            size_t i = 0;
            while (i < unnamed.size() && unnamed[i] != attr) {
                ++i;
            }
            if (i == unnamed.size()) {
                unnamed.push_back(attr);
            }
            out += i < 10 ? static_cast<char>('0' + i) : '*';
        }
        out += "|\n";
    }
    out += '\n';
    // Legend lines follow the order of Roles, not the order of appearance, so the output stays
    // stable from run to run.
    for (const Role& role : Roles) {
        if (used[static_cast<uint8_t>(role.Attr)]) {
            out += std::string(1, role.Letter) + " = " + std::to_string(role.Attr) + " " +
                   ColourText(static_cast<uint8_t>(role.Attr)) + ": " + std::string(role.Names) +
                   "\n";
        }
    }
    for (size_t i = 0; i < unnamed.size(); ++i) {
        out += std::string(1, i < 10 ? static_cast<char>('0' + i) : '*') + " = " +
               std::to_string(unnamed[i]) + " " + ColourText(unnamed[i]) + ": no role\n";
    }
    return out;
}

std::string GoldenDiff(std::string_view want, std::string_view got) {
    const std::vector<std::string> wantLines = Lines(want), gotLines = Lines(got);
    const size_t count = std::max(wantLines.size(), gotLines.size());
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        // A line missing on one side compares as empty, so added or lost lines show up as
        // differences.
        const std::string w = i < wantLines.size() ? wantLines[i] : "";
        const std::string g = i < gotLines.size() ? gotLines[i] : "";
        if (w == g) {
            continue;
        }
        // Lines 1-25 are the text, 27-51 the colours, the legend follows.
        const size_t n = i + 1;
        const std::string where = n <= 25              ? "text row " + std::to_string(n)
                                  : n >= 27 && n <= 51 ? "colour row " + std::to_string(n - 26)
                                                       : "legend line " + std::to_string(n - 52);
        const std::vector<std::string> wc = Cells(w), gc = Cells(g);
        std::string marks;
        // A caret marks every cell that differs or exists on only one side. Trailing blanks are
        // then trimmed from the marker line.
        for (size_t c = 0; c < std::max(wc.size(), gc.size()); ++c) {
            const bool same = c < wc.size() && c < gc.size() && wc[c] == gc[c];
            marks += same ? ' ' : '^';
        }
        while (!marks.empty() && marks.back() == ' ') {
            marks.pop_back();
        }
        out += where + ":\n  want: " + w + "\n  got:  " + g + "\n        " + marks + "\n";
    }
    return out;
}

::testing::AssertionResult MatchesGolden(const HeadlessPlatform& sys, std::string_view name) {
    const std::string got = GoldenDump(sys);
    const std::string path = GoldenPath(name);
    if (path.empty()) {
        return ::testing::AssertionFailure()
               << "ZENTAVO_SOURCE_DIR is not set: run through ctest, or set it to the source tree";
    }
    const char* update = std::getenv("ZENTAVO_UPDATE_GOLDEN");
    // Only the exact value "1" rewrites the file. The write itself is reported as success, naming
    // the path.
    if (update && std::string_view(update) == "1") {
        std::ofstream(path, std::ios::binary) << got;
        return ::testing::AssertionSuccess() << "rewrote " << path;
    }
    std::ifstream in(path, std::ios::binary);
    // The failure message carries the new dump, so a missing golden can be reviewed before it is
    // written.
    if (!in) {
        return ::testing::AssertionFailure()
               << "no golden " << path
               << " (run with ZENTAVO_UPDATE_GOLDEN=1 to write it, then review it)\n"
               << got;
    }
    std::stringstream want;
    // Binary reads keep line endings as they are, so the comparison is exact byte for byte over
    // the whole file.
    want << in.rdbuf();
    if (want.str() == got) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the screen differs from " << path << ":\n"
                                         << GoldenDiff(want.str(), got);
}

}  // namespace zentavo::testing
