#include "Layout.h"

#include "Cardset.h"
#include "GameTable.h"
#include "Numbers.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tablino {

namespace {

// Trunc of a quotient that an absurd window or card size could push past the 32-bit range.
int32_t TruncPercent(double value) { return Trunc(std::clamp(value, -1.0e9, 1.0e9)); }

// A side of a card scaled to p percent, exactly as the rescale computes it.
int32_t ScaledSide(int32_t p, int32_t side) { return Trunc(p / 100.0 * side); }

// The smallest percentage that keeps both card sides at least kMinCardSide pixels.
int32_t SmallestPercent(int32_t w, int32_t h)
{
    int32_t p = std::max(1, kMinCardSide * 100 / std::min(w, h) - 1);
    while (ScaledSide(p, w) < kMinCardSide || ScaledSide(p, h) < kMinCardSide)
        ++p;
    return p;
}

// Source position of each destination pixel in 16.16 fixed point, pixel centres onto pixel centres,
// split into the left (or upper) source pixel, the next one and the weight of the next one.
struct Tap {
    int32_t first, second;
    uint32_t weight;
};

std::vector<Tap> Taps(int32_t source, int32_t destination)
{
    std::vector<Tap> taps(static_cast<size_t>(destination));
    for (int32_t d = 0; d < destination; ++d) {
        int64_t at = ((2 * static_cast<int64_t>(d) + 1) * source << 16) / (2 * static_cast<int64_t>(destination)) -
                     (int64_t(1) << 15);
        at = std::clamp<int64_t>(at, 0, static_cast<int64_t>(source - 1) << 16);
        const int32_t first = static_cast<int32_t>(at >> 16);
        taps[static_cast<size_t>(d)] = {first, std::min(first + 1, source - 1),
                                        static_cast<uint32_t>((at & 0xFFFF) >> 8)};
    }
    return taps;
}

} // namespace

Geometry GeometryOf(const TCardtable &table)
{
    Geometry g;
    g.W = table.CardWidth;
    g.H = table.CardHeight;
    g.gx = Nearest(static_cast<double>(g.W) * table.GapPercent / 100.0);
    g.gy = Nearest(static_cast<double>(g.H) * table.GapPercent / 100.0);
    g.P = g.W + g.gx;
    g.F = Trunc(static_cast<double>(g.H) * table.FanPercent / 100.0);
    g.X0 = table.OriginX;
    g.Y0 = table.OriginY;
    return g;
}

int32_t FitPercent(const TCardtable &table, int32_t widthUnits, int32_t heightUnits, int32_t availableHeight,
                   int32_t clientWidth)
{
    const int32_t w = table.CardWidth, h = table.CardHeight;
    if (w <= 0 || h <= 0 || widthUnits <= 0 || heightUnits <= 0)
        return 100; // no cards to fit
    const int32_t ph = TruncPercent(availableHeight / (heightUnits / 100.0 * h) * 100.0);
    const int32_t pw = TruncPercent(clientWidth / (widthUnits / 100.0 * w) * 100.0);
    int32_t p;
    if (pw > ph) {
        p = ph;
        if (p > 100 && h == 260)
            p = 100;
        if (p > 200 && h == 130)
            p = 200;
    } else {
        p = pw;
        if (p > 100 && w == 176)
            p = 100;
        if (p > 200 && w == 88)
            p = 200;
    }
    // A window too small for the game still gets cards that can be seen, never empty or negative ones.
    return std::max(p, SmallestPercent(w, h));
}

QImage ResampleBilinear(const QImage &source, int32_t width, int32_t height)
{
    const QImage in = source.convertToFormat(QImage::Format_RGB32);
    QImage out(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    if (in.isNull() || out.isNull())
        return out;
    const int32_t inWidth = in.width(), outWidth = out.width(), outHeight = out.height();
    const std::vector<Tap> across = Taps(inWidth, outWidth);
    const std::vector<Tap> down = Taps(in.height(), outHeight);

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

void RescaleCardImage(QImage &image, int32_t width, int32_t height)
{
    if (image.isNull())
        return;
    const QRgb corner = image.pixel(0, 0);
    image = ResampleBilinear(image, width, height);
    const int32_t w = image.width(), h = image.height();
    auto *top = reinterpret_cast<QRgb *>(image.scanLine(0));
    auto *bottom = reinterpret_cast<QRgb *>(image.scanLine(h - 1));
    std::fill(top, top + w, corner);
    std::fill(bottom, bottom + w, corner);
    for (int32_t y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        line[0] = corner;
        line[w - 1] = corner;
    }
}

void LayoutTable(TCardtable &table, int32_t statusBarHeight, TableWindow &window)
{
    const Game *game = FindGame(table.GamePlayed);
    if (game == nullptr)
        return;

    // Always from the natural pictures, so repeated fitting never scales scaled cards. Without any
    // cardset there are no pictures, and the card size is kept as it is for the same reason.
    const bool cut = LoadCardset(table, nullptr, table.CardsetPath);

    const QSize client = window.ClientSize();
    const int32_t f = table.FanPercent, g = table.GapPercent;
    const int32_t p = FitPercent(table, game->WidthUnits(f, g), game->HeightUnits(f, g),
                                 client.height() - statusBarHeight, client.width());
    if (cut && p != 100) {
        const int32_t w = ScaledSide(p, table.CardWidth), h = ScaledSide(p, table.CardHeight);
        for (int32_t n = 1; n <= 52; ++n)
            RescaleCardImage(table.DeckImages[n], w, h);
        for (int32_t kind = kFirstFoundation; kind <= kLastFoundation; ++kind)
            RescaleCardImage(table.FoundationImages[kind], w, h);
        RescaleCardImage(table.BackImage, w, h);
        RescaleCardImage(table.EmptyImageAmiga, w, h);
        table.CardWidth = w;
        table.CardHeight = h;
        MakeEmptyImage(table);
        MakeBlockedImage(table);
    }

    Geometry geometry = GeometryOf(table);
    const int64_t across = int64_t(client.width()) - int64_t(game->Columns()) * geometry.P - game->ExtraWidth(geometry);
    const int64_t down = int64_t(client.height()) - statusBarHeight - game->UsedHeight(geometry);
    table.OriginX = Nearest(static_cast<double>(across) / 2.0);
    table.OriginY = Nearest(static_cast<double>(down) / 2.0);
    geometry.X0 = table.OriginX;
    geometry.Y0 = table.OriginY;
    // Before the first deal there are no rows to place yet.
    if (table.RowCount > 0)
        game->PlaceRows(table, geometry);
}

} // namespace tablino
