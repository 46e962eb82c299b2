#include "ui/pick_list.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/keys.h"
#include "ui/draw_box.h"
#include "ui/events.h"
#include "ui/exit_keys.h"
#include "ui/save_rect.h"
#include "ui/screen_text.h"
#include "ui/scroll_bar.h"
#include "ui/sound.h"

namespace zentavo {

namespace {

constexpr std::string_view NoEntries = " None";

const std::array<uint16_t, 256>& CrcTable() {
    static const auto table = [] {
        std::array<uint16_t, 256> t{};
        for (unsigned i = 0; i < 256; ++i) {
            unsigned crc = i << 8;
            for (int bit = 0; bit < 8; ++bit) {
                crc = (crc & 0x8000) != 0 ? (crc << 1) ^ 0x1021 : crc << 1;
            }
            t[i] = static_cast<uint16_t>(crc & 0xFFFF);
        }
        return t;
    }();
    return table;
}

// Layout and scroll position; kept from one call to the next for a list of the same
// signature whose background was not restored.
struct Layout {
    int Count = 0;
    int EntryWidth = 0;
    int Columns = 1;
    int RowsPerColumn = 1;
    int Visible = 0;
    int FirstVisible = 0;
    int LastVisible = 0;
    int Current = 1;
    int Previous = 0;
    int BarKind = -1;  // -1 = no scroll bar
    std::vector<HotSpot> Spots;
    // The last call put its background back, so nothing of this layout is on screen.
    bool Restored = true;
};

Layout& Kept() {
    static Layout layout;
    return layout;
}

struct ListRun {
    UiContext& Caller;
    UiContext Own;  // private copy for drawing and hit tests
    std::span<std::string> Items;
    std::span<int16_t> Marks;
    bool Marking = false;
    Layout& L = Kept();

    bool Marked(int entry) const {
        return Marking && Marks[static_cast<size_t>(entry - 1)] != 0;
    }

    void DrawEntry(int entry, bool highlighted) const {
        const int slot = entry - L.FirstVisible;
        const int col = Own.Column + 2 + (slot / L.RowsPerColumn) * L.EntryWidth;
        const int row = Own.Row + 1 + slot % L.RowsPerColumn;
        std::string text = Items[static_cast<size_t>(entry - 1)];
        text.resize(static_cast<size_t>(L.EntryWidth), ' ');
        int attr = Marked(entry) ? Own.MarkColor : Own.TextColor;
        if (highlighted) {
            attr = Marked(entry) ? Own.HighlightColor + 128 : Own.HighlightColor;
        }
        PrintAtColor(text, row, col, attr);
    }

    void BlankSlot(int slot) const {
        const int col = Own.Column + 2 + (slot / L.RowsPerColumn) * L.EntryWidth;
        const int row = Own.Row + 1 + slot % L.RowsPerColumn;
        PrintAtColor(std::string(static_cast<size_t>(L.EntryWidth), ' '), row, col, Own.TextColor);
    }

    void LayOut(int longest) {
        const int space = Own.LastColumn - Own.Column - 3;
        L.Columns = longest > 0 ? space / longest : 0;
        if (L.Columns <= 0) {
            L.Columns = 1;
            L.EntryWidth = std::max(space, 0);
        } else {
            L.EntryWidth = longest + (space % longest) / L.Columns;
        }
        L.RowsPerColumn = std::max(1, Own.LastRow - Own.Row - 1);
        L.Visible = std::min(L.RowsPerColumn * L.Columns, L.Count);
        if (Own.FrameStyle != 0) {
            DrawBox(Own);
        }
        L.FirstVisible = 0;
        L.LastVisible = 0;
        L.Previous = 0;
        L.Spots.clear();
        for (int k = 1; k <= L.Visible; ++k) {
            const int c = (k - 1) / L.RowsPerColumn;
            const auto row = static_cast<int16_t>(Own.Row + 1 + (k - 1) % L.RowsPerColumn);
            const auto left = static_cast<int16_t>(Own.Column + 2 + c * L.EntryWidth);
            L.Spots.push_back({row, row, left, static_cast<int16_t>(left + L.EntryWidth - 1)});
        }
        L.BarKind = -1;
        if (L.Visible < L.Count) {
            if (L.Columns > 1) {
                L.BarKind = ScrollBottom;
                L.Spots.push_back({Own.LastRow, Own.LastRow, static_cast<int16_t>(Own.Column + 1),
                                   static_cast<int16_t>(Own.LastColumn - 1)});
            } else {
                L.BarKind = ScrollRight;
                L.Spots.push_back({static_cast<int16_t>(Own.Row + 1),
                                   static_cast<int16_t>(Own.LastRow - 1), Own.LastColumn,
                                   Own.LastColumn});
            }
            int position = Own.Selection;
            UiContext bar = Own;
            bar.LeftButton = 0;
            ScrollBar(bar, L.BarKind, L.Count, position);
        }
        L.Spots.push_back(
            {Own.Row, Own.LastRow, Own.Column, static_cast<int16_t>(Own.LastColumn - 1)});
        L.Current = Own.Selection;
    }

    // Brings the current entry into view and redraws what changed.
    void Display(bool markChanged) {
        HideMouse();
        if (L.Current < L.FirstVisible || L.Current > L.LastVisible) {
            while (L.FirstVisible > L.Current) {
                L.FirstVisible -= Caller.KeyCode == ScanUp ? 1 : L.RowsPerColumn;
            }
            L.FirstVisible = std::max(L.FirstVisible, 1);
            L.LastVisible = L.FirstVisible + L.Visible - 1;
            while (L.LastVisible < L.Current) {
                const int step = Caller.KeyCode == ScanDown ? 1 : L.RowsPerColumn;
                L.FirstVisible += step;
                L.LastVisible += step;
            }
            L.LastVisible = std::min(L.LastVisible, L.Count);
            for (int e = L.FirstVisible; e <= L.LastVisible; ++e) {
                DrawEntry(e, false);
            }
            for (int slot = L.LastVisible - L.FirstVisible + 1; slot < L.Visible; ++slot) {
                BlankSlot(slot);
            }
            DrawEntry(L.Current, true);
        } else if (L.Current != L.Previous || markChanged) {
            if (L.Previous >= L.FirstVisible && L.Previous <= L.LastVisible) {
                DrawEntry(L.Previous, false);
            }
            DrawEntry(L.Current, true);
        }
        L.Previous = L.Current;
        if (L.BarKind >= 0) {
            int position = Caller.LeftButton != 0 ? -L.Current : L.Current;
            UiContext bar = Own;
            bar.LeftButton = 0;
            ScrollBar(bar, L.BarKind, L.Count, position);
        }
        ShowMouse();
    }

    void ToggleMark(int entry) {
        int16_t& mark = Marks[static_cast<size_t>(entry - 1)];
        mark = mark != 0 ? 0 : 1;
    }

    // An extended key; false when it does nothing here.
    bool MoveByKey(int scan) {
        const bool wrap = Own.WrapAround != 0;
        int& cur = L.Current;
        switch (scan) {
            case ScanUp:
                if (cur > 1) {
                    --cur;
                } else if (wrap) {
                    cur = L.Count;
                } else {
                    return false;
                }
                return true;
            case ScanDown:
                if (cur < L.Count) {
                    ++cur;
                } else if (wrap) {
                    cur = 1;
                } else {
                    return false;
                }
                return true;
            case ScanLeft:
                cur = (cur == 1 && wrap) ? L.Count : std::max(1, cur - L.RowsPerColumn);
                return true;
            case ScanRight:
                cur = (cur == L.Count && wrap) ? 1 : std::min(L.Count, cur + L.RowsPerColumn);
                return true;
            case ScanHome:
                cur = 1;
                return true;
            case ScanEnd:
                cur = L.Count;
                return true;
            case ScanPgUp:
                if (cur != L.FirstVisible) {
                    cur = L.FirstVisible;
                } else if (cur != 1) {
                    cur = std::max(1, L.FirstVisible - L.Visible);
                }
                return true;
            case ScanPgDn:
                if (cur != L.LastVisible) {
                    cur = L.LastVisible;
                } else if (cur != L.Count) {
                    cur = std::min(L.Count, L.LastVisible + L.Visible);
                }
                return true;
            default:
                return false;
        }
    }
};

}  // namespace

void SetListWindow(UiContext& ctx, int top, int left, int bottom, int right, int shadowSide) {
    ctx.Row = static_cast<int16_t>(top);
    ctx.Column = static_cast<int16_t>(left);
    ctx.LastRow = static_cast<int16_t>(bottom);
    ctx.LastColumn = static_cast<int16_t>(right);
    ctx.FrameStyle = 5;
    ctx.FrameColor = 31;
    ctx.ShadowColor = 8;
    ctx.ShadowSide = static_cast<int16_t>(shadowSide);
    ctx.TextColor = 31;
    ctx.HighlightColor = 78;
    ApplyMonoOverride(ctx);
}

uint16_t ListCrc(std::span<const std::string> items, int count) {
    const auto& table = CrcTable();
    unsigned crc = 0;
    for (int i = 0; i < count && static_cast<size_t>(i) < items.size(); ++i) {
        for (char ch : items[static_cast<size_t>(i)]) {
            crc = ((crc << 8) ^ table[((crc >> 8) ^ static_cast<uint8_t>(ch)) & 0xFF]) & 0xFFFF;
        }
    }
    return static_cast<uint16_t>(crc);
}

void PickList(UiContext& ctx, std::span<std::string> items, std::span<int16_t> marks,
              std::span<const std::string> exitKeys) {
    std::string noneStorage;
    ListRun run{ctx, ctx, items, marks};
    Layout& L = run.L;

    int count = 0;
    int longest = 0;
    while (static_cast<size_t>(count) < items.size() &&
           !items[static_cast<size_t>(count)].empty()) {
        longest = std::max(longest, static_cast<int>(items[static_cast<size_t>(count)].size()));
        ++count;
    }
    const auto signature = static_cast<int32_t>(ListCrc(items, count));
    const bool none = count == 0;
    if (none) {
        // An empty list shows one entry " None", put back to empty when the list ends.
        if (items.empty()) {
            run.Items = std::span<std::string>(&noneStorage, 1);
        }
        run.Items[0] = NoEntries;
        count = 1;
        longest = ctx.LastColumn - ctx.Column;
    }
    L.Count = count;
    run.Marking = !none && marks.size() == static_cast<size_t>(count);

    const bool mouseWasVisible = MouseVisible() != 0;
    HideMouse();
    const bool saveUnder = ctx.NoSaveUnder == 0;
    if (saveUnder) {
        run.Own.SaveSegment = 0;
        run.Own.SaveOffset = 0;
        run.Own.Option = 0;
        run.Own.Relocate = 0;
        if (SaveRect(run.Own) < 0) {
            Beep();
            if (none) {
                run.Items[0].clear();
            }
            return;
        }
    }
    // The signature alone is not enough: an empty list's signature is 0, the value a
    // restoring call leaves behind.
    if (signature != ctx.ListSignature || L.Restored) {
        run.LayOut(longest);
        ctx.ListSignature = signature;
    }
    L.Current = std::clamp(L.Current, 1, L.Count);
    ShowMouse();

    std::string key;
    bool chosenByClick = false;
    int toggledThisPress = 0;
    bool markChanged = false;
    for (;;) {
        run.Display(markChanged);
        markChanged = false;
        ReadEvent(ctx, key);
        if (ctx.LeftButton == 0) {
            toggledThisPress = 0;
            if (chosenByClick) {
                break;
            }
        }
        if (ctx.KeyCode == 0 && ctx.KeyChar == 0 && ctx.LeftButton == 0 && ctx.RightButton == 0 &&
            key.empty()) {
            continue;
        }
        if (ctx.LeftButton != 0) {
            run.Own.KeyCode = ctx.KeyCode;
            run.Own.KeyChar = ctx.KeyChar;
            run.Own.Option = 1;
            run.Own.LastHotSpot = static_cast<int16_t>(L.Spots.size());
            const int hit = HitTest(L.Spots, run.Own);
            const int slots = L.Visible;
            const bool onBar = L.BarKind >= 0 && hit == slots + 1;
            if (hit >= 1 && hit <= slots) {
                const int entry = L.FirstVisible + hit - 1;
                if (entry <= L.LastVisible) {
                    L.Current = entry;
                    if (run.Marking) {
                        if (toggledThisPress != entry) {
                            run.ToggleMark(entry);
                            toggledThisPress = entry;
                            markChanged = true;
                        }
                    } else {
                        chosenByClick = true;
                    }
                }
            } else if (onBar) {
                int position = L.Current;
                UiContext bar = run.Own;
                bar.LeftButton = 1;
                ScrollBar(bar, L.BarKind, L.Count, position);
                L.Current = position;
            } else if (hit == 0 && ctx.ClickOutsideExits != 0) {
                break;
            }
            continue;
        }
        if (ctx.RightButton != 0) {
            if (ctx.RightClickCode != 0 || ctx.RightClickChar != 0) {
                ctx.KeyCode = ctx.RightClickCode;
                ctx.KeyChar = ctx.RightClickChar;
                break;
            }
            continue;
        }
        if (FindKey(exitKeys, key, EmptyKey::MatchesEmptyEntry) != 0) {
            break;
        }
        bool valid = true;
        if (ctx.KeyChar == 0 || (ctx.KeyChar == 224 && ctx.KeyCode != 0)) {
            valid = run.MoveByKey(ctx.KeyCode);
        } else if (ctx.KeyCode == ScanSpace) {
            if (run.Marking) {
                run.ToggleMark(L.Current);
                markChanged = true;
            }
        } else {
            valid = false;
        }
        if (!valid && ctx.ErrorSound == 0) {
            PlaySound(ErrorSoundNumber);
        }
    }

    ctx.Selection = static_cast<int16_t>(L.Current);
    if (none) {
        run.Items[0].clear();
    }
    HideMouse();
    L.Restored = saveUnder;
    if (saveUnder) {
        // The hit tests above use Option as their first hot spot; with it left nonzero the
        // restore would keep the block, one more for every list ended after a click.
        run.Own.Option = 0;
        RestoreRect(run.Own);
        ctx.ListSignature = 0;
    }
    if (mouseWasVisible) {
        ShowMouse();
    }
}

}  // namespace zentavo
