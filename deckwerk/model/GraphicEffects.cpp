#include "GraphicEffects.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace deckwerk {
namespace {

struct Preset {
    std::array<int32_t, 25> weights; // 5 x 5; a 3 x 3 preset is written into its centre
    int32_t divisor;
};

constexpr std::array<int32_t, 25> Centre(std::array<int32_t, 9> w)
{
    return {0, 0,    0,    0,    0, //
            0, w[0], w[1], w[2], 0, //
            0, w[3], w[4], w[5], 0, //
            0, w[6], w[7], w[8], 0, //
            0, 0,    0,    0,    0};
}

constexpr std::array<Preset, kPresetCount> kPresets = {{
    {Centre({0, 0, 0, 0, 1, 0, 0, 0, 0}), 1},
    {Centre({0, 0, 0, 0, 1, 1, 0, 1, 1}), 4},
    {Centre({1, 2, 1, 2, 20, 2, 1, 2, 1}), 32},
    {{1, 2, 4, 2, 1, 2, 4, 6, 4, 2, 4, 6, 8, 6, 4, 2, 4, 6, 4, 2, 1, 2, 4, 2, 1}, 84},
    {Centre({-1, -2, -1, -2, 28, -2, -1, -2, -1}), 16},
    {Centre({0, -1, 0, -1, 6, -1, 0, -1, 0}), 2},
    {Centre({-5, -5, -5, -5, 42, -5, -5, -5, -5}), 2},
    {Centre({-1, -1, -1, -1, 9, -1, -1, -1, -1}), 1},
    {Centre({0, -1, 0, -1, 1, 1, 0, 1, 0}), 1},
    {Centre({0, 0, 0, 0, 1, 0, 0, 0, 0}), 1},
    {Centre({1, 1, 1, 1, -8, 1, 1, 1, 1}), 1},
    {Centre({4, 4, 4, 4, -33, 4, 4, 4, 4}), 1},
    {Centre({0, -1, -1, 0, 2, 0, 0, 0, 0}), 1},
}};

// A copy of its own: the three pictures never share pixels with the caller's or each other.
QImage Rgb32(const QImage &picture) { return picture.convertToFormat(QImage::Format_RGB32).copy(); }

inline uint32_t Channel(int64_t value) { return static_cast<uint32_t>(std::clamp<int64_t>(value, 0, 255)); }

struct Tap {
    int32_t dy, dx, weight;
};

// One pixel by the rule itself: taps outside the picture take the centre pixel. Used for the pixels
// whose window reaches over an edge, and for every pixel when the weights could overflow 32 bits.
uint32_t EdgePixel(const QImage &source, const std::vector<Tap> &taps, int32_t divisor, int x, int y)
{
    const int width = source.width(), height = source.height();
    int64_t blue = 0, green = 0, red = 0;
    for (const Tap &tap : taps) {
        int u = x + tap.dx, v = y + tap.dy;
        if (u < 0 || u >= width || v < 0 || v >= height)
            u = x, v = y;
        const QRgb p = reinterpret_cast<const QRgb *>(source.constScanLine(v))[u];
        blue += int64_t{tap.weight} * qBlue(p);
        green += int64_t{tap.weight} * qGreen(p);
        red += int64_t{tap.weight} * qRed(p);
    }
    return 0xFF000000u | Channel(red / divisor) << 16 | Channel(green / divisor) << 8 | Channel(blue / divisor);
}

// Truncating division by 2^shift, written so that the compiler can do a whole row at once.
struct ShiftDivide {
    int32_t shift;
    int32_t operator()(int32_t sum) const { return (sum + ((sum >> 31) & ((1 << shift) - 1))) >> shift; }
};
struct PlainDivide {
    int32_t divisor;
    int32_t operator()(int32_t sum) const { return sum / divisor; }
};

// The pixels whose whole window lies inside the picture, row by row: the three channel sums of a
// row are built tap by tap over plain arrays, then divided, limited and packed. Only when the sums
// fit 32 bits.
template <typename Divide>
void Interior(const QImage &source, QImage &result, const std::vector<Tap> &taps, int radius, Divide divide)
{
    const int width = source.width(), height = source.height();
    const int first = radius, count = width - 2 * radius;
    std::vector<int32_t> blue(static_cast<size_t>(count)), green(blue.size()), red(blue.size());
    int32_t *b = blue.data(), *g = green.data(), *r = red.data();
    for (int y = radius; y < height - radius; ++y) {
        std::fill(blue.begin(), blue.end(), 0);
        std::fill(green.begin(), green.end(), 0);
        std::fill(red.begin(), red.end(), 0);
        for (const Tap &tap : taps) {
            const uint32_t *from =
                reinterpret_cast<const uint32_t *>(source.constScanLine(y + tap.dy)) + first + tap.dx;
            const int32_t w = tap.weight;
            for (int i = 0; i < count; ++i) {
                const uint32_t p = from[i];
                b[i] += w * static_cast<int32_t>(p & 0xFF);
                g[i] += w * static_cast<int32_t>(p >> 8 & 0xFF);
                r[i] += w * static_cast<int32_t>(p >> 16 & 0xFF);
            }
        }
        uint32_t *to = reinterpret_cast<uint32_t *>(result.scanLine(y)) + first;
        for (int i = 0; i < count; ++i) {
            const uint32_t cb = static_cast<uint32_t>(std::clamp(divide(b[i]), 0, 255));
            const uint32_t cg = static_cast<uint32_t>(std::clamp(divide(g[i]), 0, 255));
            const uint32_t cr = static_cast<uint32_t>(std::clamp(divide(r[i]), 0, 255));
            to[i] = 0xFF000000u | cr << 16 | cg << 8 | cb;
        }
    }
}

} // namespace

TGraphicEffects::TGraphicEffects(const QImage &picture)
    : backup_(Rgb32(picture)), result_(backup_.copy()), source_(result_.copy())
{}

void TGraphicEffects::SetPreset(int32_t n)
{
    if (n < 0 || n >= kPresetCount)
        return;
    Kernel = kPresets[static_cast<size_t>(n)].weights;
    Divisor = kPresets[static_cast<size_t>(n)].divisor;
}

void TGraphicEffects::Apply()
{
    if (Divisor == 0)
        Divisor = 1;
    int radius = 1;
    for (int i = 0; i < 25; ++i) {
        const int row = i / 5, column = i % 5;
        if ((row == 0 || row == 4 || column == 0 || column == 4) && Kernel[static_cast<size_t>(i)] != 0)
            radius = 2;
    }
    const int width = result_.width(), height = result_.height();
    if (width == 0 || height == 0)
        return;
    std::memcpy(source_.bits(), result_.constBits(), static_cast<size_t>(result_.sizeInBytes()));

    std::vector<Tap> taps;
    int64_t weightSum = 0;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const int32_t weight = Kernel[static_cast<size_t>(12 + 5 * dy + dx)];
            weightSum += std::llabs(weight);
            if (weight != 0)
                taps.push_back({dy, dx, weight});
        }
    // The fast rows add 32-bit sums; weights that could overflow them take the exact rule everywhere.
    const bool fits = weightSum * 255 <= INT32_MAX;
    const bool interior = fits && width > 2 * radius && height > 2 * radius;
    if (interior) {
        int32_t shift = 0;
        while (shift < 30 && (int32_t{1} << shift) < Divisor)
            ++shift;
        if (Divisor > 0 && (int32_t{1} << shift) == Divisor)
            Interior(source_, result_, taps, radius, ShiftDivide{shift});
        else
            Interior(source_, result_, taps, radius, PlainDivide{Divisor});
    }
    // What is left: every pixel whose window reaches over an edge (all of them without the fast rows).
    for (int y = 0; y < height; ++y) {
        uint32_t *to = reinterpret_cast<uint32_t *>(result_.scanLine(y));
        const bool wholeRow = !interior || y < radius || y >= height - radius;
        const int leftEnd = wholeRow ? width : radius;
        for (int x = 0; x < leftEnd; ++x)
            to[x] = EdgePixel(source_, taps, Divisor, x, y);
        if (!wholeRow)
            for (int x = width - radius; x < width; ++x)
                to[x] = EdgePixel(source_, taps, Divisor, x, y);
    }
}

void TGraphicEffects::CopyResultTo(QImage &target) const { target = result_.copy(); }

void TGraphicEffects::CopyBackupTo(QImage &target) const { target = backup_.copy(); }

} // namespace deckwerk
