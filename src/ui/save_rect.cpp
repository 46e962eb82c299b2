/*
 * Keeps copies of screen rectangles in a static map of byte blocks keyed by a handle that the
 * caller holds in SaveSegment. SaveRect widens the window by its shadow, then writes a header
 * (marker, option, 0-based rectangle, rounded size) followed by a character and attribute pair per
 * cell. RestoreRect and RestorePart look the block up by that handle, check the marker, and copy
 * all or part of it back, optionally relocated. A successful restore with Option 0 frees the
 * block, while a nonzero Option keeps it for later restores. SaveRestoreScreen stands apart and
 * copies the whole screen to and from one buffer.
 */
#include "ui/save_rect.h"

#include <cstdint>
#include <map>
#include <vector>

#include "platform/platform.h"

namespace zentavo {

namespace {

// A saved rectangle is kept in the layout of the PC toolkit's memory blocks: a marker,
// the option, the rectangle (0-based), the block size, then the cells row by row.
constexpr uint8_t Marker[4] = {0xDE, 0xAD, 0xBE, 0xEF};
// Header offsets: marker 0-3, option 4, top 6, bottom 8, left 10, right 12, size 14; bytes 16-29
// stay zero and cells start at 30.
constexpr size_t HeaderBytes = 30;

struct Rect {
    int Top, Bottom, Left, Right;
};

std::map<int16_t, std::vector<uint8_t>>& Blocks() {
    static std::map<int16_t, std::vector<uint8_t>> blocks;
    return blocks;
}

void PutWord(std::vector<uint8_t>& block, size_t at, int value) {
    block[at] = static_cast<uint8_t>(value & 0xFF);
    block[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

// Words are little-endian, and the int16_t cast sign-extends, so a stored -1 reads back as -1.
int GetWord(const std::vector<uint8_t>& block, size_t at) {
    return static_cast<int16_t>(block[at] | (block[at + 1] << 8));
}

// The shadow counts only when ShadowColor is nonzero and ShadowSide is 0 to 3: sides 0 and 2 add
// it on the right, 1 and 3 on the left, 0 and 1 below, 2 and 3 above. Each direction is added only
// when it still fits, so with 80 columns, Right 79 and ShadowWidth 2 the right edge stays 79.
Rect SavedArea(const UiContext& ctx) {
    Rect r{ctx.Row, ctx.LastRow, ctx.Column, ctx.LastColumn};
    if (ctx.ShadowColor == 0 || ctx.ShadowSide < 0 || ctx.ShadowSide > 3) {
        return r;
    }
    const bool right = ctx.ShadowSide == 0 || ctx.ShadowSide == 2;
    const bool below = ctx.ShadowSide == 0 || ctx.ShadowSide == 1;
    if (right && r.Right + ctx.ShadowWidth <= ScreenColumns) {
        r.Right += ctx.ShadowWidth;
    } else if (!right && r.Left - ctx.ShadowWidth >= 1) {
        r.Left -= ctx.ShadowWidth;
    }
    if (below && r.Bottom + ctx.ShadowHeight <= ScreenRows) {
        r.Bottom += ctx.ShadowHeight;
    } else if (!below && r.Top - ctx.ShadowHeight >= 1) {
        r.Top -= ctx.ShadowHeight;
    }
    return r;
}

bool OnScreen(const Rect& r) {
    return r.Top >= 1 && r.Left >= 1 && r.Bottom <= ScreenRows && r.Right <= ScreenColumns &&
           r.Top <= r.Bottom && r.Left <= r.Right;
}

const std::vector<uint8_t>* FindBlock(const UiContext& ctx) {
    auto it = Blocks().find(ctx.SaveSegment);
    // A block too short for a header or lacking the marker counts as missing, so Restore returns
    // -1.
    if (it == Blocks().end() || it->second.size() < HeaderBytes) {
        return nullptr;
    }
    for (size_t i = 0; i < 4; ++i) {
        if (it->second[i] != Marker[i]) {
            return nullptr;
        }
    }
    return &it->second;
}

Rect BlockRect(const std::vector<uint8_t>& block) {
    return Rect{GetWord(block, 6) + 1, GetWord(block, 8) + 1, GetWord(block, 10) + 1,
                GetWord(block, 12) + 1};
}

// Copies the part `part` of the saved rectangle back, shifted so that the saved rectangle's
// top-left corner lands on (destRow, destCol).
int CopyBack(const std::vector<uint8_t>& block, const Rect& part, int destRow, int destCol) {
    const Rect saved = BlockRect(block);
    const int width = saved.Right - saved.Left + 1;
    // The part is placed by its offset inside the saved rectangle: with saved top 5, part top 7
    // and destRow 10, the destination top is 12.
    const Rect dest{destRow + part.Top - saved.Top, destRow + part.Bottom - saved.Top,
                    destCol + part.Left - saved.Left, destCol + part.Right - saved.Left};
    if (!OnScreen(dest)) {
        return -2;
    }
    CellScreen& screen = Sys().Screen();
    for (int r = part.Top; r <= part.Bottom; ++r) {
        for (int c = part.Left; c <= part.Right; ++c) {
            // Cells are stored row by row at two bytes each, indexed by their offset within the
            // full saved width rather than the part's width.
            size_t at = HeaderBytes +
                        2 * static_cast<size_t>((r - saved.Top) * width + (c - saved.Left));
            Cell& cell = screen.At(dest.Top + r - part.Top, dest.Left + c - part.Left);
            cell.Char = block[at];
            cell.Attr = block[at + 1];
        }
    }
    return 0;
}

int Restore(UiContext& ctx, bool onlyPart) {
    const std::vector<uint8_t>* block = FindBlock(ctx);
    if (block == nullptr) {
        return -1;
    }
    const Rect saved = BlockRect(*block);
    Rect part = saved;
    if (onlyPart) {
        part = Rect{ctx.Row, ctx.LastRow, ctx.Column, ctx.LastColumn};
        // RestorePart takes the part from ctx's current rectangle, which must lie inside the saved
        // one; otherwise it returns -2 and copies nothing.
        if (part.Top < saved.Top || part.Bottom > saved.Bottom || part.Left < saved.Left ||
            part.Right > saved.Right || part.Top > part.Bottom || part.Left > part.Right) {
            return -2;
        }
    }
    // With Relocate set, the saved top-left corner lands at RelocateRow and CurrentField instead
    // of where it was saved.
    int destRow = ctx.Relocate != 0 ? ctx.RelocateRow : saved.Top;
    int destCol = ctx.Relocate != 0 ? ctx.CurrentField : saved.Left;
    int result = CopyBack(*block, part, destRow, destCol);
    // Only a successful copy with Option 0 frees the block and zeroes SaveSegment; a failed copy
    // keeps the block.
    if (result == 0 && ctx.Option == 0) {
        ReleaseRect(ctx);
    }
    return result;
}

}  // namespace

int SaveRect(UiContext& ctx) {
    const Rect r = SavedArea(ctx);
    if (!OnScreen(r)) {
        return -1;
    }
    const size_t cells = static_cast<size_t>((r.Bottom - r.Top + 1) * (r.Right - r.Left + 1));
    // The header plus two bytes per cell is rounded up to 16: a 3 by 22 area is 66 cells, 30 + 132
    // = 162, which rounds to 176.
    const size_t size = (HeaderBytes + 2 * cells + 15) / 16 * 16;
    auto& blocks = Blocks();
    // A zero or unknown handle gets the lowest free handle from 1 upward, while a known handle has
    // its block overwritten in place.
    if (ctx.SaveSegment == 0 || blocks.find(ctx.SaveSegment) == blocks.end()) {
        int16_t handle = 1;
        while (blocks.count(handle) != 0) {
            ++handle;
        }
        ctx.SaveSegment = handle;
        ctx.SaveOffset = 0;
    }
    std::vector<uint8_t>& block = blocks[ctx.SaveSegment];
    block.assign(size, 0);
    for (size_t i = 0; i < 4; ++i) {
        block[i] = Marker[i];
    }
    PutWord(block, 4, ctx.Option);
    PutWord(block, 6, r.Top - 1);
    PutWord(block, 8, r.Bottom - 1);
    PutWord(block, 10, r.Left - 1);
    PutWord(block, 12, r.Right - 1);
    PutWord(block, 14, static_cast<int>(size));
    const CellScreen& screen = Sys().Screen();
    size_t at = HeaderBytes;
    for (int row = r.Top; row <= r.Bottom; ++row) {
        for (int col = r.Left; col <= r.Right; ++col) {
            block[at++] = screen.At(row, col).Char;
            block[at++] = screen.At(row, col).Attr;
        }
    }
    // Returns the handle, which callers test with >= 0; an area off screen gave -1 above.
    return ctx.SaveSegment;
}

int RestoreRect(UiContext& ctx) {
    return Restore(ctx, false);
}

int RestorePart(UiContext& ctx) {
    return Restore(ctx, true);
}

void ReleaseRect(UiContext& ctx) {
    Blocks().erase(ctx.SaveSegment);
    ctx.SaveSegment = 0;
    ctx.SaveOffset = 0;
}

int SavedBlockCount() {
    return static_cast<int>(Blocks().size());
}

// Once every block is dropped, any handle still held in a context makes a restore return -1.
void ReleaseAllRects() {
    Blocks().clear();
}

// With both flags set the save runs first and the restore then copies the same buffer back, so the
// screen is left unchanged.
void SaveRestoreScreen(bool restore, bool save) {
    CellScreen& screen = Sys().Screen();
    if (save) {
        Ui().ScreenBuffer = screen.All();
    }
    if (restore) {
        screen.All() = Ui().ScreenBuffer;
    }
}

}  // namespace zentavo
