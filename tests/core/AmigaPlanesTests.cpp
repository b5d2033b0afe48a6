// The planar layout of Amiga records: written by hand, planarised by the writer, decoded by the reader.
#include "CardsetWriters.h"
#include "formats/ClassicCards.h"

#include <gtest/gtest.h>

namespace {

using writers::Bytes;

TEST(AmigaPlanes, BitsLandOnThePixelsTheyBelongTo)
{
    constexpr size_t kRow = 8 * 11; // eight planes of 11 bytes
    Bytes record(kRow * 130, 0);
    record[0] |= 0x80;                  // row 0, plane 0, byte 0, most significant bit: pixel 0, bit 0
    record[11 + 1] |= 0x01;             // row 0, plane 1, byte 1, least significant bit: pixel 15, bit 1
    record[7 * 11 + 10] |= 0x01;        // row 0, plane 7, last byte: pixel 87, bit 7
    record[kRow + 3 * 11 + 5] |= 0x20;  // row 1, plane 3, byte 5, bit 5: pixel 42, bit 3
    record[129 * kRow + 2 * 11] |= 0xFF; // row 129, plane 2: pixels 0 to 7, bit 2

    std::vector<uint8_t> values(88 * 130, 0);
    values[0] = 0x01;
    values[15] = 0x02;
    values[87] = 0x80;
    values[88 + 42] = 0x08;
    for (int x = 0; x < 8; ++x)
        values[129 * 88 + x] = 0x04;
    EXPECT_EQ(writers::planarise(values, 8), record);

    // As a depth-8 file without HAM, each value picks its own palette entry.
    writers::AmigaHeader header;
    header.depth = 8;
    header.cardCount = 1;
    std::vector<writers::Rgb> palette(256);
    for (int i = 0; i < 256; ++i)
        palette[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i ^ 0x55), static_cast<uint8_t>(255 - i)};
    const Bytes file = writers::writeAmiga(header, palette, {values});
    ASSERT_EQ(Bytes(file.begin() + 22 + 768, file.end()), record);

    const dova::ByteView view(file.data(), file.size());
    const dova::AmigaHeader h = dova::readAmigaHeader(view);
    dova::Image image;
    ASSERT_TRUE(dova::decodeAmigaRecord(view, h, dova::readAmigaPalette(view, h), 0, image));
    ASSERT_EQ(image.width, 88);
    ASSERT_EQ(image.height, 130);
    for (size_t i = 0; i < values.size(); ++i) {
        const writers::Rgb c = palette[values[i]];
        ASSERT_EQ(image.pixels[i], writers::rgb(c.red, c.green, c.blue)) << "pixel " << i % 88 << " of row " << i / 88;
    }
}

TEST(AmigaPlanes, FewerPlanesMakeShorterRows)
{
    std::vector<uint8_t> values(88 * 130, 0);
    values[88 * 2 + 9] = 0x05; // row 2, pixel 9: planes 0 and 2
    const Bytes planar = writers::planarise(values, 3);
    ASSERT_EQ(planar.size(), 3u * 11 * 130);
    Bytes expected(planar.size(), 0);
    expected[2 * 33 + 0 * 11 + 1] = 0x40;
    expected[2 * 33 + 2 * 11 + 1] = 0x40;
    EXPECT_EQ(planar, expected);
}

} // namespace
