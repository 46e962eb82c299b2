#pragma once

#include <vector>

#include "platform/cell_screen.h"

namespace zentavo {

// A copy of a screen rectangle that can be put back where it was, in part, or elsewhere.
// The calculator keeps the screen it opened over and its own body and paper this way.
class ScreenImage {
   public:
    // Copies rows top..bottom, columns left..right (clipped to the screen).
    void Capture(int top, int bottom, int left, int right);
    // Puts the whole image back with its top-left corner at (row, col); cells that would
    // fall off the screen are dropped.
    void PutAt(int row, int col) const;
    // Puts back, where they were, the captured cells of rows top..bottom, columns
    // left..right; cells outside the image are left alone.
    void RestorePart(int top, int bottom, int left, int right) const;
    // Puts the whole image back where it was taken.
    void Restore() const {
        PutAt(top_, left_);
    }
    void Clear();
    bool Empty() const {
        return cells_.empty();
    }
    int Top() const {
        return top_;
    }
    int Left() const {
        return left_;
    }

   private:
    const Cell& At(int row, int col) const;

    int top_ = 0;
    int left_ = 0;
    int rows_ = 0;
    int columns_ = 0;
    std::vector<Cell> cells_;
};

}  // namespace zentavo
