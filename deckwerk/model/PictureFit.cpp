/*
 * Builds card pictures from a source picture and works out zoom and cut sizes around it.
 * FitPicture compares the picture's proportions with the target's. It then resamples the picture
 * whole, resamples it larger and keeps a window placed by Offset, or shrinks it inside the target
 * and draws it centred on a white canvas from White. Every size and offset is rounded by
 * RoundHalfEven. CutInsideOutline copies a selection's inside by nearest neighbour, white wherever
 * it falls outside the picture.
 */
#include "PictureFit.h"

#include "Resample.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace deckwerk {
namespace {

constexpr QRgb kPaper = 0xFFFFFFFF;

QImage White(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(kPaper);
    return image;
}

void Draw(QImage &target, const QImage &picture, QPoint at)
{
    QPainter painter(&target);
    // Source mode writes the resampled pixels as they are instead of blending them over the white.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(at, picture);
}

// Where the kept part of an excess starts.
int32_t Offset(int32_t excess, bool atStart, bool atEnd)
{
    // Centred offsets round halves to even: an excess of 5 starts the kept part at 2, one of 7 at
    // 4.
    if (atStart)
        return 0;
    if (atEnd)
        return excess;
    return RoundHalfEven(excess / 2.0);
}

} // namespace

int32_t RoundHalfEven(double value)
{
    const double floor = std::floor(value);
    const double fraction = value - floor;
    double rounded = floor;
    // Works for negatives too: -2.5 has floor -3, fraction 0.5 and an odd floor, so it becomes -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0))
        rounded = floor + 1.0;
    return static_cast<int32_t>(rounded);
}

QImage FitPicture(const QImage &picture, QSize target, bool crop, Alignment align)
{
    QImage card = White(target);
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0 || target.isEmpty())
        return card;
    const int32_t tw = target.width(), th = target.height();
    const double w0 = picture.width(), h0 = picture.height();
    const double rw = w0 / tw;
    // Compares h0/w0 with th/tw without dividing: for a 100 x 150 target, a 400 x 300 picture
    // gives rw 4 and 600 >= 300, so it is wide.
    if (th * rw >= h0) {
        // As wide as the target's proportions or wider.
        const double rh = h0 / th;
        // This also holds only when the proportions are equal, and the picture then maps onto the
        // target whole.
        if (tw * rh >= w0)
            return imaging::ResampleBilinear(picture, tw, th);
        if (crop) {
            // Continuing the example, rh 2 gives a 200 x 150 resample; centred, the excess of 100
            // puts the kept window at column 50, and max keeps the width from rounding below tw.
            const int32_t width = std::max(tw, RoundHalfEven(w0 / rh));
            const int32_t offset = Offset(width - tw, align == Alignment::Left, align == Alignment::Right);
            return imaging::ResampleBilinearPart(picture, width, th, QRect(offset, 0, tw, th));
        }
        // Without crop the same picture becomes 100 x 75 (300 / 4), drawn at row 38 since 37.5
        // rounds to even; the clamp keeps at least one row and no more than the target.
        const int32_t h1 = std::clamp(RoundHalfEven(h0 / rw), 1, th);
        Draw(card, imaging::ResampleBilinear(picture, tw, h1), QPoint(0, RoundHalfEven((th - h1) / 2.0)));
        return card;
    }
    // Taller than the target's proportions.
    if (crop) {
        const int32_t height = std::max(th, RoundHalfEven(h0 / rw));
        const int32_t offset = Offset(height - th, align == Alignment::Top, align == Alignment::Bottom);
        return imaging::ResampleBilinearPart(picture, tw, height, QRect(0, offset, tw, th));
    }
    const double r = h0 / th;
    const int32_t w1 = std::clamp(RoundHalfEven(w0 / r), 1, tw);
    Draw(card, imaging::ResampleBilinear(picture, w1, th), QPoint(RoundHalfEven((tw - w1) / 2.0), 0));
    return card;
}

QSize ScaledSize(QSize picture, int32_t percent)
{
    const auto side = [percent](int32_t length) {
        // The product is taken in 64 bits and the division truncates: 175 pixels at 50 percent
        // give 87.
        return std::max<int64_t>(1, static_cast<int64_t>(length) * percent / 100);
    };
    return {static_cast<int32_t>(side(picture.width())), static_cast<int32_t>(side(picture.height()))};
}

int32_t MaxVisiblePercent(int32_t visibleHeight, int32_t pictureHeight)
{
    // A picture without height gives 100 instead of dividing by zero.
    if (pictureHeight <= 0)
        return 100;
    return std::clamp(RoundHalfEven(static_cast<double>(visibleHeight) / pictureHeight * 100.0), 10, 100);
}

QImage CutInsideOutline(const QImage &shown, const QRect &edges)
{
    const int32_t left = edges.left(), top = edges.top();
    const int32_t spanX = edges.width(), spanY = edges.height(); // right - left, bottom - top
    const int32_t insideX = spanX - 2, insideY = spanY - 2;
    if (insideX < 1 || insideY < 1)
        return {};
    QImage cut(spanX - 1, spanY - 1, QImage::Format_RGB32);
    if (cut.isNull())
        return cut;
    const QImage source = shown.convertToFormat(QImage::Format_RGB32);
    // Each target pixel's centre onto the inside's pixel under it.
    std::vector<int32_t> columns(static_cast<size_t>(cut.width()));
    // Example: spanX 10 gives insideX 8 and 9 kept columns; column 0 maps to left + 1 and column 8
    // to left + 1 + 136 / 20 = left + 7, so every column falls inside the outline.
    for (int32_t x = 0; x < cut.width(); ++x)
        columns[static_cast<size_t>(x)] =
            left + 1 + static_cast<int32_t>((2 * static_cast<int64_t>(x) + 1) * insideX / (2 * int64_t{spanX}));
    for (int32_t y = 0; y < cut.height(); ++y) {
        const int32_t sy =
            top + 1 + static_cast<int32_t>((2 * static_cast<int64_t>(y) + 1) * insideY / (2 * int64_t{spanY}));
        auto *line = reinterpret_cast<QRgb *>(cut.scanLine(y));
        // Rows beyond the picture come out as paper.
        if (sy < 0 || sy >= source.height()) {
            std::fill(line, line + cut.width(), kPaper);
            continue;
        }
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(sy));
        for (int32_t x = 0; x < cut.width(); ++x) {
            const int32_t sx = columns[static_cast<size_t>(x)];
            line[x] = sx >= 0 && sx < source.width() ? from[sx] : kPaper;
        }
    }
    return cut;
}

} // namespace deckwerk
