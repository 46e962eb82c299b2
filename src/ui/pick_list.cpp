#include "ui/pick_list.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/keys.h"
#include "ui/draw_box.h"
#include "ui/event_view.h"
#include "ui/events.h"
#include "ui/exit_keys.h"
#include "ui/save_rect.h"
#include "ui/screen_text.h"
#include "ui/scroll_bar.h"
#include "ui/sound.h"
#include "ui/window.h"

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

// How an event leaves the list.
enum class Outcome : uint8_t { Continue, End };

// One call of the list: its private copy of the record, the texts, and the steps it runs
// (set up, lay out, scroll and draw, mouse, keys, finish).
struct ListRun {
    ListRun(UiContext& caller, std::span<std::string> items, std::span<int16_t> marks)
        : Caller(caller), Own(caller), Items(items), Marks(marks) {}

    UiContext& Caller;
    UiContext Own;  // private copy for drawing and hit tests
    std::span<std::string> Items;
    std::span<int16_t> Marks;
    bool Marking = false;
    bool None = false;  // an empty list shows " None"
    bool SaveUnder = false;
    bool MouseWasVisible = false;
    bool ChosenByClick = false;
    int ToggledThisPress = 0;
    bool MarkChanged = false;
    std::string NoneStorage;
    int32_t Signature = 0;
    Layout& L = Kept();

    bool Marked(int entry) const {
        return Marking && Marks[static_cast<size_t>(entry - 1)] != 0;
    }

    int SlotColumn(int slot) const {
        return Own.Column + 2 + (slot / L.RowsPerColumn) * L.EntryWidth;
    }
    int SlotRow(int slot) const {
        return Own.Row + 1 + slot % L.RowsPerColumn;
    }

    void DrawEntry(int entry, bool highlighted) const {
        const int slot = entry - L.FirstVisible;
        std::string text = Items[static_cast<size_t>(entry - 1)];
        text.resize(static_cast<size_t>(L.EntryWidth), ' ');
        int attr = Marked(entry) ? Own.MarkColor : Own.TextColor;
        if (highlighted) {
            attr = Marked(entry) ? Own.HighlightColor + Blink : Own.HighlightColor;
        }
        PrintAtColor(text, SlotRow(slot), SlotColumn(slot), attr);
    }

    void BlankSlot(int slot) const {
        PrintAtColor(std::string(static_cast<size_t>(L.EntryWidth), ' '), SlotRow(slot),
                     SlotColumn(slot), Own.TextColor);
    }

    // Counts the entries, stands in " None" for an empty list and saves the background.
    // False when the save failed: the list beeps and ends at once.
    bool Begin(int& longest) {
        int count = 0;
        longest = 0;
        while (static_cast<size_t>(count) < Items.size() &&
               !Items[static_cast<size_t>(count)].empty()) {
            longest = std::max(longest, static_cast<int>(Items[static_cast<size_t>(count)].size()));
            ++count;
        }
        Signature = static_cast<int32_t>(ListCrc(Items, count));
        None = count == 0;
        if (None) {
            // An empty list shows one entry " None", put back to empty when the list ends.
            if (Items.empty()) {
                Items = std::span<std::string>(&NoneStorage, 1);
            }
            Items[0] = NoEntries;
            count = 1;
            longest = Caller.LastColumn - Caller.Column;
        }
        L.Count = count;
        Marking = !None && Marks.size() == static_cast<size_t>(count);
        MouseWasVisible = MouseVisible() != 0;
        HideMouse();
        SaveUnder = Caller.NoSaveUnder == 0;
        return !SaveUnder || SaveBackground();
    }

    bool SaveBackground() {
        Own.SaveSegment = 0;
        Own.SaveOffset = 0;
        Own.Option = 0;
        Own.Relocate = 0;
        if (SaveRect(Own) >= 0) {
            return true;
        }
        Beep();
        if (None) {
            Items[0].clear();
        }
        return false;
    }

    // Columns, entry width and hot spots for the window; the frame and the scroll bar.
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
        if (Own.FrameStyle != FrameBlank) {
            DrawBox(Own);
        }
        L.FirstVisible = 0;
        L.LastVisible = 0;
        L.Previous = 0;
        L.Spots.clear();
        for (int slot = 0; slot < L.Visible; ++slot) {
            const auto row = static_cast<int16_t>(SlotRow(slot));
            const auto left = static_cast<int16_t>(SlotColumn(slot));
            L.Spots.push_back({row, row, left, static_cast<int16_t>(left + L.EntryWidth - 1)});
        }
        L.BarKind = -1;
        if (L.Visible < L.Count) {
            PlaceScrollBar();
        }
        L.Spots.push_back(
            {Own.Row, Own.LastRow, Own.Column, static_cast<int16_t>(Own.LastColumn - 1)});
        L.Current = Own.Selection;
    }

    // Along the bottom edge for a list of several columns, else down the right edge.
    void PlaceScrollBar() {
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
        DrawScrollBar(Own.Selection);
    }

    void DrawScrollBar(int position) const {
        UiContext bar = Own;
        bar.LeftButton = 0;
        ScrollBar(bar, L.BarKind, L.Count, position);
    }

    // Moves the visible range over the current entry: by one line after Up or Down, by
    // whole window-heights otherwise. False when it was already in view.
    bool ScrollToCurrent() {
        if (L.Current >= L.FirstVisible && L.Current <= L.LastVisible) {
            return false;
        }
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
        return true;
    }

    // Brings the current entry into view and redraws what changed.
    void Display() {
        HideMouse();
        if (ScrollToCurrent()) {
            for (int e = L.FirstVisible; e <= L.LastVisible; ++e) {
                DrawEntry(e, false);
            }
            for (int slot = L.LastVisible - L.FirstVisible + 1; slot < L.Visible; ++slot) {
                BlankSlot(slot);
            }
            DrawEntry(L.Current, true);
        } else if (L.Current != L.Previous || MarkChanged) {
            if (L.Previous >= L.FirstVisible && L.Previous <= L.LastVisible) {
                DrawEntry(L.Previous, false);
            }
            DrawEntry(L.Current, true);
        }
        MarkChanged = false;
        L.Previous = L.Current;
        if (L.BarKind >= 0) {
            DrawScrollBar(Caller.LeftButton != 0 ? -L.Current : L.Current);
        }
        ShowMouse();
    }

    void ToggleMark(int entry) {
        int16_t& mark = Marks[static_cast<size_t>(entry - 1)];
        mark = mark != 0 ? 0 : 1;
        MarkChanged = true;
    }

    // A press of the left button: on an entry, on the scroll bar, inside or outside.
    Outcome OnLeftButton() {
        Own.KeyCode = Caller.KeyCode;
        Own.KeyChar = Caller.KeyChar;
        Own.Option = 1;
        Own.LastHotSpot = static_cast<int16_t>(L.Spots.size());
        const int hit = HitTest(L.Spots, Own);
        if (hit >= 1 && hit <= L.Visible) {
            PressEntry(L.FirstVisible + hit - 1);
        } else if (L.BarKind >= 0 && hit == L.Visible + 1) {
            int position = L.Current;
            UiContext bar = Own;
            bar.LeftButton = 1;
            ScrollBar(bar, L.BarKind, L.Count, position);
            L.Current = position;
        } else if (hit == 0 && Caller.ClickOutsideExits != 0) {
            return Outcome::End;
        }
        return Outcome::Continue;
    }

    // A press on an entry makes it current; with marking it toggles the mark once per
    // press, otherwise the entry is chosen when the button comes up.
    void PressEntry(int entry) {
        if (entry > L.LastVisible) {
            return;
        }
        L.Current = entry;
        if (!Marking) {
            ChosenByClick = true;
        } else if (ToggledThisPress != entry) {
            ToggleMark(entry);
            ToggledThisPress = entry;
        }
    }

    // A key that is not an exit key; false when it is invalid here.
    bool OnKey() {
        if (Caller.KeyChar == CharExtended ||
            (Caller.KeyChar == CharCursorBlock && Caller.KeyCode != 0)) {
            return MoveByKey(Caller.KeyCode);
        }
        if (Caller.KeyCode == ScanSpace) {
            if (Marking) {
                ToggleMark(L.Current);
            }
            return true;
        }
        return false;
    }

    // Up and Down step one entry; past an end they wrap with WrapAround, else are invalid.
    bool Step(int by) {
        int& cur = L.Current;
        const bool atEnd = by < 0 ? cur == 1 : cur == L.Count;
        if (!atEnd) {
            cur += by;
        } else if (Own.WrapAround != 0) {
            cur = by < 0 ? L.Count : 1;
        } else {
            return false;
        }
        return true;
    }

    // An extended key; false when it does nothing here.
    bool MoveByKey(int scan) {
        const bool wrap = Own.WrapAround != 0;
        int& cur = L.Current;
        switch (scan) {
            case ScanUp:
                return Step(-1);
            case ScanDown:
                return Step(1);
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

    // One event, in the order of the tests: a finished click, the wheel, nothing, the left
    // button, the right button, an exit key, any other key.
    Outcome OnEvent(const std::string& key, std::span<const std::string> exitKeys) {
        const EventView event(Caller);
        if (!event.LeftPressed()) {
            ToggledThisPress = 0;
            if (ChosenByClick) {
                return Outcome::End;
            }
        }
        if (const int notch = event.Wheel(); notch != 0) {
            // The highlight follows the wheel as Up or Down would move it, quietly at an end.
            for (int i = 0; i < WheelLines; ++i) {
                MoveByKey(notch < 0 ? ScanUp : ScanDown);
            }
            return Outcome::Continue;
        }
        if (event.IsIdle() && key.empty()) {
            return Outcome::Continue;
        }
        if (event.LeftPressed()) {
            return OnLeftButton();
        }
        if (event.RightPressed()) {
            return OnRightButton();
        }
        if (FindKey(exitKeys, key, EmptyKey::MatchesEmptyEntry) != 0) {
            return Outcome::End;
        }
        if (!OnKey() && Caller.ErrorSound == 0) {
            PlaySound(ErrorSoundNumber);
        }
        return Outcome::Continue;
    }

    // A right click ends the list as the key it stands for, when it stands for one.
    Outcome OnRightButton() {
        if (Caller.RightClickCode == 0 && Caller.RightClickChar == 0) {
            return Outcome::Continue;
        }
        Caller.KeyCode = Caller.RightClickCode;
        Caller.KeyChar = Caller.RightClickChar;
        return Outcome::End;
    }

    // The chosen entry, the empty first entry back, the background back.
    void Finish() {
        Caller.Selection = static_cast<int16_t>(L.Current);
        if (None) {
            Items[0].clear();
        }
        HideMouse();
        L.Restored = SaveUnder;
        if (SaveUnder) {
            // The hit tests use Option as their first hot spot; with it left nonzero the
            // restore would keep the block, one more for every list ended after a click.
            Own.Option = 0;
            RestoreRect(Own);
            Caller.ListSignature = 0;
        }
        if (MouseWasVisible) {
            ShowMouse();
        }
    }
};

}  // namespace

void SetListWindow(UiContext& ctx, int top, int left, int bottom, int right, int shadowSide) {
    ctx.HighlightColor = BarColor;
    SetWindow(ctx, Window{
                       .Top = static_cast<int16_t>(top),
                       .Left = static_cast<int16_t>(left),
                       .Bottom = static_cast<int16_t>(bottom),
                       .Right = static_cast<int16_t>(right),
                       .ShadowColor = ListShadowColor,
                       .ShadowSide = static_cast<int16_t>(shadowSide),
                   });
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
    ListRun run(ctx, items, marks);
    int longest = 0;
    if (!run.Begin(longest)) {
        return;
    }
    Layout& L = run.L;
    // The signature alone is not enough: an empty list's signature is 0, the value a
    // restoring call leaves behind.
    if (run.Signature != ctx.ListSignature || L.Restored) {
        run.LayOut(longest);
        ctx.ListSignature = run.Signature;
    }
    L.Current = std::clamp(L.Current, 1, L.Count);
    ShowMouse();
    std::string key;
    do {
        run.Display();
        ReadEvent(ctx, key);
    } while (run.OnEvent(key, exitKeys) == Outcome::Continue);
    run.Finish();
}

}  // namespace zentavo
