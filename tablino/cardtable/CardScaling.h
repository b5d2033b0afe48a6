// Card pictures at the size the layout asks for: the bilinear resampler, the framed rescale of one
// card picture, and the lazy rescale of the table's pictures when they are drawn.
#pragma once

#include "Cardtable.h"

#include <QImage>

#include <cstdint>

namespace tablino {

// Bilinear resampling of 24-bit pixels to width × height (each at least 1); the result is RGB32.
// Pixel centres map onto pixel centres, so a picture resampled to its own size comes back unchanged.
QImage ResampleBilinear(const QImage &source, int32_t width, int32_t height);

// Rescales one card image in place to width × height and frames it with a one-pixel border in the
// colour its pixel (0, 0) had, so the scaled card keeps a crisp edge.
void RescaleCardImage(QImage &image, int32_t width, int32_t height);

// The picture to draw for `image`. A layout changes the card size (CardWidth × CardHeight) and
// leaves the table's card pictures (faces, back, foundation placeholders, the Amiga empty marker)
// at their natural size; each is rescaled in place the first time it is drawn at the new size. Any
// other picture comes back as it is.
const QImage &ReadyImage(const TCardtable &table, const QImage &image);

// Rescales every card picture of the table to the card size now.
void ScaleCardImages(TCardtable &table);

} // namespace tablino
