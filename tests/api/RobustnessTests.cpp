// Files cut short, entry sizes that do not fit, and cards or sheets above the size limits.
#include "ApiSupport.h"

namespace dovatest {
namespace {

using namespace writers;

// Adds nothing to CardsetTest; each test below takes the fixture as it stands.
class RobustnessTest : public CardsetTest {};

// A reader never reads past the end: whatever is cut off is missing, and that is no failure.
TEST_F(RobustnessTest, FilesCutShortAnywhereLoadWithoutComplaint)
{
    // One sample file per reader, with the kind it should report and magicLength, the number of
    // leading bytes a cut must keep before the file can be recognised at all.
    struct Case {
        const char *name;
        Bytes bytes;
        int32_t kind;
        size_t magicLength;
    } cases[] = {
        {"PC palettised", samplePc(false, 4), DOVA_KIND_PC, 6},
        {"PC direct", samplePc(true, 4), DOVA_KIND_PC, 6},
        {"Amiga HAM8", sampleAmiga(8, true, 5), DOVA_KIND_AMIGA_HAM, 4},
        {"Amiga depth 3", sampleAmiga(3, false, 5), DOVA_KIND_AMIGA, 4},
        {"Amiga depth 12", sampleAmiga(12, false, 4), DOVA_KIND_AMIGA, 4},
        {"PCDVP JPEG", samplePcDvpJpeg(88, 130, 75, 4), DOVA_KIND_PCDVP, 5},
        {"PCDVP BMP", samplePcDvpBmp(88, 130, 24, 4), DOVA_KIND_PCDVP, 5},
        {"Wiz", sampleWiz(176, 260), DOVA_KIND_WIZ, 3},
    };
    for (const Case &c : cases) {
        const size_t size = c.bytes.size();
        // The fixed cuts probe the start of a file byte by byte plus some offsets further in; the
        // sixteenths added below spread cuts evenly over each file (a 1600-byte file gets 100,
        // 200, … 1500), and size - 1 drops only the last byte.
        std::vector<size_t> cuts = {0, 1, 2, 3, 4, 5, 6, 7, 16, 20, 21, 22, 23, 40, 100, 1103, 1104, 1105, 1108, 1200};
        for (size_t part = 1; part < 16; ++part)
            cuts.push_back(size * part / 16);
        cuts.push_back(size - 1);
        for (const size_t cut : cuts) {
            // A cut at or past the size would be the whole file, not a shortened one, so it is
            // skipped; a cut may appear twice in the list, which only repeats a load.
            if (cut >= size)
                continue;
            // Every cut is loaded in both modes; the limit cases further down name mode 0
            // "scaled".
            for (const int32_t mode : {1, 0}) {
                SCOPED_TRACE(std::string(c.name) + " cut to " + std::to_string(cut) + " bytes, mode " +
                             std::to_string(mode));
                const Loaded loaded = load(Bytes(c.bytes.begin(), c.bytes.begin() + static_cast<ptrdiff_t>(cut)), mode);
                // With fewer bytes than the magic the file is not recognised, so the expected
                // result is kind 0 and no bitmap.
                if (cut < c.magicLength) {
                    EXPECT_EQ(loaded.info.Bitmap, 0u);
                    EXPECT_EQ(loaded.info.Kind, 0);
                    continue;
                }
                // Without byte 18 the HAM bit reads as clear.
                const bool hamBitCut = c.kind == DOVA_KIND_AMIGA_HAM && cut <= 18;
                EXPECT_EQ(loaded.info.Kind, hamBitCut ? DOVA_KIND_AMIGA : c.kind);
                // A cut file may give no bitmap; only a bitmap that is there must have a positive
                // size.
                if (loaded.info.Bitmap != 0) {
                    EXPECT_GT(loaded.sheet.width(), 0);
                    EXPECT_GT(loaded.sheet.height(), 0);
                }
            }
        }
    }
    // No cut in any case, in either mode, may raise a message.
    EXPECT_TRUE(messages().empty());
}

TEST_F(RobustnessTest, EntrySizesThatDoNotFitTheFile)
{
    // A negative FixedCardBytes: no entry can be taken.
    PcDvpHeader negative;
    // With no valid entry size, nothing is read and the whole sheet stays black.
    negative.fixedCardBytes = -1;
    const Loaded none = load(writePcDvp(negative, {encodeBmp(solidPicture(88, 130, 0x405060), 24)}));
    // 352 is four 88-pixel columns and 1820 is fourteen 130-pixel rows; the cell at (88, 1820),
    // column 1 of row 14, is checked apart from them.
    EXPECT_TRUE(rectNear(none.sheet, 0, 0, 352, 1820, kBlack));
    EXPECT_TRUE(isPlainCell(none.sheet, 88, 1820, 88, 130));

    // A length word far beyond the end: that entry and the rest are missing.
    Bytes lengthy = writePcDvp(PcDvpHeader{}, {encodeBmp(solidPicture(88, 130, 0x405060), 24)});
    // Cutting back to the header drops the entries. The single length word 0xFFFFFFFF that
    // follows, with 1000 filler bytes after it, claims far more than the file holds.
    lengthy.resize(kPcDvpHeaderBytes);
    appendU32le(lengthy, 0xFFFFFFFF);
    lengthy.resize(lengthy.size() + 1000, 0xAB);
    const Loaded cut = load(lengthy);
    EXPECT_TRUE(rectNear(cut.sheet, 0, 0, 352, 1950 - 130, kBlack));
    EXPECT_TRUE(isPlainCell(cut.sheet, 88, 1820, 88, 130));
    EXPECT_TRUE(messages().empty());

    // A FixedCardBytes smaller than the BMP images: each 100-byte entry is a broken picture.
    PcDvpHeader small;
    // An 88 x 130 BMP at 24 bits has 264-byte rows, 34320 bytes of pixels alone, so a 100-byte
    // slice holds little more than the start of one.
    small.fixedCardBytes = 100;
    const Loaded broken = load(writePcDvp(small, {encodeBmp(solidPicture(88, 130, 0x405060), 24)}));
    // Exactly one message for the whole load, and the load still gives a bitmap.
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_NE(broken.info.Bitmap, 0u);
}

TEST_F(RobustnessTest, CardsAndSheetsAboveTheLimitsGiveNoBitmap)
{
    struct Case {
        const char *name;
        Bytes bytes;
        int32_t mode;
        bool sheet;
        int32_t kind, width, height, count;
    };
    // A PC header with no records, so only the sizes in the header decide whether a sheet is made.
    auto pc = [](uint16_t w, uint16_t h) {
        PcHeader header;
        header.cardWidth = w;
        header.cardHeight = h;
        header.cardCount = 9;
        return writePc(header, {});
    };
    // 2049 is over the per-card limit, while a single 2048 x 2048 card passes that check but makes
    // the sheet too large; mode 0 lets the 2048 x 2048 PCDVP cards through but never the 2049-wide
    // card or two million cards.
    const Case cases[] = {
        {"PC card 2049 wide", pc(2049, 130), 1, false, DOVA_KIND_PC, 2049, 130, 9},
        {"PC card 2049 high", pc(88, 2049), 1, false, DOVA_KIND_PC, 88, 2049, 9},
        {"PC sheet of 2048 x 2048 cards", pc(2048, 2048), 1, false, DOVA_KIND_PC, 2048, 2048, 9},
        {"PC card of no width", pc(0, 130), 1, false, DOVA_KIND_PC, 0, 130, 9},
        {"PC 200 x 300 cards are fine", pc(200, 300), 1, true, DOVA_KIND_PC, 200, 300, 9},
        {"PCDVP card 2049 wide", headerOnlyPcDvp(2049, 260, 57), 1, false, DOVA_KIND_PCDVP, 2049, 260, 57},
        {"PCDVP card 2049 wide, scaled", headerOnlyPcDvp(2049, 260, 57), 0, false, DOVA_KIND_PCDVP, 2049, 260, 57},
        {"PCDVP negative card width", headerOnlyPcDvp(-176, 260, 57), 1, false, DOVA_KIND_PCDVP, -176, 260, 57},
        {"PCDVP sheet of 2048 x 2048 cards", headerOnlyPcDvp(2048, 2048, 57), 1, false, DOVA_KIND_PCDVP, 2048, 2048, 57},
        {"PCDVP 2048 x 2048 cards, scaled", headerOnlyPcDvp(2048, 2048, 57), 0, true, DOVA_KIND_PCDVP, 2048, 2048, 57},
        {"PCDVP two million cards", headerOnlyPcDvp(88, 130, 2000000), 1, false, DOVA_KIND_PCDVP, 88, 130, 2000000},
        {"PCDVP two million cards, scaled", headerOnlyPcDvp(88, 130, 2000000), 0, false, DOVA_KIND_PCDVP, 88, 130, 2000000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded loaded = load(c.bytes, c.mode);
        // Whether or not a bitmap is made, the info fields report the header's values as read,
        // including the negative width -176.
        EXPECT_EQ(loaded.info.Bitmap != 0, c.sheet);
        EXPECT_EQ(loaded.info.Kind, c.kind);
        EXPECT_EQ(loaded.info.CardWidth, c.width);
        EXPECT_EQ(loaded.info.CardHeight, c.height);
        EXPECT_EQ(loaded.info.CardCount, c.count);
    }
    EXPECT_TRUE(messages().empty());
}

} // namespace
} // namespace dovatest
