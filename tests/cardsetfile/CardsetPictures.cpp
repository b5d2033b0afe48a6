/*
 * Shared helpers for the cardset tests. They read and write little-endian 32-bit words in byte
 * arrays, and make pictures that give each index k its own look. They also supply a fixed set of
 * header texts and a per-channel distance for comparing pixels after lossy coding. Tests build
 * pictures with a maker, write them as a cardset and compare what comes back, exactly or within a
 * channelDistance tolerance.
 */
#include "CardsetPictures.h"

#include <algorithm>
#include <cstdlib>

namespace cardsetfiletest {

uint32_t readU32(const QByteArray &bytes, qsizetype at)
{
    uint32_t value = 0;
    // Little-endian: the loop starts at the highest byte and shifts it up, so the bytes 39 30 00
    // 00 give 0x3039, which is 12345. Bytes at to at + 3 must exist.
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

void writeU32(QByteArray &bytes, qsizetype at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (8 * i));
}

QRgb colourOf(int k)
{
    // Each channel stays between its base and 239 (40 + 199, 30 + 209, 20 + 219), so no colour is
    // black like the block; k = 1 gives (77, 121, 73).
    return qRgb(40 + (k * 37) % 200, 30 + (k * 91) % 210, 20 + (k * 53) % 220);
}

QImage blockPicture(int width, int height, int k)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colourOf(k));
    // The block takes a quarter of each side: 44 × 65 pixels of a 176 × 260 card.
    for (int y = 0; y < height / 4; ++y)
        for (int x = 0; x < width / 4; ++x)
            image.setPixel(x, y, qRgb(0, 0, 0));
    return image;
}

QImage patternPicture(int width, int height, int k)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 2 + k) & 0xFF, (y + 3 * k) & 0xFF, (x ^ y ^ k) & 0xFF));
    return image;
}

cardsetfile::CardsetTexts sampleTexts()
{
    cardsetfile::CardsetTexts texts;
    texts.creator = QStringLiteral("A. Maker");
    texts.mail = QStringLiteral("maker@example.org");
    texts.website = QStringLiteral("https://example.org/cards");
    texts.comment = QStringLiteral("Test deck");
    texts.category = QStringLiteral("Normal");
    texts.date = QStringLiteral("1 May 2024");
    return texts;
}

int channelDistance(uint32_t a, QRgb b)
{
    const int dr = std::abs(static_cast<int>((a >> 16) & 0xFF) - qRed(b));
    const int dg = std::abs(static_cast<int>((a >> 8) & 0xFF) - qGreen(b));
    const int db = std::abs(static_cast<int>(a & 0xFF) - qBlue(b));
    return std::max({dr, dg, db});
}

} // namespace cardsetfiletest
