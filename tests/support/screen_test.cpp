#include "support/screen_test.h"

#include "ui/save_rect.h"

namespace zentavo::testing {

ScreenTest::ScreenTest() {
    SetSys(&sys);
    Ui() = UiShared{};
    ReleaseAllRects();
    InitUiContext(ctx);
}

ScreenTest::~ScreenTest() {
    SetSys(nullptr);
}

}  // namespace zentavo::testing
