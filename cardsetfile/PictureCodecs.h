// The pictures inside a cardset: JPEG streams and whole BMP file images, written from QImages and
// read back into them. The readers take bytes from outside: they check every header field against
// the bytes there are and against the size the cardset's header names before they allocate.
#pragma once

#include "ByteCursor.h"
#include "Result.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace cardsetfile {

// The picture as 8-bit RGB rows, transparent parts on white: what both encoders store.
QImage rgbPicture(const QImage &image);

// Baseline JFIF, 3 components without chroma subsampling, quality 1..100 (clamped). Transparent
// pixels are put on white. Empty for a null image or when the encoder fails.
QByteArray encodeJpeg(const QImage &image, int quality);
// The same into `stream`, whose bytes are replaced and whose memory is used again: a writer of
// many pictures keeps one buffer. False, with `stream` empty, when encodeJpeg would answer empty.
bool encodeJpegInto(const QImage &image, int quality, QByteArray &stream);

// A whole Windows BMP file image: 14-byte file header, 40-byte information header, 24-bit pixel
// rows bottom-up, each padded to 4 bytes. Empty for a null image.
QByteArray encodeBmp24(const QImage &image);

// A JPEG stream of exactly `size` pixels, decoded by libjpeg as Format_RGB32. The reason names
// what is wrong: not a stream, another size, damaged data.
common::Result<QImage> decodeJpeg(ByteSpan stream, QSize size);

// A BMP file image of exactly `size` pixels, as the cardset library reads them (8, 24 or 32 bits,
// uncompressed or with channel masks, bottom-up or top-down, the pixel rows wholly inside `bmp`),
// decoded by Qt as Format_RGB32.
common::Result<QImage> decodeBmp(ByteSpan bmp, QSize size);

} // namespace cardsetfile
