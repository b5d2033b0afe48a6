// A picture in memory: width x height pixels, top row first, each 0x00RRGGBB.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dova {

inline uint32_t rgb(uint32_t red, uint32_t green, uint32_t blue)
{
    return (red & 0xFF) << 16 | (green & 0xFF) << 8 | (blue & 0xFF);
}

// A colour given as 0x00BBGGRR (red in the low byte) as a pixel 0x00RRGGBB.
inline uint32_t pixelFromColorRef(uint32_t color)
{
    return rgb(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF);
}

struct Image {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;

    Image() = default;
    Image(int32_t w, int32_t h) { reset(w, h); }

    // Callers check the size against the limits before asking for it.
    void reset(int32_t w, int32_t h)
    {
        width = w;
        height = h;
        pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    }
    // The same, without clearing pixels that are kept: for a caller that overwrites every pixel.
    void resizeForOverwrite(int32_t w, int32_t h)
    {
        width = w;
        height = h;
        pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    }
    uint32_t *row(int32_t y) { return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width); }
    const uint32_t *row(int32_t y) const
    {
        return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
    }
    uint32_t at(int32_t x, int32_t y) const { return row(y)[x]; }
};

} // namespace dova
