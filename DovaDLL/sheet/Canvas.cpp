/*
 * Draws into an Image of 32-bit pixels. Each drawing call first clips its rectangle to the
 * picture, so callers may pass rectangles that lie partly or wholly outside it. stretchBilinear
 * resamples into a separate image, which copyPicture can then place.
 */
#include "Canvas.h"

#include <algorithm>
#include <cstring>

namespace dova {

namespace {

// `r` intersected with the picture; false when nothing is left.
bool clip(const Image &target, Rect &r)
{
    // Bounds are computed in 64 bits so left + width cannot overflow int32. Example: {-5, 10, 20,
    // 5} on a 100 x 100 picture gives {0, 10, 15, 5}.
    const int64_t left = std::max<int64_t>(r.left, 0);
    const int64_t top = std::max<int64_t>(r.top, 0);
    const int64_t right = std::min<int64_t>(static_cast<int64_t>(r.left) + r.width, target.width);
    const int64_t bottom = std::min<int64_t>(static_cast<int64_t>(r.top) + r.height, target.height);
    if (left >= right || top >= bottom)
        return false;
    r = {static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right - left),
         static_cast<int32_t>(bottom - top)};
    return true;
}

} // namespace

void fillRect(Image &target, Rect r, uint32_t pixel)
{
    if (!clip(target, r))
        return;
    for (int32_t y = r.top; y < r.top + r.height; ++y)
        std::fill_n(target.row(y) + r.left, r.width, pixel);
}

void drawOutline(Image &target, Rect r)
{
    if (r.width <= 0 || r.height <= 0)
        return;
    // Four one-pixel strips, each clipped by fillRect; a width or height of 1 draws the same line
    // twice.
    fillRect(target, {r.left, r.top, r.width, 1}, 0);
    fillRect(target, {r.left, r.top + r.height - 1, r.width, 1}, 0);
    fillRect(target, {r.left, r.top, 1, r.height}, 0);
    fillRect(target, {r.left + r.width - 1, r.top, 1, r.height}, 0);
}

void setPixel(Image &target, int32_t x, int32_t y, uint32_t pixel)
{
    if (x >= 0 && y >= 0 && x < target.width && y < target.height)
        target.row(y)[x] = pixel;
}

void copyPicture(Image &target, int32_t x, int32_t y, const Image &source, int32_t width, int32_t height)
{
    width = std::min(width, source.width);
    height = std::min(height, source.height);
    Rect r{x, y, width, height};
    if (!clip(target, r))
        return;
    // Offset into the source of the part that survived clipping: x = -3 gives left 0 and sx = 3,
    // so copying starts at source column 3.
    const int32_t sx = r.left - x, sy = r.top - y;
    for (int32_t row = 0; row < r.height; ++row)
        std::memcpy(target.row(r.top + row) + r.left, source.row(sy + row) + sx,
                    static_cast<size_t>(r.width) * sizeof(uint32_t));
}

void stretchBilinear(const Image &source, int32_t width, int32_t height, Image &out)
{
    // out is reset before the size check, so an empty source or target size still leaves out
    // reset.
    out.reset(width, height);
    if (source.width <= 0 || source.height <= 0 || width <= 0 || height <= 0)
        return;
    // Source coordinates in 16.16 fixed point: (d + 0.5) * scale - 0.5, clamped to the picture.
    auto axis = [](int32_t d, int32_t from, int32_t to, int32_t &i0, int32_t &i1, uint32_t &frac) {
        // Example for 88 source columns stretched to 176: d = 0 gives -16384, which is clamped to
        // 0. d = 1 gives 16384, so i0 = 0 and frac = 64, a quarter of the way to column 1.
        const int64_t pos = ((2 * static_cast<int64_t>(d) + 1) * from * 65536) / (2 * static_cast<int64_t>(to)) - 32768;
        const int64_t clamped = std::clamp<int64_t>(pos, 0, static_cast<int64_t>(from - 1) * 65536);
        i0 = static_cast<int32_t>(clamped >> 16);
        // At the last column or row, both taps are the same pixel.
        i1 = std::min(i0 + 1, from - 1);
        frac = static_cast<uint32_t>(clamped & 0xFFFF) >> 8; // 0..255
    };
    std::vector<int32_t> x0(width), x1(width);
    std::vector<uint32_t> fx(width);
    for (int32_t x = 0; x < width; ++x)
        axis(x, source.width, width, x0[x], x1[x], fx[x]);
    for (int32_t y = 0; y < height; ++y) {
        int32_t y0, y1;
        uint32_t fy;
        axis(y, source.height, height, y0, y1, fy);
        const uint32_t *top = source.row(y0);
        const uint32_t *bottom = source.row(y1);
        uint32_t *dst = out.row(y);
        for (int32_t x = 0; x < width; ++x) {
            const uint32_t a = top[x0[x]], b = top[x1[x]], c = bottom[x0[x]], d = bottom[x1[x]];
            uint32_t pixel = 0;
            // Shifts 0, 8 and 16 blend the three low channels; the top byte of the result stays
            // zero.
            for (int shift = 0; shift <= 16; shift += 8) {
                const uint32_t ca = a >> shift & 0xFF, cb = b >> shift & 0xFF;
                const uint32_t cc = c >> shift & 0xFF, cd = d >> shift & 0xFF;
                const uint32_t upper = ca * (256 - fx[x]) + cb * fx[x];
                const uint32_t lower = cc * (256 - fx[x]) + cd * fx[x];
                // The four weights sum to 65536, so adding 32768 before the shift rounds to
                // nearest.
                const uint32_t value = (upper * (256 - fy) + lower * fy + 32768) >> 16;
                pixel |= value << shift;
            }
            dst[x] = pixel;
        }
    }
}

} // namespace dova
