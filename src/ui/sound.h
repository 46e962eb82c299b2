#pragma once

namespace zentavo {

// The error sound of forms, the calculator and the editor.
inline constexpr int ErrorSoundNumber = 11;

// 700 Hz for four timer ticks: refused file names and solver failures.
void Beep();
// Plays a numbered sound of the sound table; an unknown number plays nothing.
void PlaySound(int number);

}  // namespace zentavo
