#include "ui/sound.h"

#include <array>
#include <vector>

#include "platform/platform.h"

namespace zentavo {

namespace {

// A frequency of 32000 is a silent pause. Only sound 11 is played by the program; the
// others are kept so every number of the table means what it always meant.
const std::array<std::vector<Note>, 11> SoundTable = {{
    {{523, 2}, {659, 2}, {784, 4}},                  // 1: rising chord
    {{784, 2}, {659, 2}, {523, 4}},                  // 2: falling chord
    {{1000, 1}},                                     // 3: click
    {{440, 3}, {32000, 1}, {440, 3}},                // 4: double tone
    {{300, 6}},                                      // 5: low buzz
    {{1200, 1}, {32000, 1}, {1200, 1}},              // 6: two chirps
    {{660, 2}, {880, 2}},                            // 7: up
    {{880, 2}, {660, 2}},                            // 8: down
    {{523, 1}, {587, 1}, {659, 1}, {698, 1}},        // 9: scale
    {{2000, 1}},                                     // 10: tick
    {{884, 1}, {702, 1}},                            // 11: the error sound
}};

}  // namespace

void Beep() {
    const Note beep[] = {{700, 4}};
    Sys().PlayNotes(beep);
}

void PlaySound(int number) {
    if (number < 1 || number > static_cast<int>(SoundTable.size())) {
        return;
    }
    Sys().PlayNotes(SoundTable[static_cast<size_t>(number - 1)]);
}

}  // namespace zentavo
