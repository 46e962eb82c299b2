/*
 * Keeps a rectangle of screen cells, each a character and attribute, in a row-major vector along
 * with its top-left corner and size. Capture clips to the screen first. PutAt writes the whole
 * image at any corner, Restore writes it at its own corner, and RestorePart writes only where a
 * given rectangle overlaps the image. An empty image writes nothing.
 */
#include "tools/calculator/screen_image.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "ui/screen_text.h"

namespace zentavo {

namespace {

void PutCell(int row, int col, const Cell& cell) {
    // Dropping off-screen cells here lets PutAt place an image partly past the screen's edge.
    if (!CellScreen::Contains(row, col))
        return;
    PrintAtColor(std::string(1, static_cast<char>(cell.Char)), row, col, KeepColors);
    // Written apart from the character: PrintAtColor reads attribute 0 as "keep".
    SetCellAttr(row, col, cell.Attr);
}

}  // namespace

void ScreenImage::Capture(int top, int bottom, int left, int right) {
    top = std::max(top, 1);
    left = std::max(left, 1);
    bottom = std::min(bottom, ScreenRows);
    right = std::min(right, ScreenColumns);
    Clear();
    if (top > bottom || left > right)
        return;
    top_ = top;
    left_ = left;
    rows_ = bottom - top + 1;
    columns_ = right - left + 1;
    cells_.reserve(static_cast<std::size_t>(rows_ * columns_));
    for (int row = top; row <= bottom; ++row) {
        for (int col = left; col <= right; ++col) {
            cells_.push_back(Cell{ReadCell(row, col), ReadCellAttr(row, col)});
        }
    }
}

const Cell& ScreenImage::At(int row, int col) const {
    // With top_ 3, left_ 10 and 5 columns, cell (4, 12) is at index 1 * 5 + 2 = 7.
    return cells_[static_cast<std::size_t>((row - top_) * columns_ + (col - left_))];
}

void ScreenImage::PutAt(int row, int col) const {
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c) {
            PutCell(row + r, col + c, At(top_ + r, left_ + c));
        }
    }
}

void ScreenImage::RestorePart(int top, int bottom, int left, int right) const {
    // Clipped to the image, so At is only ever asked for captured cells.
    top = std::max(top, top_);
    left = std::max(left, left_);
    bottom = std::min(bottom, top_ + rows_ - 1);
    right = std::min(right, left_ + columns_ - 1);
    for (int row = top; row <= bottom; ++row) {
        for (int col = left; col <= right; ++col) {
            PutCell(row, col, At(row, col));
        }
    }
}

void ScreenImage::Clear() {
    top_ = left_ = rows_ = columns_ = 0;
    cells_.clear();
}

}  // namespace zentavo
