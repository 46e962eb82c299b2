#include "ui/form_screen.h"

#include <algorithm>
#include <optional>

#include "format/dates.h"
#include "platform/keys.h"
#include "platform/platform.h"
#include "ui/event_view.h"
#include "ui/events.h"
#include "ui/main_screen.h"
#include "ui/palette.h"
#include "ui/popups.h"
#include "ui/screen_text.h"
#include "ui/window.h"

namespace zentavo {

namespace {

constexpr uint8_t RowScrollKeys[] = {ScanUp, ScanDown, ScanPgUp, ScanPgDn};

// F2 on a date field, the screen's own tools, then F1-F3; true when one was opened.
bool OpenFormTool(UiContext& ctx, std::span<FormField> fields, FormScreenSteps& steps) {
    const int field = ctx.CurrentField;
    if (EventView(ctx).IsHotKey(ScanF2) && steps.IsDateField(field) && field >= 1 &&
        static_cast<size_t>(field) <= fields.size()) {
        PickDateInto(ctx, fields[static_cast<size_t>(field - 1)]);
        return true;
    }
    return steps.OpenTool(ctx) || OpenHotKeyTool(ctx);
}

}  // namespace

bool RunFormScreen(UiContext& ctx, std::span<FormField> fields,
                   std::span<const std::string> exitKeys, FormScreenSteps& steps) {
    steps.Draw(ctx);
    // A field entered afresh (the first one, or by Enter, Tab, the arrows, PgUp, PgDn or a
    // click) starts type-to-replace: the first printable key replaces its text, while an
    // editing key switches to editing it in place. Back from a tool the field goes on as it
    // was, unless the desk calculator typed its result into it (Alt-F), which replaces it.
    bool entering = true;
    for (;;) {
        ctx.CursorPos = 1;
        ctx.KeyCode = 0;
        ctx.Option = entering ? 1 : 0;
        FormInput(ctx, fields, exitKeys);
        MapStatusClick(ctx);
        steps.Tidy(fields);
        entering = true;
        if (OpenFormTool(ctx, fields, steps)) {
            // Back to the same field, in the screen's colours whatever the tool left.
            --ctx.CurrentField;
            SetFormColors(ctx);
            entering = EventView(ctx).IsExtended(ScanAltF);
        }
        ++ctx.CurrentField;
        switch (steps.Judge(ctx, fields)) {
            case FormVerdict::Accept:
                return true;
            case FormVerdict::Redraw:
                steps.Draw(ctx);
                continue;
            case FormVerdict::Stay:
                break;
        }
        if (EventView(ctx).IsEsc()) {
            return false;
        }
    }
}

void SetFormColors(UiContext& ctx) {
    ctx.FieldColor = EditColor;
    ctx.TextColor = WindowColor;
    ApplyMonoOverride(ctx);
}

std::vector<std::string> FormExitKeys(std::span<const uint8_t> moreScans) {
    std::vector<std::string> keys = {KeyString(ScanEsc, CharEsc), KeyString(ScanF1, 0),
                                     KeyString(ScanF2, 0), KeyString(ScanF3, 0)};
    for (uint8_t scan : moreScans) {
        keys.push_back(KeyString(scan, 0));
    }
    return keys;
}

void ShowReason(const ReasonLine& line, std::string_view reason) {
    if (line.Row == 0) {
        return;
    }
    const auto width = static_cast<size_t>(std::max<int16_t>(line.Width, 0));
    std::string text(reason.substr(0, width));
    text.resize(width, ' ');
    PrintAtColor(text, line.Row, line.Column, ShownTextColor(PromptColor));
}

bool PickDateInto(UiContext& ctx, FormField& field) {
    const std::optional<DateParts> typed = ParseDate(field.Value);
    DateParts start;
    if (typed.has_value()) {
        start = *typed;
    } else {
        const CalendarDate today = Sys().Today();
        start = DateParts{today.Month, today.Day, today.Year};
    }
    ctx.Month = static_cast<int16_t>(start.Month);
    ctx.Day = static_cast<int16_t>(start.Day);
    ctx.Year = static_cast<int16_t>(start.Year);
    OpenCalendar(ctx, 1);
    // Only Enter picks: a click outside the calendar closes it and may leave a row of 13.
    if (!EventView(ctx).IsChar(CharEnter) || EventView(ctx).LeftPressed()) {
        return false;
    }
    field.Value = FormatDate(ctx.Month, ctx.Day, ctx.Year);
    return true;
}

FieldRows::FieldRows(std::span<const FormField> columns, int rowCount, int visible, int firstRow)
    : columns_(columns.begin(), columns.end()),
      rowCount_(std::max(rowCount, 1)),
      visible_(std::clamp(visible, 1, std::max(rowCount, 1))),
      firstRow_(firstRow),
      values_(static_cast<size_t>(rowCount_) * columns.size()),
      shownStorage_(static_cast<size_t>(visible_) * columns.size()),
      shown_(shownStorage_) {
    for (int r = 0; r < visible_; ++r) {
        for (int c = 0; c < Columns(); ++c) {
            FormField& field = shown_[static_cast<size_t>(r * Columns() + c)];
            field = columns_[static_cast<size_t>(c)];
            field.Row = static_cast<int16_t>(firstRow_ + r);
        }
    }
    Load();
}

std::string& FieldRows::Value(int row, int column) {
    if (row >= top_ && row < top_ + visible_) {
        return shown_[static_cast<size_t>((row - top_) * Columns() + column)].Value;
    }
    return Stored(row, column);
}

std::string& FieldRows::Stored(int row, int column) {
    return values_[static_cast<size_t>(row * Columns() + column)];
}

std::span<const uint8_t> FieldRows::ScrollKeys() {
    return RowScrollKeys;
}

void FieldRows::Store() {
    for (int r = 0; r < visible_; ++r) {
        for (int c = 0; c < Columns(); ++c) {
            Stored(top_ + r, c) = shown_[static_cast<size_t>(r * Columns() + c)].Value;
        }
    }
}

void FieldRows::Load() {
    for (int r = 0; r < visible_; ++r) {
        for (int c = 0; c < Columns(); ++c) {
            FormField& field = shown_[static_cast<size_t>(r * Columns() + c)];
            field.Value = Stored(top_ + r, c);
            field.Width = 0;  // the form fits it to the new text
        }
    }
}

bool FieldRows::Follow(UiContext& ctx) {
    Store();
    const int cols = Columns();
    const int shownCount = visible_ * cols;
    const int left = ctx.CurrentField - 1;  // the field the user left, from 1
    if (cols == 0 || left < 1 || left > shownCount) {
        return false;
    }
    const int row = (left - 1) / cols;
    const int column = (left - 1) % cols;
    const int lastTop = rowCount_ - visible_;
    int top = top_;
    int target = row;
    const EventView event(ctx);
    if (event.IsExtended(ScanUp)) {
        target = row - 1;
    } else if (event.IsExtended(ScanDown)) {
        target = row + 1;
    } else if (event.IsExtended(ScanPgUp)) {
        top -= visible_;
    } else if (event.IsExtended(ScanPgDn)) {
        top += visible_;
    } else if ((event.IsChar(CharEnter) || event.IsChar(CharTab)) && left == shownCount) {
        // Past the last field: the next row scrolls in; after the last row, back to the top.
        target = row + 1;
        if (top_ == lastTop) {
            top = 0;
            target = 0;
        }
    } else {
        return false;
    }
    if (target < 0) {
        top += target;
        target = 0;
    } else if (target >= visible_) {
        top += target - visible_ + 1;
        target = visible_ - 1;
    }
    top = std::clamp(top, 0, std::max(lastTop, 0));
    const bool scrolled = top != top_;
    top_ = top;
    Load();
    ctx.CurrentField = static_cast<int16_t>(target * cols + column + 1);
    if (event.IsChar(CharEnter) || event.IsChar(CharTab)) {
        ctx.CurrentField = static_cast<int16_t>(target * cols + 1);
    }
    return scrolled;
}

}  // namespace zentavo
