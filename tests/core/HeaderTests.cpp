// Header fields and text fields as the writers lay them out and the readers find them.
#include "CardsetWriters.h"
#include "formats/Kind.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using writers::Bytes;

dova::ByteView view(const Bytes &bytes) { return dova::ByteView(bytes.data(), bytes.size()); }

std::string textAt(const Bytes &bytes, size_t offset, size_t size)
{
    const dova::TextField field = dova::readTextField(view(bytes), offset, size);
    return std::string(reinterpret_cast<const char *>(field.data), field.length);
}

TEST(Headers, PcDvpFieldsAtTheirOffsets)
{
    writers::PcDvpHeader h;
    h.fixedCardBytes = 34374;
    h.dataBytes = 123456;
    h.cardWidth = 176;
    h.cardHeight = 260;
    h.bitsPerPixel = 24;
    h.cardCount = -3;
    h.reserved = 0x01020304;
    h.creator = "Creator";
    h.mail = "mail@example.org";
    h.website = "example.org";
    h.comment = "Comment";
    h.category = "Normal";
    h.date = "1.2.2003";
    const Bytes bytes = writers::writePcDvp(h, {});
    ASSERT_EQ(bytes.size(), 1104u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), std::string("PCDVP\0\0\0", 8));

    const dova::PcDvpHeader r = dova::readPcDvpHeader(view(bytes));
    EXPECT_EQ(r.fixedCardBytes, 34374);
    EXPECT_EQ(r.dataBytes, 123456);
    EXPECT_EQ(r.cardWidth, 176);
    EXPECT_EQ(r.cardHeight, 260);
    EXPECT_EQ(r.bitsPerPixel, 24);
    EXPECT_EQ(r.cardCount, -3);
    EXPECT_EQ(r.reserved, 0x01020304);
    EXPECT_EQ(bytes[32], 0x04); // little-endian
    EXPECT_EQ(textAt(bytes, 36, 256), "Creator");
    EXPECT_EQ(textAt(bytes, 292, 256), "mail@example.org");
    EXPECT_EQ(textAt(bytes, 548, 256), "example.org");
    EXPECT_EQ(textAt(bytes, 804, 256), "Comment");
    EXPECT_EQ(textAt(bytes, 1060, 20), "Normal");
    EXPECT_EQ(textAt(bytes, 1080, 24), "1.2.2003");

    // DataBytes defaults to the bytes after the header, length words included.
    const Bytes two = writers::writePcDvp(writers::PcDvpHeader{}, {Bytes(10, 1), Bytes(3, 2)});
    EXPECT_EQ(dova::readPcDvpHeader(view(two)).dataBytes, 4 + 10 + 4 + 3);
}

TEST(Headers, TextFieldsAreCutAndReadUpToTheirNul)
{
    writers::PcDvpHeader h;
    h.creator = std::string(300, 'c');
    h.category = "A category that is far too long";
    h.date = std::string(23, 'd');
    Bytes bytes = writers::writePcDvp(h, {});
    // Stored as the first size - 1 characters and a NUL.
    EXPECT_EQ(textAt(bytes, 36, 256), std::string(255, 'c'));
    EXPECT_EQ(bytes[36 + 255], 0);
    EXPECT_EQ(textAt(bytes, 1060, 20), "A category that is ");
    EXPECT_EQ(textAt(bytes, 1080, 24), std::string(23, 'd'));
    EXPECT_EQ(textAt(bytes, 292, 256), "");

    // A field without a NUL is read to its end; one cut by the end of the file, to the end of the file.
    for (size_t i = 0; i < 20; ++i)
        bytes[1060 + i] = 'x';
    EXPECT_EQ(textAt(bytes, 1060, 20), std::string(20, 'x'));
    bytes.resize(1060 + 7);
    EXPECT_EQ(textAt(bytes, 1060, 20), std::string(7, 'x'));
    EXPECT_EQ(textAt(bytes, 1080, 24), "");
}

TEST(Headers, PcAndAmigaFields)
{
    writers::PcHeader pc;
    pc.cardWidth = 0x1234;
    pc.cardHeight = 0x0102;
    pc.bitsPerPixel = 16;
    pc.cardCount = 200;
    // An empty record takes the header's layout; a palettised one keeps its own.
    const Bytes pcBytes =
        writers::writePc(pc, {writers::PcRecord{}, writers::pcPalettisedRecord(writers::solidPicture(88, 130, 0))});
    ASSERT_EQ(pcBytes.size(), 22 + 22884 + 11956);
    const dova::PcHeader p = dova::readPcHeader(view(pcBytes));
    EXPECT_EQ(p.cardWidth, 0x1234);
    EXPECT_EQ(p.cardHeight, 0x0102);
    EXPECT_EQ(p.bitsPerPixel, 16);
    EXPECT_EQ(p.cardCount, 200);
    EXPECT_EQ(pcBytes[16], 0x34); // little-endian

    writers::AmigaHeader amiga;
    amiga.infoValue = 0xAB123456;
    amiga.viewMode = 0x00000800;
    amiga.depth = 6;
    amiga.cardCount = 7;
    const Bytes amigaBytes = writers::writeAmiga(amiga, {{1, 2, 3}, {4, 5, 6}}, {});
    ASSERT_EQ(amigaBytes.size(), 22u + 6);
    const dova::AmigaHeader a = dova::readAmigaHeader(view(amigaBytes));
    EXPECT_EQ(a.infoValue, 0xAB123456u);
    EXPECT_EQ(a.cardBytes, 6u * 11 * 130);
    EXPECT_EQ(amigaBytes[18], 0x08); // big-endian: the HAM bit is bit 3 of byte 18
    EXPECT_TRUE(a.ham());
    EXPECT_EQ(a.depth, 6);
    EXPECT_EQ(a.cardCount, 7);
    const auto palette = dova::readAmigaPalette(view(amigaBytes), a);
    EXPECT_EQ(palette[0], 0x010203u);
    EXPECT_EQ(palette[1], 0x040506u);
    EXPECT_EQ(palette[2], 0u) << "entries the file lacks are black";
}

} // namespace
