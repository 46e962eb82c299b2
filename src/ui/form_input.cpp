#include "ui/form_input.h"

#include <cstdlib>
#include <string_view>
#include <vector>

#include "format/numeric_value.h"
#include "platform/keys.h"
#include "ui/events.h"
#include "ui/exit_keys.h"
#include "ui/screen_text.h"
#include "ui/sound.h"
#include "ui/string_input.h"

// The form edits one field per pass of its loop. A pass ends with a pending key number:
// 0 = keep going, -1 = return to the caller, 1..K = one of the caller's K exit keys (honoured
// once every StayInForm field passes its check). The seven navigation keys come behind the
// caller's in one combined list, numbered K+1..K+7, so a key's number tells both apart.

namespace zentavo {

namespace {

enum Navigation { NavEnter = 1, NavTab, NavShiftTab, NavUp, NavDown, NavPgUp, NavPgDn };

std::vector<std::string> CombinedKeys(std::span<const std::string> exitKeys) {
    std::vector<std::string> keys(exitKeys.begin(), exitKeys.end());
    keys.push_back(KeyString(ScanEnter, CharEnter));
    keys.push_back(KeyString(ScanTab, CharTab));
    keys.push_back(KeyString(ScanTab, 0));  // Shift-Tab
    keys.push_back(KeyString(ScanUp, 0));
    keys.push_back(KeyString(ScanDown, 0));
    keys.push_back(KeyString(ScanPgUp, 0));
    keys.push_back(KeyString(ScanPgDn, 0));
    return keys;
}

int Wrap(int c, int n) {
    if (c > n) {
        return 1;
    }
    if (c < 1) {
        return n;
    }
    return c;
}

void FitWidths(std::span<FormField> fields) {
    for (FormField& field : fields) {
        const auto longer = static_cast<int16_t>(std::max(field.Mask.size(), field.Value.size()));
        if (field.Width <= 0 || field.Width > longer) {
            field.Width = longer;
        }
    }
}

// Draws every field at rest and sets its hot spot to the cells it covers. A field off the
// screen gets a hot spot nothing can hit (a top row of 0 would end the table early).
void DrawFields(const UiContext& ctx, std::span<const FormField> fields,
                std::vector<HotSpot>& spots) {
    for (size_t i = 0; i < fields.size(); ++i) {
        const FormField& field = fields[i];
        if (field.Row < 1 || field.Column < 1) {
            spots[i] = HotSpot{-1, -1, -1, -1};
            continue;
        }
        std::string text = field.Value;
        text.resize(static_cast<size_t>(field.Width), ' ');
        const int room = std::max(0, ctx.ScreenColumns - field.Column + 1);
        text.resize(std::min(text.size(), static_cast<size_t>(room)));
        PrintAtColor(text, field.Row, field.Column, ctx.TextColor);
        spots[i] = HotSpot{field.Row, field.Row, field.Column,
                           static_cast<int16_t>(field.Column + static_cast<int>(text.size()) - 1)};
    }
}

// The last hot spot: clicks inside it but on no field are ignored, clicks outside end the
// form. Only a form that may be left by clicking outside has a window smaller than the screen.
HotSpot WindowSpot(const UiContext& ctx) {
    if (ctx.ClickOutsideExits != 0) {
        return HotSpot{ctx.Row, ctx.LastRow, ctx.Column, ctx.LastColumn};
    }
    return HotSpot{1, ctx.ScreenRows, 1, ctx.ScreenColumns};
}

bool AnyEditable(std::span<const FormField> fields) {
    for (const FormField& field : fields) {
        if (!DisplayOnlyMask(field.Mask)) {
            return true;
        }
    }
    return false;
}

// A form with nothing to edit still lets the user leave: it waits for one of the caller's
// exit keys or a right click.
void WaitForExitKey(UiContext& ctx, std::span<const std::string> exitKeys) {
    std::string key;
    for (;;) {
        ReadEvent(ctx, key);
        if (FindKey(exitKeys, key) != 0) {
            return;
        }
        if (ctx.RightButton != 0) {
            WaitButtonsUp();
            ctx.KeyCode = ctx.RightClickCode;
            ctx.KeyChar = ctx.RightClickChar;
            return;
        }
    }
}

// Up (step -1) and Down (+1): the next row, wrapping over the screen, that holds an input
// field other than the current one; on it the field under the current field's columns, else
// the one whose column is nearest. The current field when no row has one.
int RowSearch(std::span<const FormField> fields, int c, int step, int screenRows) {
    const FormField& current = fields[static_cast<size_t>(c - 1)];
    int row = current.Row;
    for (int tries = 0; tries < screenRows; ++tries) {
        row += step;
        if (row < 1) {
            row = screenRows;
        } else if (row > screenRows) {
            row = 1;
        }
        if (row == current.Row) {
            break;
        }
        int best = 0;
        int bestDistance = 500;
        for (size_t i = 0; i < fields.size(); ++i) {
            const FormField& field = fields[i];
            if (field.Row != row || field.Column <= 0 || field.Mask.empty()) {
                continue;
            }
            if (field.Column >= current.Column &&
                field.Column <= current.Column + current.Width - 1) {
                best = static_cast<int>(i + 1);
                break;
            }
            const int distance = std::abs(field.Column - current.Column);
            if (distance < bestDistance) {
                best = static_cast<int>(i + 1);
                bestDistance = distance;
            }
        }
        if (best != 0 && best != c) {
            return best;
        }
    }
    return c;
}

class FormRun {
   public:
    FormRun(UiContext& ctx, std::span<FormField> fields, std::span<const std::string> exitKeys)
        : ctx_(ctx),
          fields_(fields),
          keys_(CombinedKeys(exitKeys)),
          exitCount_(static_cast<int>(exitKeys.size())),
          n_(static_cast<int>(fields.size())),
          spots_(fields.size() + 1) {
        spots_[fields.size()] = WindowSpot(ctx);
    }

    void Run() {
        FitWidths(fields_);
        DrawFields(ctx_, fields_, spots_);
        c_ = ctx_.CurrentField == 0 ? 1 : ctx_.CurrentField;
        if (!AnyEditable(fields_)) {
            WaitForExitKey(ctx_, std::span(keys_).first(static_cast<size_t>(exitCount_)));
            ctx_.CurrentField = static_cast<int16_t>(n_ == 0 ? 0 : Wrap(c_, n_));
            return;
        }
        do {
            Pass();
        } while (pending_ == 0);
        ctx_.CurrentField = static_cast<int16_t>(Wrap(c_, n_));
    }

   private:
    FormField& Field(int i) {
        return fields_[static_cast<size_t>(i - 1)];
    }
    // The navigation key that ended the last edit (NavEnter..NavPgDn), 0 for any other.
    int EndingNavigation() const {
        const int key = FindKey(keys_, endKey_);
        return key > exitCount_ ? key - exitCount_ : 0;
    }
    bool EndedMovingBack() const {
        const int nav = EndingNavigation();
        return nav == NavShiftTab || nav == NavUp;
    }

    void Pass() {
        c_ = Wrap(c_, n_);
        const int s = c_;
        FormField& field = Field(s);
        SetCursorPosition(field.Row, field.Column);
        if (field.Mode > 0 && !EndedMovingBack()) {
            pending_ = -1;
        }
        if (pending_ == 0) {
            Edit(field);
        }
        if (field.Mode < 0) {
            if (EndedMovingBack()) {
                pending_ = 0;
            } else {
                pending_ = -1;
                ctx_.LeftButton = 0;  // the caller gets the click
            }
        }
        if (ctx_.LeftButton != 0) {
            FollowClick();
        }
        // The field just left is the one checked: a click elsewhere does not skip its rule.
        if (!DisplayOnlyMask(field.Mask) && !FieldPasses(field)) {
            PlaySound(ctx_.ErrorSound);
            c_ = s;
        } else {
            if (DisplayOnlyMask(Field(c_).Mask)) {
                pending_ = exitCount_ + (direction_ > 0 ? NavEnter : NavShiftTab);
            }
            if (pending_ == 0) {
                pending_ = FindKey(keys_, endKey_);
            }
            if (pending_ > exitCount_) {
                Navigate(pending_ - exitCount_);
                pending_ = 0;
            }
        }
        if (pending_ >= 1 && pending_ <= exitCount_) {
            HoldExitForFailedField();
        }
        moved_ = c_ != s;
    }

    void Edit(FormField& field) {
        const int16_t clickOutside = ctx_.ClickOutsideExits;
        ctx_.ClickOutsideExits = -1;
        if (moved_) {
            // A field entered afresh: the first printable key replaces its text.
            ctx_.CursorPos = 1;
            ctx_.Option = 1;
        }
        StringInput(ctx_, field.Value, field.Mask, field.Width, field.Allowed, endKey_, keys_);
        ctx_.ClickOutsideExits = clickOutside;
    }

    // A click that ended the edit: onto another field, inside the window (ignored) or
    // outside it (the form ends and the caller sees the click). HitTest leaves Option 1, so
    // the first key typed into a clicked field replaces its content.
    void FollowClick() {
        ctx_.Option = 1;
        ctx_.LastHotSpot = static_cast<int16_t>(n_ + 1);
        const int hit = HitTest(spots_, ctx_);
        if (hit <= 0) {
            pending_ = -1;
        } else if (hit <= n_) {
            c_ = hit;
            WaitButtonsUp();  // one press, one move
        }
    }

    void Navigate(int nav) {
        switch (nav) {
            case NavEnter:
            case NavTab:
                direction_ = 1;
                ++c_;
                break;
            case NavShiftTab:
                direction_ = -1;
                --c_;
                break;
            case NavUp:
                c_ = RowSearch(fields_, c_, -1, ctx_.ScreenRows);
                break;
            case NavDown:
                c_ = RowSearch(fields_, c_, 1, ctx_.ScreenRows);
                break;
            case NavPgUp:
                c_ = 1;
                break;
            case NavPgDn:
                c_ = n_;
                break;
            default:
                break;
        }
    }

    // An exit key waits until every StayInForm field the user can edit passes its check.
    void HoldExitForFailedField() {
        for (int i = 1; i <= n_; ++i) {
            const FormField& field = Field(i);
            if (field.Mode == StayInForm && !DisplayOnlyMask(field.Mask) && !FieldPasses(field)) {
                PlaySound(ctx_.ErrorSound);
                c_ = i;
                pending_ = 0;
                return;
            }
        }
    }

    UiContext& ctx_;
    std::span<FormField> fields_;
    std::vector<std::string> keys_;
    int exitCount_;
    int n_;
    std::vector<HotSpot> spots_;
    int c_ = 1;
    int direction_ = 1;
    int pending_ = 0;
    bool moved_ = false;
    std::string endKey_;
};

}  // namespace

bool FieldPasses(const FormField& field) {
    if (field.Row == 0 && field.Column == 0) {
        return true;
    }
    switch (field.Check) {
        case CheckNotEmpty:
            return !field.Value.empty();
        case CheckTextRange:
            // std::string compares by unsigned character codes.
            return !(field.Value < field.Low) && !(field.Value > field.High);
        case CheckNumberRange: {
            const double value = NumericValue(field.Value);
            return !(value < NumericValue(field.Low)) && !(value > NumericValue(field.High));
        }
        default:
            return true;
    }
}

void FormInput(UiContext& ctx, std::span<FormField> fields, std::span<const std::string> exitKeys) {
    FormRun(ctx, fields, exitKeys).Run();
}

}  // namespace zentavo
