#pragma once

#include <string>
#include <vector>

namespace zentavo {

// While the editor runs, every entry of the caller's list is one screen line. A line that
// ends a paragraph carries ParagraphEnd as its last character (code page 437's non-breaking
// blank, so it shows as a blank); a line without it continues on the next line. An empty
// paragraph is a line holding only the marker.
inline constexpr char ParagraphEnd = '\xFF';

// A character 255 of the caller's text stands as this while the editor runs, so that it is
// not taken for ParagraphEnd; no key types it (key character 0 is an extended key).
inline constexpr char Character255 = '\0';

// Without word wrap the cursor and the lines stop at this column.
inline constexpr int LongestLine = 255;

// What the window shows of the text; the paging and jumping keys need it.
struct EditView {
    int TextRows = 1;     // rows between the frame lines
    int Width = 3;        // window width W, frame included
    int TopLine = 1;      // line shown on the first text row
    int FirstColumn = 1;  // first text column shown
};

// The editor's working state: the caller's list as screen lines, the cursor and the view.
struct EditBuffer {
    std::vector<std::string> Lines;  // entries 1..N; entry 0 unused
    int CurLine = 1;
    int CurCol = 1;
    int LastLine = 0;  // last line in use, 0 for an empty text
    bool Inserting = true;
    int WrapWidth = 0;  // 0 = no word wrap
    int TabSize = 8;
    EditView View;

    // N, the number of lines the text may use.
    int LineCount() const {
        return static_cast<int>(Lines.size()) - 1;
    }
    std::string& Line(int n) {
        return Lines[static_cast<size_t>(n)];
    }
    const std::string& Line(int n) const {
        return Lines[static_cast<size_t>(n)];
    }
};

bool IsBreakChar(char c);      // where word wrap may break: blank and hyphen
bool IsJoinStopper(char c);    // a line ending in one of these pulls nothing up
bool IsWordDelimiter(char c);  // ends a word for Ctrl-T
bool EndsParagraph(const std::string& line);
// The line's length without its marker.
int TextLength(const std::string& line);
// Nothing, or only the marker.
bool IsEmptyLine(const std::string& line);
bool IsEmptyParagraph(const std::string& line);

// Pads the text of a line with blanks (in front of its marker) so that column col exists or
// directly follows the text.
void PadTo(std::string& line, int col);

// Inserts a line at `at`; the lines below move down and the unused last line drops off.
// Needs LastLine < N.
void InsertLine(EditBuffer& buf, int at, std::string text);
// Removes line `at`; the lines below move up. When it ended a paragraph that the line above
// continues, the line above takes over the paragraph end so the paragraphs stay apart.
void RemoveLine(EditBuffer& buf, int at);

// Re-flows from the line above the cursor (the whole text when wholeText) so that no line is
// longer than WrapWidth and soft lines are filled from the next line. A line that would need a
// line the list does not have is left too long; the result is then false.
bool Reflow(EditBuffer& buf, bool wholeText);

// Characters beyond WrapWidth summed over all lines: 0 when the text fits.
int Excess(const EditBuffer& buf);

// Turns the caller's paragraphs (entries 1..N) into screen lines and re-flows them. A NUL in
// a text becomes a blank (it shows as one) to make room for Character255.
// WrapWidth, TabSize, Inserting and View are set by the caller beforehand.
void OpenText(EditBuffer& buf, std::vector<std::string> lines);
// Gives the text back: one paragraph per entry when joinParagraphs, otherwise one screen line
// per entry; markers removed, unused entries empty.
void CloseText(const EditBuffer& buf, bool joinParagraphs, std::vector<std::string>& lines);

}  // namespace zentavo
