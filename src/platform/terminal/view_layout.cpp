/*
 * Places the fixed-size screen in a terminal of any size, clipped to what fits, and decides
 * whether a size notice goes on the terminal's bottom row and what it says.
 */
#include "platform/terminal/view_layout.h"

#include <algorithm>

#include "platform/cell_screen.h"

namespace zentavo {

ViewLayout LayoutFor(int termRows, int termColumns, bool noticeDismissed) {
    ViewLayout layout;
    termRows = std::max(termRows, 0);
    termColumns = std::max(termColumns, 0);
    layout.Rows = std::min(termRows, ScreenRows);
    layout.Columns = std::min(termColumns, ScreenColumns);
    bool fits = termRows >= ScreenRows && termColumns >= ScreenColumns;
    bool onlyStatusRowMissing = termRows == ScreenRows - 1 && termColumns >= ScreenColumns;
    // A terminal with no rows gets no notice, since there is no row to put it on. A terminal one
    // row short but wide enough shows none once the notice has been dismissed.
    if (fits || termRows == 0 || (onlyStatusRowMissing && noticeDismissed)) {
        return layout;
    }
    layout.NoticeRow = termRows - 1;
    layout.Notice = "Zentavo needs an 80 x 25 terminal; this one is " +
                    std::to_string(termColumns) + " x " + std::to_string(termRows) + ".";
    // The notice is cut to the terminal width, so with no columns it ends up empty.
    layout.Notice.resize(std::min(layout.Notice.size(), static_cast<size_t>(termColumns)));
    return layout;
}

}  // namespace zentavo
