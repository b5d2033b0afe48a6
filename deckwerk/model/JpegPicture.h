// JPEG streams of any size up to the editor's picture limit, decoded through libjpeg straight into a
// Format_RGB32 picture. Greyscale, YCbCr, RGB and CMYK streams, baseline or progressive.
#pragma once

#include "Result.h"

#include <QByteArrayView>
#include <QImage>

namespace deckwerk {

// The picture, or why not: not a JPEG stream, too large (told by the header, before anything is
// decoded), damaged. libjpeg's errors come back here instead of ending the program.
common::Result<QImage> DecodeJpegPicture(QByteArrayView stream);

} // namespace deckwerk
