// The PC kind ("PCDOVA"): record layouts, colour words, placement on the sheet and short files.
#include "ApiSupport.h"

namespace dovatest {
namespace {

using namespace writers;

// The 88 x 130 picture a record stands for.
Picture pictureOf(const PcRecord &record)
{
    // An empty words vector marks a palettised record. In that case each pixel's index selects a
    // palette word, and the word is converted the same way as a direct word.
    Picture p = solidPicture(kClassicWidth, kClassicHeight, 0);
    for (size_t i = 0; i < kClassicPixels; ++i)
        p.pixels[i] = record.words.empty() ? pixelFromColorWord(record.palette[record.indices[i]])
                                           : pixelFromColorWord(record.words[i]);
    return p;
}

std::vector<PcRecord> records(int32_t count, bool direct)
{
    std::vector<PcRecord> out;
    for (int32_t k = 0; k < count; ++k) {
        // Record k shows cardPicture k, so each record's picture is different.
        const Picture picture = cardPicture(kClassicWidth, kClassicHeight, k);
        out.push_back(direct ? pcDirectRecord(picture) : pcPalettisedRecord(picture));
    }
    return out;
}

class PcTest : public CardsetTest {};

TEST_F(PcTest, OnlyBitsPerPixel16SelectsDirectColour)
{
    // Only 16 selects direct colour. Every other value, including 15 and 24, is read as
    // palettised, and the file size check confirms which record length was written.
    for (const uint8_t bits : {16, 15, 8, 0, 24, 255}) {
        SCOPED_TRACE(static_cast<int>(bits));
        const bool direct = bits == 16;
        PcHeader header;
        header.bitsPerPixel = bits;
        header.cardCount = 3;
        const auto recs = records(3, direct);
        const Bytes file = writePc(header, recs);
        ASSERT_EQ(file.size(), kPcHeaderBytes + 3 * (direct ? kPcDirectRecordBytes : kPcPalettisedRecordBytes));

        const Loaded loaded = load(file);
        // Record 0 is the back in row 14. Records 1 and 2 fill cells 0 and 1.
        EXPECT_TRUE(showsPicture(loaded.sheet, 0, 1820, pictureOf(recs[0])));
        EXPECT_TRUE(showsPicture(loaded.sheet, 0, 0, pictureOf(recs[1])));
        EXPECT_TRUE(showsPicture(loaded.sheet, 88, 0, pictureOf(recs[2])));
    }
}

// Each channel is its 5 bits shifted left by 3. For example, 0x5294 splits into red, green and
// blue of 10100 (20) each, which gives 160. 0x001F gives blue 31 × 8 = 248.
TEST_F(PcTest, ColourWordsKeepFiveBitsPerChannelAndIgnoreBit15)
{
    struct Case {
        uint16_t word;
        uint32_t pixel;
    } cases[] = {
        {0x7FFF, rgb(248, 248, 248)}, {0xFFFF, rgb(248, 248, 248)}, {0x001F, rgb(0, 0, 248)},
        {0x03E0, rgb(0, 248, 0)},     {0x7C00, rgb(248, 0, 0)},     {0x8000, rgb(0, 0, 0)},
        {0x0421, rgb(8, 8, 8)},       {0x5294, rgb(160, 160, 160)}, {0x2D6B, rgb(88, 88, 88)},
    };
    // The same words as direct colour at the start of the top row, and through a palette.
    PcRecord direct, palettised;
    direct.words.assign(kClassicPixels, 0);
    palettised.palette.assign(256, 0);
    palettised.indices.assign(kClassicPixels, 0);
    // Palette slots from 200 on hold the test words. Every other pixel uses index 0, and palette
    // entry 0 is the word 0.
    for (size_t i = 0; i < std::size(cases); ++i) {
        direct.words[i] = cases[i].word;
        palettised.palette[200 + i] = cases[i].word;
        palettised.indices[i] = static_cast<uint8_t>(200 + i);
    }
    for (const bool isDirect : {true, false}) {
        SCOPED_TRACE(isDirect ? "direct" : "palettised");
        PcHeader header;
        header.bitsPerPixel = isDirect ? 16 : 8;
        header.cardCount = 2;
        // The empty first record is the back. The second record goes to cell 0, so its first
        // pixels are the sheet's top-left row.
        const Loaded loaded = load(writePc(header, {PcRecord{}, isDirect ? direct : palettised}));
        ASSERT_NE(loaded.info.Bitmap, 0u);
        for (size_t i = 0; i < std::size(cases); ++i)
            EXPECT_EQ(hex(loaded.sheet.at(static_cast<int32_t>(i), 0)), hex(cases[i].pixel))
                << "word " << hex(cases[i].word);
    }
}

TEST_F(PcTest, CardCount60PaintsRecords0To56)
{
    PcHeader header;
    header.bitsPerPixel = 16;
    header.cardCount = 60;
    // Records 57 to 59 are written, so their absence on the sheet comes from the loader and not
    // from a short file.
    const auto recs = records(60, true);
    const Loaded loaded = load(writePc(header, recs));

    const SheetInfo &info = loaded.info;
    EXPECT_EQ(info.Kind, DOVA_KIND_PC);
    EXPECT_EQ(info.AmigaKind, 0);
    EXPECT_EQ(info.CardWidth, 88);
    EXPECT_EQ(info.CardHeight, 130);
    EXPECT_EQ(info.CardCount, 60);
    EXPECT_EQ(info.PaletteColor0, 0u);
    EXPECT_EQ(info.PaletteColor2, 0u);
    ASSERT_EQ(loaded.sheet.width(), 352);
    ASSERT_EQ(loaded.sheet.height(), 1950);

    EXPECT_TRUE(showsPicture(loaded.sheet, 0, 1820, pictureOf(recs[0]))) << "the back";
    for (int32_t i = 1; i <= 56; ++i)
        EXPECT_TRUE(showsPicture(loaded.sheet, 88 * ((i - 1) % 4), 130 * ((i - 1) / 4), pictureOf(recs[i])))
            << "record " << i;
    // Records 57..59 would continue into row 14; they are left out.
    EXPECT_TRUE(isPlainCell(loaded.sheet, 88, 1820, 88, 130));
    EXPECT_TRUE(rectNear(loaded.sheet, 176, 1820, 176, 130, kBlack));
}

TEST_F(PcTest, HeaderCardSizeSizesTheSheetButNotTheCells)
{
    struct Case {
        uint16_t width, height;
    } cases[] = {{100, 150}, {88, 130}, {40, 60}};
    // Three records: the back and faces in cells 0 and 1.
    const auto recs = records(3, false);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        PcHeader header;
        header.cardWidth = c.width;
        header.cardHeight = c.height;
        header.cardCount = 3;
        const Loaded loaded = load(writePc(header, recs));
        EXPECT_EQ(loaded.info.CardWidth, c.width);
        EXPECT_EQ(loaded.info.CardHeight, c.height);
        ASSERT_EQ(loaded.sheet.width(), 4 * c.width);
        // The sheet is 4 × 15 header cells. For example, 40 × 60 gives 160 × 900, which still
        // holds the first 88 × 60 of face 0 and the first column of face 1 at x 88.
        ASSERT_EQ(loaded.sheet.height(), 15 * c.height);
        // Pictures stay 88 x 130 at cells 88 x 130 apart, clipped to a smaller sheet.
        const Picture face0 = pictureOf(recs[1]), face1 = pictureOf(recs[2]);
        EXPECT_EQ(loaded.sheet.at(0, 0), face0.at(0, 0));
        EXPECT_EQ(loaded.sheet.at(87, 59), face0.at(87, 59));
        EXPECT_EQ(loaded.sheet.at(88, 0), face1.at(0, 0));
        // Row 14 at y 1820 exists only when the sheet is at least 1950 high, which means a header
        // height of at least 130.
        if (c.height >= 130) {
            EXPECT_TRUE(showsPicture(loaded.sheet, 0, 1820, pictureOf(recs[0])));
            EXPECT_TRUE(isPlainCell(loaded.sheet, 88, 1820, 88, 130));
        }
        if (c.width > 88) { // beyond the 88 x 130 cells, nothing is painted
            EXPECT_TRUE(rectNear(loaded.sheet, 352, 0, 4 * c.width - 352, 130, kBlack));
        }
    }
}

TEST_F(PcTest, RecordsMissingFromAShortFileStayBlack)
{
    PcHeader header;
    header.bitsPerPixel = 8;
    header.cardCount = 57;
    const auto recs = records(12, false);
    Bytes file = writePc(header, recs);
    // The file is cut in the middle of record 11 with the count still at 57, so the loader reads
    // past the end of the data.
    file.resize(file.size() - kPcPalettisedRecordBytes / 2); // record 11 is cut in half

    const Loaded loaded = load(file);
    EXPECT_EQ(loaded.info.CardCount, 57);
    EXPECT_TRUE(showsPicture(loaded.sheet, 0, 1820, pictureOf(recs[0])));
    // Record 10 is cell 9, in column 1 of row 2 at (88, 260). The partial record 11 in cell 10 is
    // not painted.
    EXPECT_TRUE(showsPicture(loaded.sheet, 88, 260, pictureOf(recs[10])));
    EXPECT_TRUE(rectNear(loaded.sheet, 176, 260, 176, 130, kBlack)) << "records 11 and 12";
    EXPECT_TRUE(rectNear(loaded.sheet, 0, 390, 352, 1300, kBlack)) << "records 13 to 56";
    // A short file raises no error path, so the plain cell is still painted.
    EXPECT_TRUE(isPlainCell(loaded.sheet, 88, 1820, 88, 130));
}

} // namespace
} // namespace dovatest
