#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/form_input.h"
#include "ui/ui_context.h"

namespace zentavo {

// The loop every input screen runs (the calculators, the amortization input): edit one field
// with FormInput, then let the screen tidy the texts, open a pop-up tool if one was asked
// for, work out and show its results, and decide whether to go on, redraw or stop. A screen
// supplies the steps; the loop owns the order, the pop-up keys and the Esc test.
//
// Hooks for what a screen may need beyond plain fields:
// - a line saying why no result could be worked out: ShowReason on a ReasonLine;
// - date fields: IsDateField; F2 there opens the calendar on the field's date and Enter in
//   the calendar writes the chosen date back as MM-DD-YYYY (F2 elsewhere: today's calendar);
// - more rows of fields than the window holds: FieldRows, below, which keeps the texts of
//   every row and scrolls the rows on show through the screen's FormFields.

// What a screen decides after each return from the form.
enum class FormVerdict : uint8_t {
    Stay,    // go on editing; Esc (or a right click) leaves
    Redraw,  // the screen showed a view of its own: draw it afresh and go on; Esc does not leave
    Accept,  // the values are taken: RunFormScreen returns true, whatever the key
};

class FormScreenSteps {
   public:
    virtual ~FormScreenSteps() = default;
    // Draws the window, its texts and the status line, then sets the field colours
    // (SetFormColors) and CurrentField. Runs first and after every Redraw.
    virtual void Draw(UiContext& ctx) = 0;
    // Right after the form returns, before any tool opens: keep the texts in bounds.
    virtual void Tidy(std::span<FormField> fields) {
        (void)fields;
    }
    // A tool of the screen's own beyond F1-F3 (say F4); true when it opened one.
    virtual bool OpenTool(UiContext& ctx) {
        (void)ctx;
        return false;
    }
    // Whether field `field` (from 1) holds a date that F2 may fill from the calendar.
    virtual bool IsDateField(int field) const {
        (void)field;
        return false;
    }
    // Works out and shows the results. CurrentField is already the next field.
    virtual FormVerdict Judge(UiContext& ctx, std::span<FormField> fields) = 0;
};

// Draws the screen and runs it until Esc (false) or until Judge accepts (true). F1-F3 and
// clicks on their status-line labels open the pop-up tools and come back to the same field.
bool RunFormScreen(UiContext& ctx, std::span<FormField> fields,
                   std::span<const std::string> exitKeys, FormScreenSteps& steps);

// The colours of a form at work: the field being edited in EditColor, the others (and the
// results) in WindowColor; then the monochrome override.
void SetFormColors(UiContext& ctx);

// The keys every input screen ends its form on: Esc and F1-F3, then `more`.
std::vector<std::string> FormExitKeys(std::span<const uint8_t> moreScans = {});

// A line in the window that says why no result was worked out.
struct ReasonLine {
    int16_t Row = 0;  // 0: the screen has none
    int16_t Column = 0;
    int16_t Width = 0;  // cells blanked before each reason; a longer reason is cut
};
// Blanks the line and writes the reason (cut to the width) in the prompt colour.
void ShowReason(const ReasonLine& line, std::string_view reason);

// F2 on a date field: the calendar opens on the field's date (today when the text is not a
// date); Enter there writes the chosen date into the field. True when the field changed.
bool PickDateInto(UiContext& ctx, FormField& field);

// Rows of fields, more than the window shows. Every row has the fields of `columns` (their
// Column, Mask, Allowed and Mode; Row is ignored); `visible` rows show from screen row
// `firstRow`. Fields() are the FormFields of the rows on show, row by row, to hand to the
// form; Value() reaches the text of any row. Up and Down on the first or last row on show,
// PgUp and PgDn, and Enter past the last field, scroll the rows: give the form ScrollKeys()
// among its exit keys and call Follow from Judge.
class FieldRows {
   public:
    FieldRows(std::span<const FormField> columns, int rowCount, int visible, int firstRow);

    std::span<FormField> Fields() {
        return shown_;
    }
    // The text of a row's field, on show or not (rows and columns from 0).
    std::string& Value(int row, int column);
    int RowCount() const {
        return rowCount_;
    }
    int Top() const {  // the first row on show, from 0
        return top_;
    }
    // Up, Down, PgUp, PgDn.
    static std::span<const uint8_t> ScrollKeys();
    // After the form returned (CurrentField already moved on by the loop): keeps the texts the
    // user typed, scrolls as the key that ended the edit asks and sets CurrentField to the
    // field to edit next. True when the rows on show changed.
    bool Follow(UiContext& ctx);

   private:
    std::string& Stored(int row, int column);
    void Store();
    void Load();
    int Columns() const {
        return static_cast<int>(columns_.size());
    }

    std::vector<FormField> columns_;
    int rowCount_;
    int visible_;
    int firstRow_;
    int top_ = 0;
    std::vector<std::string> values_;  // row by row
    std::vector<FormField> shownStorage_;
    std::span<FormField> shown_;
};

}  // namespace zentavo
