// Resampling a picture to another size.
#pragma once

#include <QImage>

#include <cstdint>

namespace imaging {

// Bilinear resampling of 24-bit pixels to width × height (each at least 1); the result is RGB32.
// Pixel centres map onto pixel centres, so a picture resampled to its own size comes back unchanged.
QImage ResampleBilinear(const QImage &source, int32_t width, int32_t height);

} // namespace imaging
