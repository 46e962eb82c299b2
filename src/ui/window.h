#pragma once

#include <cstdint>

#include "ui/palette.h"
#include "ui/screen_text.h"
#include "ui/ui_context.h"

namespace zentavo {

// A colour or shadow side of a Window left as the record has it: the box takes whatever the
// screen underneath set ("the frame colour and shadow as they stand").
inline constexpr int16_t Keep = -1;

// What a window keeps of the screen it covers until it closes.
enum class SaveUnder : uint8_t {
    Nothing,      // the caller redraws (a calculator over the menu band)
    WholeScreen,  // the one whole-screen buffer: pop-ups, notices, questions
};

// A framed window described as data: rectangle, frame, colours, shadow and an optional
// title. OpenWindow stores it in the record, applies the monochrome override, saves what
// it covers when asked and draws it; CloseWindow puts the screen back.
struct Window {
    int16_t Top = 1;
    int16_t Left = 1;
    int16_t Bottom = 25;
    int16_t Right = 80;
    int16_t Frame = FrameSolid;
    int16_t FrameColor = WindowColor;
    int16_t TextColor = WindowColor;  // the interior, and the record's TextColor afterwards
    int16_t ShadowColor = Keep;
    int16_t ShadowSide = Keep;
    // Printed after the box, anywhere on the screen (on the frame, or on the row above).
    ScreenText Title = {};
    int16_t TitleColor = Keep;  // Keep: the window's TextColor
    // Whether the title takes the monochrome override like the rest of the window.
    bool MonoTitle = true;
    SaveUnder Save = SaveUnder::Nothing;
};

// Stores the rectangle, frame and colours in ctx, then the monochrome override.
void SetWindow(UiContext& ctx, const Window& window);
// Saves what the window covers (Save), SetWindow, draws the box and the title. TextColor is
// the window's (after the override) when it returns, whatever colour the title took.
void OpenWindow(UiContext& ctx, const Window& window);
// Puts back what OpenWindow saved.
void CloseWindow(const Window& window);

// OpenWindow on construction, CloseWindow when the scope ends.
class WindowGuard {
   public:
    WindowGuard(UiContext& ctx, const Window& window) : window_(window) {
        OpenWindow(ctx, window_);
    }
    ~WindowGuard() {
        CloseWindow(window_);
    }
    WindowGuard(const WindowGuard&) = delete;
    WindowGuard& operator=(const WindowGuard&) = delete;

   private:
    Window window_;
};

// The text colour of a role after the monochrome override: what a text printed in that
// role right after ApplyMonoOverride gets.
int16_t ShownTextColor(int16_t color);

}  // namespace zentavo
