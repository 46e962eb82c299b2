/*
 * Draws a month calendar in a framed 24-column box at the caller's Row and Column, and lets the
 * user move through dates by keys, the wheel, or clicks on day numbers and legend arrows. It
 * closes on an exit key, a right click, a click outside (only when ClickOutsideExits is set) or a
 * year limit. CalendarRun holds the shown date and the hot spots of the drawn month. Every move
 * goes through Select, which applies the year limits, writes the date back into the caller's
 * Month, Day and Year, and redraws only what changed. Space toggles a mark in the caller's
 * DayTable, and each day's note comes from NoteNumbers indexing NoteTexts.
 */
#include "tools/calendar/calendar.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/keys.h"
#include "platform/platform.h"
#include "tools/calendar/calendar_month.h"
#include "ui/draw_box.h"
#include "ui/event_view.h"
#include "ui/events.h"
#include "ui/exit_keys.h"
#include "ui/save_rect.h"
#include "ui/screen_text.h"

namespace zentavo {

namespace {

constexpr int WindowWidth = 24;
constexpr int NoteWidth = 21;

constexpr std::string_view WeekdayNames = " SU MO TU WD TH FR SA";
constexpr std::string_view MouseLegend = "<+>Month<-> <+>Year<->";
// Columns of the legend's four arrows (from the window's left edge), each three wide, and
// the steps they take.
constexpr int ArrowColumns[4] = {1, 9, 13, 20};
// Paired by index with ArrowColumns: the "<+>" arrows step forward and the "<->" arrows step back,
// first by month and then by year.
constexpr CalendarStep ArrowSteps[4] = {CalendarStep::NextMonth, CalendarStep::PreviousMonth,
                                        CalendarStep::NextYear, CalendarStep::PreviousYear};

// A window-wide frame line in code page 437: its two ends and the character between.
std::string FrameLine(uint8_t left, uint8_t fill, uint8_t right) {
    std::string line(WindowWidth, static_cast<char>(fill));
    line.front() = static_cast<char>(left);
    line.back() = static_cast<char>(right);
    return line;
}

// Single rule under the weekday names, double rule under the month and above the legend.
const std::string& ThinRule() {
    static const std::string line = FrameLine(0xC7, 0xC4, 0xB6);
    return line;
}
const std::string& ThickRule() {
    static const std::string line = FrameLine(0xCC, 0xCD, 0xB9);
    return line;
}

// Narrows to the int16_t used by the UiContext and HotSpot fields.
int16_t Short(int value) {
    return static_cast<int16_t>(value);
}

// Members are initialised in declaration order, so Top and Left are read from Ctx before Bottom
// uses them, and Saved starts as a full copy of the caller's record.
struct CalendarRun {
    CalendarRun(UiContext& ctx, std::span<const std::string> noteTexts, const DayTable& noteNumbers,
                DayTable& marks)
        : Ctx(ctx), NoteTexts(noteTexts), NoteNumbers(noteNumbers), Marks(marks) {}

    UiContext& Ctx;
    std::span<const std::string> NoteTexts;
    const DayTable& NoteNumbers;
    DayTable& Marks;
    int Top = Ctx.Row;
    int Left = Ctx.Column;
    // The legend and its arrows appear only when the context reports a mouse and the platform
    // reports buttons.
    bool Legend = Ctx.MousePresent != 0 && Sys().MouseButtons() != 0;
    // Twelve rows below Top for the month box, plus two more when the legend is drawn under it.
    int Bottom = Top + (Legend ? 14 : 12);
    DateParts Date{};
    std::vector<HotSpot> Spots;
    int ArrowSpot = 0;  // hot spot of the first legend arrow, 0 without the legend
    UiContext Saved = Ctx;
    bool HasSaved = false;

    int LastMarkYear() const {
        // Marks covers Years() years from BaseYear: with BaseYear 1990 and 30 years, the last year
        // is 2019.
        return Ctx.BaseYear + Marks.Years() - 1;
    }

    bool Marked(int day) const {
        // Indexed by month, day and year offset from BaseYear; any nonzero entry counts as marked.
        return Marks.Get(Date.Month, day, Date.Year - Ctx.BaseYear) != 0;
    }

    void SaveUnder() {
        // With NoSaveUnder nonzero nothing is saved, HasSaved stays false and RestoreUnder then
        // does nothing.
        if (Ctx.NoSaveUnder != 0) {
            return;
        }
        // The box's own rectangle enlarged by its shadow on whichever side it falls.
        Saved.Row = Short(Top);
        Saved.LastRow = Short(Bottom);
        Saved.Column = Short(Left);
        Saved.LastColumn = Short(Left + WindowWidth - 1);
        Saved.SaveSegment = 0;
        Saved.SaveOffset = 0;
        Saved.Option = 0;
        Saved.Relocate = 0;
        // A negative SaveRect result leaves HasSaved false, so nothing is restored later.
        HasSaved = SaveRect(Saved) >= 0;
    }

    void RestoreUnder() {
        if (HasSaved) {
            RestoreRect(Saved);
            HasSaved = false;
        }
    }

    void DrawFrame() const {
        UiContext box = Ctx;
        box.Row = Short(Top);
        box.LastRow = Short(Top + 12);
        box.Column = Short(Left);
        box.LastColumn = Short(Left + WindowWidth - 1);
        box.FrameStyle = 2;
        DrawBox(box);
        // Each rule is a full window width printed from Left, so its ends replace the frame's side
        // characters on that row.
        PrintAtColor(ThinRule(), Top + 4, Left, Ctx.FrameColor);
        PrintAtColor(WeekdayNames, Top + 3, Left + 1, Ctx.TextColor);
        PrintAtColor(ThickRule(), Top + 2, Left, Ctx.FrameColor);
        if (Legend) {
            box.Row = Short(Bottom - 2);
            box.LastRow = Short(Bottom);
            DrawBox(box);
            // The legend box's top row, Bottom - 2, is the month box's bottom row Top + 12, and a
            // thick rule is drawn over it.
            PrintAtColor(ThickRule(), Bottom - 2, Left, Ctx.FrameColor);
            PrintAtColor(MouseLegend, Bottom - 1, Left + 1, Ctx.TextColor);
        }
    }

    void DrawDay(int day) const {
        // PlaceOfDay takes the weekday of the month's 1st; each weekday column is three wide,
        // starting at Left + 2.
        const DayPlace place = PlaceOfDay(day, WeekdayOfFirst(Date.Month, Date.Year));
        int attr = Ctx.TextColor;
        // A marked day blinks in the highlight colour even when it is the selected day; an
        // unmarked selected day is highlighted without blinking.
        if (Marked(day)) {
            attr = Ctx.HighlightColor | Blink;
        } else if (day == Date.Day) {
            attr = Ctx.HighlightColor;
        }
        // Two characters, space-padded below 10: day 7 prints " 7" and day 23 prints "23".
        const char text[2] = {day < 10 ? ' ' : static_cast<char>('0' + day / 10),
                              static_cast<char>('0' + day % 10)};
        PrintAtColor(std::string_view(text, 2), Top + 5 + place.Week, Left + 2 + 3 * place.Weekday,
                     attr);
    }

    void DrawNote() const {
        // Note numbers are 1-based into NoteTexts; 0, a negative number or anything past the end
        // gives a blank note.
        const int number = NoteNumbers.Get(Date.Month, Date.Day, Date.Year - Ctx.BaseYear);
        std::string note;
        if (number >= 1 && static_cast<size_t>(number) <= NoteTexts.size()) {
            note = NoteTexts[static_cast<size_t>(number - 1)];
        }
        // Padded or cut to NoteWidth, so a shorter note wipes out the previous one.
        note.resize(NoteWidth, ' ');
        PrintAtColor(note, Top + 11, Left + 2, Ctx.MarkColor);
    }

    // Header, every day and the hot spots of the shown month.
    void DrawMonth() {
        // The header and all six week rows are cleared first, since a new month may start on
        // another weekday or use fewer rows.
        const std::string blank(WindowWidth - 2, ' ');
        PrintAtColor(blank, Top + 1, Left + 1, Ctx.TextColor);
        PrintAtColor(MonthName(Date.Month), Top + 1, Left + 3, Ctx.TextColor);
        PrintAtColor(std::to_string(Date.Year), Top + 1, Left + 17, Ctx.TextColor);
        for (int row = Top + 5; row <= Top + 10; ++row) {
            PrintAtColor(blank, row, Left + 1, Ctx.TextColor);
        }
        const int length = MonthLength(Date.Month, Date.Year);
        const int first = WeekdayOfFirst(Date.Month, Date.Year);
        // Day spots are pushed first, so hot spot n is day n; OnLeftClick relies on this.
        Spots.clear();
        for (int day = 1; day <= length; ++day) {
            DrawDay(day);
            const DayPlace place = PlaceOfDay(day, first);
            const int row = Top + 5 + place.Week;
            const int col = Left + 2 + 3 * place.Weekday;
            Spots.push_back({Short(row), Short(row), Short(col), Short(col + 1)});
        }
        ArrowSpot = 0;
        if (Legend) {
            // Hot spots count from 1, so the first arrow is the spot after the last day, e.g. 31
            // in a 30-day month.
            ArrowSpot = static_cast<int>(Spots.size()) + 1;
            for (int arrow : ArrowColumns) {
                Spots.push_back({Short(Bottom - 1), Short(Bottom - 1), Short(Left + arrow),
                                 Short(Left + arrow + 2)});
            }
        }
        // Last, what counts as inside: the whole window, right frame included, so that only a
        // click beyond it closes the calendar; or the whole screen when nothing should.
        if (Ctx.ClickOutsideExits != 0) {
            Spots.push_back(
                {Short(Top), Short(Bottom), Short(Left), Short(Left + WindowWidth - 1)});
        } else {
            Spots.push_back({1, Short(ScreenRows), 1, Short(ScreenColumns)});
        }
    }

    // Applies the year limits of CalendarLimit to the shown date; false when the calendar
    // must return at once.
    bool KeepInLimits() {
        // A year inside the marks range needs no limit.
        if (Date.Year >= Ctx.BaseYear && Date.Year <= LastMarkYear()) {
            return true;
        }
        // A negative CalendarLimit closes the calendar on an out-of-range year. A positive one
        // pulls the year to the nearer end of the range and clamps the date. Zero keeps the date
        // as it is.
        if (Ctx.CalendarLimit < 0) {
            return false;
        }
        if (Ctx.CalendarLimit > 0) {
            Date.Year = Date.Year < Ctx.BaseYear ? Ctx.BaseYear : LastMarkYear();
            Date = ClampDate(Date);
        }
        return true;
    }

    void Publish() {
        // Publish runs after every change, so the caller's record holds the last date even when
        // the calendar closes.
        Ctx.Month = Short(Date.Month);
        Ctx.Day = Short(Date.Day);
        Ctx.Year = Short(Date.Year);
    }

    // Selects a new date and redraws what it changes; false when the calendar must close.
    bool Select(const DateParts& next) {
        const DateParts old = Date;
        Date = next;
        // Limits are checked only when the year changed; the date is published even when the
        // calendar closes.
        if (Date.Year != old.Year && !KeepInLimits()) {
            Publish();
            return false;
        }
        Publish();
        HideMouse();
        // A new month or year redraws the month and rebuilds the hot spots. A new day in the same
        // month redraws only the old and new day numbers to move the highlight.
        if (Date.Month != old.Month || Date.Year != old.Year) {
            DrawMonth();
        } else if (Date.Day != old.Day) {
            DrawDay(old.Day);
            DrawDay(Date.Day);
        }
        DrawNote();
        ShowMouse();
        return true;
    }

    void ToggleMark() {
        const int offset = Date.Year - Ctx.BaseYear;
        // Flips between 0 and 1; any other nonzero value also becomes 0.
        Marks.Set(Date.Month, Date.Day, offset,
                  Marks.Get(Date.Month, Date.Day, offset) != 0 ? 0 : 1);
        HideMouse();
        DrawDay(Date.Day);
        ShowMouse();
    }

    // An extended key or Space; false when the calendar must close.
    bool OnKey() {
        if (Ctx.KeyChar == CharSpace) {
            // Space marks only inside the marks range; outside it, Space acts like Right and moves
            // to the next day.
            if (Date.Year >= Ctx.BaseYear && Date.Year <= LastMarkYear()) {
                ToggleMark();
                return true;
            }
            return Select(StepDate(Date, CalendarStep::NextDay));
        }
        // Other plain characters are ignored and keep the calendar open.
        if (Ctx.KeyChar != CharExtended) {
            return true;
        }
        switch (Ctx.KeyCode) {
            case ScanPgDn:
                return Select(StepDate(Date, CalendarStep::NextMonth));
            case ScanPgUp:
                return Select(StepDate(Date, CalendarStep::PreviousMonth));
            case ScanCtrlPgDn:
                return Select(StepDate(Date, CalendarStep::NextYear));
            case ScanCtrlPgUp:
                return Select(StepDate(Date, CalendarStep::PreviousYear));
            case ScanHome:
                // Home and End jump to the first and last days of the marks range, which still
                // pass through Select's limit check.
                return Select(ClampDate({1, 1, Ctx.BaseYear}));
            case ScanEnd:
                return Select(ClampDate({12, 31, LastMarkYear()}));
            case ScanRight:
                return Select(StepDate(Date, CalendarStep::NextDay));
            case ScanLeft:
                return Select(StepDate(Date, CalendarStep::PreviousDay));
            case ScanDown:
                return Select(StepDate(Date, CalendarStep::NextWeek));
            case ScanUp:
                return Select(StepDate(Date, CalendarStep::PreviousWeek));
            default:
                return true;
        }
    }

    // A left button press; false when it was outside the window or the calendar must close.
    bool OnLeftClick() {
        UiContext probe = Ctx;
        // HitTest works on a copy, so setting Option and LastHotSpot leaves Ctx unchanged.
        probe.Option = 1;
        probe.LastHotSpot = Short(static_cast<int>(Spots.size()));
        const int hit = HitTest(Spots, probe);
        // Without ClickOutsideExits the last, screen-wide spot catches every click, so this return
        // closes the calendar only when that flag is set.
        if (hit <= 0) {
            return false;
        }
        bool open = true;
        const int days = MonthLength(Date.Month, Date.Year);
        // A hit on the final window or screen spot selects nothing and leaves the calendar open.
        if (hit <= days) {
            open = Select({Date.Month, hit, Date.Year});
        } else if (ArrowSpot != 0 && hit >= ArrowSpot && hit < ArrowSpot + 4) {
            open = Select(StepDate(Date, ArrowSteps[hit - ArrowSpot]));
        }
        // One press is one click: a held button neither repeats nor reaches the caller.
        WaitButtonsUp();
        return open;
    }
};

}  // namespace

void ShowCalendar(UiContext& ctx, std::span<const std::string> exitKeys,
                  std::span<const std::string> noteTexts, const DayTable& noteNumbers,
                  DayTable& marks) {
    CalendarRun run{ctx, noteTexts, noteNumbers, marks};
    // The starting date is the caller's Month, Day and Year passed through ClampDate; the limits
    // may then move it or close the calendar at once.
    run.Date = ClampDate({ctx.Month, ctx.Day, ctx.Year});
    const bool open = run.KeepInLimits();
    run.Publish();
    if (!open) {
        // Nothing was shown, so there is no closing key to report.
        ctx.KeyCode = 0;
        ctx.KeyChar = 0;
        ctx.LeftButton = 0;
        ctx.RightButton = 0;
        ctx.CalendarLimit = 0;
        return;
    }

    // Remembered so that the ending shows the mouse again only if it was visible before.
    const bool mouseWasVisible = MouseVisible() != 0;
    HideMouse();
    // Saved before the frame is drawn, so RestoreUnder gets back what lay under the box.
    run.SaveUnder();
    run.DrawFrame();
    run.DrawMonth();
    run.DrawNote();
    ShowMouse();

    std::string key;
    for (;;) {
        ReadEvent(ctx, key);
        if (ctx.LeftButton != 0) {
            if (!run.OnLeftClick()) {
                break;
            }
            continue;
        }
        if (ctx.RightButton != 0) {
            // A right click reports the context's RightClickChar and RightClickCode as the closing
            // key.
            ctx.KeyChar = ctx.RightClickChar;
            ctx.KeyCode = ctx.RightClickCode;
            WaitButtonsUp();
            break;
        }
        // A wheel notch below 0 goes back one month and one above 0 goes forward.
        if (const int notch = EventView(ctx).Wheel(); notch != 0) {
            const auto step = notch < 0 ? CalendarStep::PreviousMonth : CalendarStep::NextMonth;
            if (!run.Select(StepDate(run.Date, step))) {
                break;
            }
            continue;
        }
        if (key.empty()) {
            continue;
        }
        // Exit keys are matched before the calendar's own keys, so a listed exit key closes even
        // if the calendar would otherwise act on it.
        if (FindKey(exitKeys, key) != 0 || !run.OnKey()) {
            break;
        }
    }

    HideMouse();
    run.RestoreUnder();
    // Both return paths reset CalendarLimit to 0, so a limit set by the caller applies to one
    // showing only.
    ctx.CalendarLimit = 0;
    if (mouseWasVisible) {
        ShowMouse();
    }
}

}  // namespace zentavo
