#pragma once

#include <string>

namespace zentavo {

// Where the 80 x 25 screen goes in a terminal of any size: at the top left, clipped to what
// fits. A smaller terminal gets a notice on its bottom row naming the size needed and the
// size it has. At 80 x 24 (tmux's status line or a default-sized window) only the status row
// is missing and the program stays usable, so there the notice shows only until the next
// key or click, then the 24 rows show in full.
struct ViewLayout {
    int Rows = 25;       // screen rows shown
    int Columns = 80;    // screen columns shown
    int NoticeRow = -1;  // 0-based terminal row of the notice; -1 = none
    std::string Notice;  // already cut to the terminal width
};

ViewLayout LayoutFor(int termRows, int termColumns, bool noticeDismissed);

}  // namespace zentavo
