#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zentavo {

inline constexpr int ScreenRows = 25;
inline constexpr int ScreenColumns = 80;

// One text cell: a code page 437 character and a colour attribute
// (background * 16 + foreground, bit 7 = blink).
struct Cell {
    uint8_t Char = ' ';
    uint8_t Attr = 7;
    bool operator==(const Cell&) const = default;
};

// The 80 x 25 screen every primitive writes to. It is the truth about the screen: saving,
// hit tests and test dumps read it, and only a backend turns it into terminal output.
class CellScreen {
   public:
    using Cells = std::array<Cell, ScreenRows * ScreenColumns>;

    static bool Contains(int row, int col) {
        return row >= 1 && row <= ScreenRows && col >= 1 && col <= ScreenColumns;
    }
    // Rows and columns are 1-based; callers check Contains() first.
    Cell& At(int row, int col) {
        return cells_[Index(row, col)];
    }
    const Cell& At(int row, int col) const {
        return cells_[Index(row, col)];
    }
    Cells& All() {
        return cells_;
    }
    const Cells& All() const {
        return cells_;
    }
    void Fill(Cell cell) {
        cells_.fill(cell);
    }

   private:
    static size_t Index(int row, int col) {
        return static_cast<size_t>((row - 1) * ScreenColumns + (col - 1));
    }
    Cells cells_{};
};

}  // namespace zentavo
