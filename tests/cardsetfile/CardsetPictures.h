// Pictures, texts and byte helpers shared by the tests of the cardset writer and reader.
#pragma once

#include "FileHeader.h"

#include <QByteArray>
#include <QImage>

#include <cstdint>

namespace cardsetfiletest {

uint32_t readU32(const QByteArray &bytes, qsizetype at);
void writeU32(QByteArray &bytes, qsizetype at, uint32_t value);

// A plain colour of its own for every picture index.
QRgb colourOf(int k);

// Picture k: its own colour with a black block in the top-left quarter, so that a picture stored
// upside down or mirrored shows.
QImage blockPicture(int width, int height, int k);

// Every pixel different in its row and column, and per picture.
QImage patternPicture(int width, int height, int k);

cardsetfile::CardsetTexts sampleTexts();

// The largest difference of one channel; `a` is 0x00RRGGBB or a QRgb.
int channelDistance(uint32_t a, QRgb b);

} // namespace cardsetfiletest
