// Random terminal input, split into reads at random times: the decoder must not crash, and
// every key it produces must be one of the key tables' keys, every mouse state inside the
// 80 x 25 screen, and nothing may stay pending once enough time has passed.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/cell_screen.h"
#include "platform/key_decoder.h"
#include "platform/key_table.h"

namespace {

void CheckItems(const std::vector<zentavo::InputItem>& items) {
    for (const zentavo::InputItem& item : items) {
        if (item.What == zentavo::InputItem::Kind::Key) {
            if (!zentavo::IsDecodableKey(item.Key)) {
                std::abort();
            }
        } else if (!zentavo::CellScreen::Contains(item.Mouse.Row, item.Mouse.Column)) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider provider(data, size);
    zentavo::KeyDecoder decoder;
    decoder.SetUtf8(provider.ConsumeBool());
    std::vector<zentavo::InputItem> items;
    long long now = 0;
    while (provider.remaining_bytes() > 0) {
        now += provider.ConsumeIntegralInRange<int>(0, 300);
        std::string bytes = provider.ConsumeRandomLengthString(64);
        if (provider.ConsumeBool()) {
            decoder.Expire(now, items);
        } else {
            decoder.Feed(bytes, now, items);
        }
        if (decoder.WaitMs(now) < -1) {
            std::abort();
        }
    }
    now += zentavo::KeyDecoder::PasteWaitMs + zentavo::KeyDecoder::SequenceWaitMs;
    decoder.Expire(now, items);
    if (decoder.WaitMs(now) != -1) {
        std::abort();
    }
    CheckItems(items);
    return 0;
}
