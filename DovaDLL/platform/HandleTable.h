// The bitmaps the library has handed out, by small nonzero handle. This table is the only
// state the library keeps between calls.
#pragma once

#include "../formats/Image.h"

#include <cstdint>
#include <memory>

namespace dova {

// Takes ownership of `image` and answers its new handle (never 0, never one still live or used before
// since the last wrap-around of the counter).
uint32_t registerBitmap(std::unique_ptr<Image> image);

// Frees the bitmap of `handle`; false for 0, a stale or a foreign handle.
bool freeBitmap(uint32_t handle);

// Size and pixels of a live handle; false / null for any other.
bool bitmapSize(uint32_t handle, int32_t &width, int32_t &height);
const uint32_t *bitmapPixels(uint32_t handle);

} // namespace dova
