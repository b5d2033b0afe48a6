// Fuzz target: the preview card and the overview of arbitrary bytes, and the suit reversal.
#include "platform/HandleTable.h"
#include "preview/Preview.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const dova::ByteView file(data, size);
    int failures = 0;
    const dova::DecodeFailure count = [&failures] { ++failures; };

    if (auto preview = dova::previewCard(file, count)) {
        if (preview->width != 88 || preview->height != 130)
            __builtin_trap();
    }
    // The column count and mode come from the input too, so that small grids get explored.
    const int32_t columns = size > 0 ? data[size - 1] % 16 : 0;
    for (int32_t mode : {1, 0})
        if (auto view = dova::viewCardset(file, 0x00FF8040, columns, mode, 1044, count))
            dova::freeBitmap(dova::registerBitmap(std::move(view)));
    if (failures > 3)
        __builtin_trap(); // once per call at most

    // Reversing the suits twice gives the bytes back; a refused file is left as it was.
    std::vector<uint8_t> bytes(data, data + size);
    if (dova::reverseSuits(bytes)) {
        if (!dova::reverseSuits(bytes) || bytes != std::vector<uint8_t>(data, data + size))
            __builtin_trap();
    } else if (bytes != std::vector<uint8_t>(data, data + size)) {
        __builtin_trap();
    }
    return 0;
}
