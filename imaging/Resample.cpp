#include "Resample.h"

#include <algorithm>
#include <vector>

namespace imaging {

namespace {

// Source position of each destination pixel in 16.16 fixed point, pixel centres onto pixel centres,
// split into the left (or upper) source pixel, the next one and the weight of the next one.
struct Tap {
    int32_t first, second;
    uint32_t weight;
};

// The taps of destination pixels first .. first + count - 1 out of `destination`.
std::vector<Tap> Taps(int32_t source, int32_t destination, int32_t first = 0, int32_t count = -1)
{
    if (count < 0)
        count = destination;
    std::vector<Tap> taps(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        const int32_t d = first + i;
        int64_t at = ((2 * static_cast<int64_t>(d) + 1) * source << 16) / (2 * static_cast<int64_t>(destination)) -
                     (int64_t(1) << 15);
        at = std::clamp<int64_t>(at, 0, static_cast<int64_t>(source - 1) << 16);
        const int32_t left = static_cast<int32_t>(at >> 16);
        taps[static_cast<size_t>(i)] = {left, std::min(left + 1, source - 1),
                                        static_cast<uint32_t>((at & 0xFFFF) >> 8)};
    }
    return taps;
}

} // namespace

QImage ResampleBilinear(const QImage &source, int32_t width, int32_t height)
{
    width = std::max(width, 1);
    height = std::max(height, 1);
    return ResampleBilinearPart(source, width, height, QRect(0, 0, width, height));
}

QImage ResampleBilinearPart(const QImage &source, int32_t width, int32_t height, const QRect &part)
{
    const QRect kept = part & QRect(0, 0, std::max(width, 1), std::max(height, 1));
    if (kept.isEmpty())
        return {};
    const QImage in = source.convertToFormat(QImage::Format_RGB32);
    QImage out(kept.size(), QImage::Format_RGB32);
    if (in.isNull() || out.isNull())
        return out;
    const int32_t inWidth = in.width(), outWidth = out.width(), outHeight = out.height();
    const std::vector<Tap> across = Taps(inWidth, std::max(width, 1), kept.left(), outWidth);
    const std::vector<Tap> down = Taps(in.height(), std::max(height, 1), kept.top(), outHeight);

    // Each output row blends its two source rows down first, over whole rows (plain arrays, one a
    // channel), then across. The sums in between are exact, so the result is the one blend of four
    // pixels rounded once.
    // Red and blue travel together in one 64-bit word, blue in bits 0 to 31 and red in bits 32 to 63,
    // with room for the sums; green has a word of its own.
    std::vector<uint64_t> redBlue(static_cast<size_t>(inWidth));
    std::vector<uint32_t> green(static_cast<size_t>(inWidth));
    auto spread = [](uint32_t p) { return uint64_t(p & 0xFF) | uint64_t(p & 0xFF0000) << 16; };
    for (int32_t y = 0; y < outHeight; ++y) {
        const Tap &t = down[static_cast<size_t>(y)];
        const auto *upper = reinterpret_cast<const QRgb *>(in.constScanLine(t.first));
        const auto *lower = reinterpret_cast<const QRgb *>(in.constScanLine(t.second));
        const uint32_t wl = t.weight, wu = 256 - t.weight;
        for (int32_t x = 0; x < inWidth; ++x) {
            const uint32_t a = upper[x], b = lower[x];
            redBlue[x] = spread(a) * wu + spread(b) * wl;
            green[x] = (a >> 8 & 0xFF) * wu + (b >> 8 & 0xFF) * wl;
        }
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int32_t x = 0; x < outWidth; ++x) {
            const Tap &h = across[static_cast<size_t>(x)];
            const uint32_t wr = h.weight, wf = 256 - h.weight;
            // Every exact sum stays below 255.5 × 65536, so each channel rounds to at most 255.
            const uint64_t rb = (redBlue[h.first] * wf + redBlue[h.second] * wr + (uint64_t(1) << 15 | uint64_t(1) << 47)) >> 16;
            const uint32_t g = (green[h.first] * wf + green[h.second] * wr + (1u << 15)) >> 16;
            line[x] = 0xFF000000u | uint32_t(rb >> 32 & 0xFF) << 16 | g << 8 | uint32_t(rb & 0xFF);
        }
    }
    return out;
}

} // namespace imaging
