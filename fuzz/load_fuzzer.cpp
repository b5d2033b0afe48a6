// Fuzz target: card sheet loading of arbitrary bytes, in full size and scaled mode.
#include "platform/HandleTable.h"
#include "sheet/Sheet.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const dova::ByteView file(data, size);
    for (int32_t mode : {1, 0}) {
        int failures = 0;
        dova::LoadedSheet loaded = dova::loadSheet(file, 0x804010, mode, [&failures] { ++failures; });
        if (failures > 1)
            __builtin_trap(); // the failure message is shown once per load at most
        if (loaded.sheet) {
            const uint32_t handle = dova::registerBitmap(std::move(loaded.sheet));
            if (!dova::freeBitmap(handle) || dova::freeBitmap(handle))
                __builtin_trap();
        }
    }
    return 0;
}
