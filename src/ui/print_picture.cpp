/*
 * Formats the number text through the picture with ctx's FillChar, then prints the result at ctx's
 * position.
 */
#include "ui/print_picture.h"

#include "format/number_picture.h"
#include "ui/screen_text.h"

namespace zentavo {

void PrintPicture(const UiContext& ctx, std::string_view numberText, std::string_view picture) {
    PrintAt(ctx, FormatPicture(numberText, picture, ctx.FillChar));
}

}  // namespace zentavo
