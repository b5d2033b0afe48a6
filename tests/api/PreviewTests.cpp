// PreviewCard: which picture each kind shows and how, files that are no cardset, pictures that
// cannot be decoded or are missing; and freeing the bitmaps of the preview and the overview.
#include "ApiSupport.h"

namespace dovatest {
namespace {

using namespace writers;

using Values = std::vector<uint8_t>; // 88 x 130 pixel values of one Amiga record

// The picture a PC record holds, as its colour words decode.
Picture pcPicture(const PcRecord &record)
{
    Picture p = solidPicture(kClassicWidth, kClassicHeight, 0);
    for (size_t i = 0; i < kClassicPixels; ++i)
        p.pixels[i] = pixelFromColorWord(record.words.empty() ? record.palette.at(record.indices[i]) : record.words[i]);
    return p;
}

// A picture of four solid quarters split at (splitX, splitY).
Picture quarters(int32_t width, int32_t height, int32_t splitX, int32_t splitY, const uint32_t (&colours)[4])
{
    Picture p = solidPicture(width, height, 0);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            p.set(x, y, colours[(x < splitX ? 0 : 1) + (y < splitY ? 0 : 2)]);
    return p;
}

constexpr uint32_t kQuarterColours[4] = {0xE02020, 0x20E020, 0x2020E0, 0xE0E020};

// The four quarters of a preview made from quarters(176, 260, 96, 128, ...): split near (48, 64),
// looked at up to 3 pixels from the split and right up to the corners (no outline).
::testing::AssertionResult showsQuarters(const Sheet &preview, int tolerance)
{
    if (preview.width() != 88 || preview.height() != 130)
        return ::testing::AssertionFailure() << "preview is " << preview.width() << " x " << preview.height();
    const struct {
        int32_t x, y, w, h;
    } areas[4] = {{0, 0, 45, 61}, {51, 0, 37, 61}, {0, 67, 45, 63}, {51, 67, 37, 63}};
    for (int i = 0; i < 4; ++i)
        if (auto r = rectNear(preview, areas[i].x, areas[i].y, areas[i].w, areas[i].h, kQuarterColours[i],
                              tolerance);
            !r)
            return r << " (quarter " << i << ")";
    return ::testing::AssertionSuccess();
}

class PreviewTest : public CardsetTest {
protected:
    Sheet preview(const Bytes &bytes) { return Sheet(PreviewCard(nullptr, write(next(), bytes).c_str())); }
    std::string next() { return "cardset-" + std::to_string(++files_); }

private:
    int files_ = 0;
};

// Record 4 is face 3, in column 3 of row 0; only BitsPerPixel 16 means direct colour.
TEST_F(PreviewTest, PcShowsRecord4)
{
    for (const int bitsPerPixel : {16, 8, 15}) {
        SCOPED_TRACE("BitsPerPixel " + std::to_string(bitsPerPixel));
        PcHeader header;
        header.bitsPerPixel = static_cast<uint8_t>(bitsPerPixel);
        header.cardCount = 57;
        std::vector<PcRecord> records;
        for (int32_t k = 0; k < 8; ++k) {
            const Picture p = cardPicture(88, 130, k);
            records.push_back(bitsPerPixel == 16 ? pcDirectRecord(p) : pcPalettisedRecord(p));
        }
        const Sheet shown = preview(writePc(header, records));
        ASSERT_EQ(shown.width(), 88);
        ASSERT_EQ(shown.height(), 130);
        EXPECT_TRUE(showsPicture(shown, 0, 0, pcPicture(records[4])));
    }
    EXPECT_TRUE(messages().empty());
}

// Record 6 is face 3; the palette holds at most 256 entries for the preview, and at most 8
// planes are decoded.
TEST_F(PreviewTest, AmigaShowsRecord6)
{
    struct Case {
        int depth;
        bool ham;
        int32_t entries; // palette entries written, and the range of the pixel values used
    } cases[] = {{5, false, 32}, {10, false, 256}, {8, true, 64}, {6, true, 16}, {1, false, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE("depth " + std::to_string(c.depth) + (c.ham ? " HAM" : ""));
        std::vector<Rgb> palette(static_cast<size_t>(c.entries));
        for (int32_t i = 0; i < c.entries; ++i)
            palette[i] = {static_cast<uint8_t>(i * 5 + 3), static_cast<uint8_t>(250 - i), static_cast<uint8_t>(i * 9)};
        std::vector<Values> records;
        for (int32_t k = 0; k < 9; ++k) {
            Values v(kClassicPixels);
            for (size_t i = 0; i < kClassicPixels; ++i)
                v[i] = static_cast<uint8_t>((k + i % 88 / 11 + 3 * (i / 88 / 13)) % c.entries);
            records.push_back(v);
        }
        AmigaHeader header;
        header.depth = static_cast<uint8_t>(c.depth);
        header.viewMode = c.ham ? kAmigaHamBit : 0;
        header.cardCount = 59;
        const Sheet shown = preview(writeAmiga(header, palette, records));
        Picture expected = solidPicture(88, 130, 0);
        for (size_t i = 0; i < kClassicPixels; ++i) {
            const Rgb &e = palette[records[6][i]];
            expected.pixels[i] = rgb(e.red, e.green, e.blue);
        }
        EXPECT_TRUE(showsPicture(shown, 0, 0, expected));
    }
    EXPECT_TRUE(messages().empty());
}

// Entry 1, the first face, stretched to 88 x 130; entry 0 is stepped over by its size.
TEST_F(PreviewTest, PcDvpShowsEntry1StretchedToTheCard)
{
    auto bmpSet = [](int32_t w, int32_t h, const Picture &first) {
        PcDvpHeader header;
        header.cardWidth = w;
        header.cardHeight = h;
        std::vector<Bytes> entries = {encodeBmp(cardPicture(w, h, 0), 24), encodeBmp(first, 24),
                                      encodeBmp(solidPicture(w, h, 0x102030), 24)};
        header.fixedCardBytes = static_cast<int32_t>(entries[0].size());
        return writePcDvp(header, entries);
    };
    auto jpegSet = [](int32_t w, int32_t h, const Picture &first) {
        PcDvpHeader header;
        header.cardWidth = w;
        header.cardHeight = h;
        // The back is a busier picture than the faces, so its stream is of another length.
        return writePcDvp(header, {encodeJpeg(cardPicture(w, h, 0), 95), encodeJpeg(first, 95),
                                   encodeJpeg(solidPicture(w, h, 0x102030), 95)});
    };
    const Picture small = cardPicture(88, 130, 1);
    const Picture large = quarters(176, 260, 96, 128, kQuarterColours);

    // An 88 x 130 BMP is shown unchanged.
    EXPECT_TRUE(showsPicture(preview(bmpSet(88, 130, small)), 0, 0, small));
    EXPECT_TRUE(showsQuarters(preview(bmpSet(176, 260, large)), 0)) << "BMP 176 x 260";
    EXPECT_TRUE(showsQuarters(preview(jpegSet(176, 260, large)), kJpegTolerance)) << "JPEG 176 x 260";
    // The header's card size does not matter: the picture is stretched from its own size.
    EXPECT_TRUE(showsQuarters(preview(jpegSet(88, 130, large)), kJpegTolerance)) << "JPEG 176 x 260, header 88 x 130";
    const Sheet jpegSmall = preview(jpegSet(88, 130, solidPicture(88, 130, 0x40A0C0)));
    EXPECT_TRUE(rectNear(jpegSmall, 0, 0, 88, 130, 0x40A0C0, kJpegTolerance)) << "JPEG 88 x 130";
    EXPECT_TRUE(messages().empty());
}

// Record 40 (suit 3, rank 1) is face 3; records 0 to 39 are stepped over by their lengths.
TEST_F(PreviewTest, WizShowsRecord40Stretched)
{
    std::vector<Bytes> streams;
    for (int32_t k = 0; k < 53; ++k)
        streams.push_back(k % 3 == 0 ? encodeJpeg(cardPicture(176, 260, k), 90)
                                     : encodeJpeg(solidPicture(176, 260, distinctColour(k)), 90));
    streams[40] = encodeJpeg(quarters(176, 260, 96, 128, kQuarterColours), 95);
    EXPECT_TRUE(showsQuarters(preview(writeWiz(streams)), kJpegTolerance));
    EXPECT_TRUE(messages().empty());
}

TEST_F(PreviewTest, FilesThatAreNoCardsetGiveNoBitmap)
{
    const std::string missing = (folder_ / "no such file").string();
    const std::string empty = write("empty", {});
    const std::string pcdov = write("pcdov", {'P', 'C', 'D', 'O', 'V'});
    const std::string jpeg = write("jpeg", encodeJpeg(solidPicture(88, 130, 0x808080), 90));
    const std::string folder = folder_.string();
    for (const char *path : {missing.c_str(), empty.c_str(), pcdov.c_str(), jpeg.c_str(), folder.c_str(),
                             static_cast<const char *>(nullptr)}) {
        SCOPED_TRACE(path ? path : "null");
        EXPECT_EQ(PreviewCard(nullptr, path), 0u);
    }
    EXPECT_TRUE(messages().empty());
}

// The picture that is shown cannot be decoded: one message, and the preview as far as it was
// painted, which is nothing. A broken picture that is not shown is never decoded.
TEST_F(PreviewTest, UndecodablePictureShowsOneMessageAndABlackPreview)
{
    const Bytes good = encodeJpeg(solidPicture(176, 260, 0x30C050), 90);
    const Bytes garbage(700, 0x5A);
    const Bytes bmp = encodeBmp(solidPicture(88, 130, 0x30C050), 24);
    auto pcdvpJpeg = [&](int broken) {
        std::vector<Bytes> entries(3, good);
        entries[static_cast<size_t>(broken)] = garbage;
        return writePcDvp(PcDvpHeader{}, entries);
    };
    auto pcdvpBmp = [&](int broken) {
        PcDvpHeader header;
        header.fixedCardBytes = static_cast<int32_t>(bmp.size());
        std::vector<Bytes> entries(3, bmp);
        entries[static_cast<size_t>(broken)] = Bytes(bmp.size(), 0x5A);
        return writePcDvp(header, entries);
    };
    auto wiz = [&](int broken) {
        std::vector<Bytes> streams(53, good);
        streams[static_cast<size_t>(broken)] = garbage;
        return writeWiz(streams);
    };
    struct Case {
        const char *name;
        Bytes bytes;
        bool broken;
    } cases[] = {
        {"PCDVP JPEG entry 1", pcdvpJpeg(1), true}, {"PCDVP BMP entry 1", pcdvpBmp(1), true},
        {"Wiz record 40", wiz(40), true},           {"PCDVP JPEG entry 0", pcdvpJpeg(0), false},
        {"PCDVP BMP entry 0", pcdvpBmp(0), false},  {"PCDVP JPEG entry 2", pcdvpJpeg(2), false},
        {"Wiz record 39", wiz(39), false},          {"Wiz record 41", wiz(41), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = messages().size();
        const Sheet shown = preview(c.bytes);
        ASSERT_NE(shown.handle(), 0u);
        ASSERT_EQ(shown.width(), 88);
        ASSERT_EQ(shown.height(), 130);
        if (c.broken) {
            ASSERT_EQ(messages().size(), before + 1);
            EXPECT_EQ(messages().back().text, "Something goes wrong!");
            EXPECT_EQ(messages().back().caption, "Error");
            EXPECT_TRUE(rectNear(shown, 0, 0, 88, 130, kBlack));
        } else {
            EXPECT_EQ(messages().size(), before);
            EXPECT_TRUE(rectNear(shown, 0, 0, 88, 130, 0x30C050, kJpegTolerance));
        }
    }
}

// A picture that does not lie wholly inside the file is missing: a black preview, no message.
TEST_F(PreviewTest, PictureMissingFromAShortFileGivesABlackPreview)
{
    PcHeader pcHeader;
    pcHeader.bitsPerPixel = 16;
    std::vector<PcRecord> pcRecords(5, pcDirectRecord(solidPicture(88, 130, 0xF8F8F8)));
    Bytes pcCut = writePc(pcHeader, pcRecords);
    pcCut.pop_back();

    AmigaHeader amigaHeader;
    amigaHeader.depth = 2;
    const std::vector<Rgb> palette = {{9, 9, 9}, {200, 100, 50}, {0, 0, 0}, {0, 0, 0}};
    Bytes amigaCut = writeAmiga(amigaHeader, palette, std::vector<Values>(7, Values(kClassicPixels, 1)));
    amigaCut.pop_back();

    const Bytes jpeg = encodeJpeg(solidPicture(88, 130, 0xF0F0F0), 90);
    Bytes pcdvpLengthBeyond = writePcDvp(PcDvpHeader{}, {jpeg});
    appendU32le(pcdvpLengthBeyond, static_cast<uint32_t>(jpeg.size()) + 1);
    append(pcdvpLengthBeyond, jpeg);
    Bytes wizCut = writeWiz(std::vector<Bytes>(41, jpeg));
    wizCut.pop_back();

    struct Case {
        const char *name;
        Bytes bytes;
    } cases[] = {
        {"PC with records 0 to 3", writePc(pcHeader, std::vector<PcRecord>(4, pcRecords[0]))},
        {"PC record 4 one byte short", pcCut},
        {"PC header alone", writePc(pcHeader, {})},
        {"Amiga with records 0 to 5",
         writeAmiga(amigaHeader, palette, std::vector<Values>(6, Values(kClassicPixels, 1)))},
        {"Amiga record 6 one byte short", amigaCut},
        {"PCDVP with entry 0 alone", writePcDvp(PcDvpHeader{}, {jpeg})},
        {"PCDVP entry 1 longer than the file", pcdvpLengthBeyond},
        {"Wiz with records 0 to 39", writeWiz(std::vector<Bytes>(40, jpeg))},
        {"Wiz record 40 one byte short", wizCut},
        {"Wiz magic alone", {'W', 'i', 'z'}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Sheet shown = preview(c.bytes);
        EXPECT_TRUE(rectNear(shown, 0, 0, 88, 130, kBlack));
        EXPECT_EQ(shown.width(), 88);
        EXPECT_EQ(shown.height(), 130);
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(PreviewTest, PreviewAndOverviewBitmapsAreFreedExactlyOnce)
{
    const std::string path = write("pc", samplePc(true, 57));
    const DovaBitmap shown = PreviewCard(nullptr, path.c_str());
    const DovaBitmap overview = DovaView(nullptr, path.c_str(), 0x123456, 4, 1);
    ASSERT_NE(shown, 0u);
    ASSERT_NE(overview, 0u);
    EXPECT_NE(shown, overview);

    int32_t width = 0, height = 0;
    EXPECT_EQ(DovaBitmapSize(shown, &width, &height), 1);
    EXPECT_EQ(width, 88);
    EXPECT_EQ(height, 130);
    EXPECT_EQ(DovaFree(shown), 1);
    EXPECT_EQ(DovaFree(shown), 0);
    EXPECT_EQ(DovaBitmapSize(shown, &width, &height), 0);
    EXPECT_EQ(DovaBitmapPixels(shown), nullptr);

    EXPECT_EQ(DovaBitmapSize(overview, &width, &height), 1) << "freeing the preview left the overview alone";
    EXPECT_EQ(width, 4 * 88);
    EXPECT_EQ(height, 15 * 130);
    EXPECT_EQ(DovaFree(overview), 1);
    EXPECT_EQ(DovaFree(overview), 0);
    EXPECT_EQ(DovaBitmapPixels(overview), nullptr);
    EXPECT_EQ(DovaFree(0), 0);
}

} // namespace
} // namespace dovatest
