// Picture files for the cutting tests: the bytes of each kind the editor opens, written under any name.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

namespace deckwerk::test {

QByteArray JpegBytes(const QImage &picture, int quality = 100);
// A JPEG stream of CMYK inks as Adobe's programs write them (inverted, with the Adobe marker): each
// pixel's inks are the 0xAARRGGBB bytes of `inks`, read as C = red, M = green, Y = blue, K = alpha.
QByteArray CmykJpegBytes(int width, int height, uint32_t inks);
QByteArray PngBytes(const QImage &picture);
QByteArray BmpBytes(const QImage &picture);
// A GIF of one pixel in `colour`.
QByteArray OnePixelGif(QRgb colour);

// `bytes` as the file `path`.
void WriteFile(const QString &path, const QByteArray &bytes);

// The bytes with the size the header declares replaced (the pixels stay as they were).
QByteArray WithJpegSize(QByteArray jpeg, int width, int height);
QByteArray WithBmpSize(QByteArray bmp, int width, int height);
QByteArray WithGifSize(QByteArray gif, int width, int height);
QByteArray WithPngSize(QByteArray png, int width, int height);

// Each channel of a and b at most `tolerance` apart, every pixel; the first difference otherwise.
::testing::AssertionResult Near(const QImage &a, const QImage &b, int tolerance);

} // namespace deckwerk::test
