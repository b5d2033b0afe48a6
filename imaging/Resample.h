// Resampling a picture to another size.
#pragma once

#include <QImage>
#include <QRect>

#include <cstdint>

namespace imaging {

// Bilinear resampling of 24-bit pixels to width × height (each at least 1); the result is RGB32.
// Pixel centres map onto pixel centres, so a picture resampled to its own size comes back unchanged.
QImage ResampleBilinear(const QImage &source, int32_t width, int32_t height);

// The pixels `part` of the same resampling to width × height, computed without the rest: exactly
// ResampleBilinear(source, width, height).copy(part) for a part inside that size (a part reaching
// beyond it is cut to it; an empty one answers a null picture). A crop out of a very tall or very wide
// resampling costs only the pixels kept.
QImage ResampleBilinearPart(const QImage &source, int32_t width, int32_t height, const QRect &part);

} // namespace imaging
