// Bounds on what a cardset file may make the library allocate.
#pragma once

#include <cstdint>

namespace dova {

constexpr uint64_t kMaxFileBytes = 256ull * 1024 * 1024; // larger files are refused whole
constexpr int32_t kMaxPictureSide = 2048;                // card pictures and decoded streams
constexpr int64_t kMaxSheetPixels = 64ll * 1024 * 1024;  // sheets and overviews

inline bool pictureSizeAllowed(int64_t width, int64_t height)
{
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide;
}

inline bool sheetSizeAllowed(int64_t width, int64_t height)
{
    return width > 0 && height > 0 && width <= kMaxSheetPixels && height <= kMaxSheetPixels &&
           width * height <= kMaxSheetPixels;
}

} // namespace dova
