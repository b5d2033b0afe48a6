/*
 * Keeps every bitmap handed out in one process-wide map from handle to owned Image, guarded by a
 * single mutex. registerBitmap inserts under the next free counter value, freeBitmap removes an
 * entry, and bitmapSize and bitmapPixels look one up. The table is a function-local static, built
 * on first use.
 */
#include "HandleTable.h"

#include <mutex>
#include <unordered_map>

namespace dova {

namespace {

struct Table {
    std::mutex mutex;
    std::unordered_map<uint32_t, std::unique_ptr<Image>> bitmaps;
    uint32_t lastHandle = 0;
};

Table &table()
{
    // Initialising a function-local static happens once and is thread-safe in C++11 and later.
    static Table instance;
    return instance;
}

} // namespace

uint32_t registerBitmap(std::unique_ptr<Image> image)
{
    Table &t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    // The counter skips 0 and, once it has wrapped past 2^32 - 1, any handle that is still live,
    // looping until it finds a free value.
    do {
        ++t.lastHandle;
    } while (t.lastHandle == 0 || t.bitmaps.count(t.lastHandle) != 0);
    t.bitmaps.emplace(t.lastHandle, std::move(image));
    return t.lastHandle;
}

bool freeBitmap(uint32_t handle)
{
    // This is declared before the locked scope so it outlives that scope; the Image is destroyed
    // at return.
    std::unique_ptr<Image> doomed;
    Table &t = table();
    {
        std::lock_guard<std::mutex> lock(t.mutex);
        auto it = t.bitmaps.find(handle);
        if (it == t.bitmaps.end())
            return false;
        doomed = std::move(it->second);
        t.bitmaps.erase(it);
    }
    return true; // the pixels are released outside the lock
}

bool bitmapSize(uint32_t handle, int32_t &width, int32_t &height)
{
    Table &t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    auto it = t.bitmaps.find(handle);
    if (it == t.bitmaps.end())
        return false;
    width = it->second->width;
    height = it->second->height;
    return true;
}

const uint32_t *bitmapPixels(uint32_t handle)
{
    Table &t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    auto it = t.bitmaps.find(handle);
    // The pointer is returned after the lock is released, and it stays valid only until the handle
    // is freed.
    return it == t.bitmaps.end() ? nullptr : it->second->pixels.data();
}

} // namespace dova
