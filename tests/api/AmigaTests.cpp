// The Amiga kind ("DOVA"): palette size and record offsets, planes and HAM, record roles and counts.
#include "ApiSupport.h"

#include <array>

namespace dovatest {
namespace {

using namespace writers;

using Values = std::vector<uint8_t>; // 88 x 130 pixel values of one record

// One record in which every value is the same; the tests pick a value that is a palette index in
// the mode under test.
Values filled(uint8_t value) { return Values(kClassicPixels, value); }

// Records whose values tell them apart: a pattern shifted by the record number.
Values patterned(int32_t k)
{
    // Each 11 x 13 block gets k plus its block column plus three times its block row, so record 5
    // holds 5 + 2 + 3 × 2 = 13 at (22, 26). With 8 block columns and 10 block rows the largest
    // value is k + 34, which is 103 for the 70th record.
    Values v(kClassicPixels);
    for (int32_t y = 0; y < kClassicHeight; ++y)
        for (int32_t x = 0; x < kClassicWidth; ++x)
            v[static_cast<size_t>(y) * kClassicWidth + x] = static_cast<uint8_t>(k + x / 11 + 3 * (y / 13));
    return v;
}

// Entry i is (i, 255 - i, 7i), each cut to a byte: entry 7 is (7, 248, 49), and entry 40 has blue
// 280 - 256 = 24.
std::vector<Rgb> rampPalette(int32_t entries)
{
    std::vector<Rgb> palette(static_cast<size_t>(entries));
    for (int32_t i = 0; i < entries; ++i)
        palette[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 7)};
    return palette;
}

// The picture of a record without HAM: each value looked up in the palette.
Picture lookedUp(const Values &values, const std::vector<Rgb> &palette)
{
    // palette[values[i]] is not range-checked, so the palette needs an entry for every value in
    // the record; the pixels come from rgb, so showsPicture can compare them exactly.
    Picture p = solidPicture(kClassicWidth, kClassicHeight, 0);
    for (size_t i = 0; i < kClassicPixels; ++i) {
        const Rgb c = palette[values[i]];
        p.pixels[i] = rgb(c.red, c.green, c.blue);
    }
    return p;
}

class AmigaTest : public CardsetTest {};

// Every firstRecord in the table equals 22 + 3 × entries: 16 entries give 70, 4 give 34, 64 give
// 214 and 256 give 790.
TEST_F(AmigaTest, PaletteSizeFollowsDepthAndHamAndPlacesTheFirstRecord)
{
    struct Case {
        int depth;
        bool ham;
        size_t entries, firstRecord;
    } cases[] = {
        {8, true, 64, 214}, {6, true, 16, 70},  {4, false, 16, 70},
        {2, false, 4, 34},  {8, false, 256, 790}, {10, false, 256, 790}, // a depth above 8 keeps 256 entries
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.depth) + (c.ham ? " HAM" : ""));
        // The HAM rows match 2 to the depth minus two: HAM8 gives 2^6 = 64 and HAM6 gives 2^4 =
        // 16.
        ASSERT_EQ(static_cast<size_t>(amigaPaletteEntries(c.depth, c.ham)), c.entries);
        AmigaHeader header;
        header.depth = static_cast<uint8_t>(c.depth);
        header.viewMode = c.ham ? kAmigaHamBit : 0;
        header.cardCount = 3;
        std::vector<Rgb> palette = rampPalette(static_cast<int32_t>(c.entries));
        // Entries 1 to 3 get colours unlike the ramp's, so the checks below look for colours the
        // ramp would not give there.
        palette[1] = {0x12, 0x34, 0x56};
        palette[2] = {0xA0, 0xB0, 0xC0};
        palette[3] = {0xFE, 0x01, 0x80};
        // Record k is all value k + 1, a palette entry in every mode here.
        const Bytes file = writeAmiga(header, palette, {filled(1), filled(2), filled(3)});
        // One plane per bit of depth, each with 130 rows of 11 bytes (88 one-bit pixels); depth 6
        // gives 6 × 1430 = 8580 bytes.
        const size_t cardBytes = static_cast<size_t>(c.depth) * 11 * 130;
        ASSERT_EQ(file.size(), c.firstRecord + 3 * cardBytes);

        const Loaded loaded = load(file);
        EXPECT_EQ(loaded.info.Kind, c.ham ? DOVA_KIND_AMIGA_HAM : DOVA_KIND_AMIGA);
        // Values 2 and 3 have their top bits clear, so even in HAM they select palette entries;
        // row 14 starts at y = 14 × 130 = 1820.
        EXPECT_TRUE(rectNear(loaded.sheet, 176, 1820, 88, 130, rgb(0xA0, 0xB0, 0xC0))) << "record 1, empty place";
        EXPECT_TRUE(rectNear(loaded.sheet, 0, 1820, 88, 130, rgb(0xFE, 0x01, 0x80))) << "record 2, the back";
    }
}

// In HAM8, 0x41 has control bits 01 and sets blue to its low six bits times 4, here 4; 0x82 (10)
// sets red to 8; 0xC3 (11) sets green to 12; 0x3F (00) looks up entry 63, which is black. HAM6
// multiplies its low four bits by 16 instead, so 0x15 sets blue to 80.
TEST_F(AmigaTest, PixelValuesBecomeColoursByTheHamRules)
{
    struct Case {
        const char *name;
        int depth;
        bool ham;
        std::vector<std::pair<int, Rgb>> entries; // palette entries set, the rest black
        std::vector<std::vector<uint8_t>> rows;    // leading values of the first rows
        std::vector<std::vector<uint32_t>> colours;
    } cases[] = {
        {"HAM8",
         8,
         true,
         {{0, {1, 2, 3}}, {5, {10, 20, 30}}},
         {{5, 0x41, 0x82, 0xC3, 0x3F}, {0x41}},
         {{rgb(10, 20, 30), rgb(10, 20, 4), rgb(8, 20, 4), rgb(8, 12, 4), rgb(0, 0, 0)}, {rgb(1, 2, 4)}}},
        {"HAM6",
         6,
         true,
         {{0, {1, 2, 3}}, {3, {10, 20, 30}}},
         {{3, 0x15, 0x2A, 0x3F, 0x0F}, {0x2A}},
         {{rgb(10, 20, 30), rgb(10, 20, 80), rgb(160, 20, 80), rgb(160, 240, 80), rgb(0, 0, 0)},
          {rgb(160, 2, 3)}}},
        // Other depths have no palette case: 00 sets blue; bits 5 and 4 decide, bit 6 is not looked at.
        {"HAM at depth 7",
         7,
         true,
         {{0, {100, 110, 120}}, {3, {1, 1, 1}}},
         {{0x03, 0x15, 0x2A, 0x3F, 0x70}},
         {{rgb(100, 110, 48), rgb(100, 110, 80), rgb(160, 110, 80), rgb(160, 240, 80), rgb(160, 0, 80)}}},
        {"HAM at depth 4",
         4,
         true,
         {{0, {100, 110, 120}}},
         {{0x0F, 0x01}},
         {{rgb(100, 110, 240), rgb(100, 110, 16)}}},
        {"depth 8 without HAM",
         8,
         false,
         {{0, {9, 9, 9}}, {0x41, {65, 1, 1}}, {0xC3, {195, 3, 3}}, {255, {255, 254, 253}}},
         {{0x41, 0xC3, 255, 0}},
         {{rgb(65, 1, 1), rgb(195, 3, 3), rgb(255, 254, 253), rgb(9, 9, 9)}}},
        {"depth 3 without HAM",
         3,
         false,
         {{7, {70, 71, 72}}, {5, {50, 51, 52}}},
         {{7, 5, 1}},
         {{rgb(70, 71, 72), rgb(50, 51, 52), rgb(0, 0, 0)}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The palette is sized for the mode, so palette.at throws for an entry the mode does not
        // have.
        std::vector<Rgb> palette(static_cast<size_t>(amigaPaletteEntries(c.depth, c.ham)));
        for (const auto &[index, colour] : c.entries)
            palette.at(static_cast<size_t>(index)) = colour;
        // Only record 2, the back, carries values; records 0 and 1 are written empty, and the back
        // is read from (0, 1820).
        Values back(kClassicPixels, 0);
        for (size_t y = 0; y < c.rows.size(); ++y)
            for (size_t x = 0; x < c.rows[y].size(); ++x)
                back[y * kClassicWidth + x] = c.rows[y][x];
        AmigaHeader header;
        header.depth = static_cast<uint8_t>(c.depth);
        header.viewMode = c.ham ? kAmigaHamBit : 0;
        header.cardCount = 3;
        const Loaded loaded = load(writeAmiga(header, palette, {Values{}, Values{}, back}));
        ASSERT_NE(loaded.info.Bitmap, 0u);
        // Each row starts again from entry 0: the second HAM8 row's 0x41 gives (1, 2, 4), with
        // nothing carried over from row 0.
        for (size_t y = 0; y < c.colours.size(); ++y)
            for (size_t x = 0; x < c.colours[y].size(); ++x)
                EXPECT_EQ(hex(loaded.sheet.at(static_cast<int32_t>(x), 1820 + static_cast<int32_t>(y))),
                          hex(c.colours[y][x]))
                    << "pixel " << x << " of row " << y;
    }
}

// Records 3 to 54 are faces 0 to 51. Record 1 sits in column 2 and record 2 in column 0 of row 14.
// Row 13 takes records 55 on: a count of 57 gives 2 pictures and two black cells, 55 leaves plain
// cells, and 200 is reported as 59.
TEST_F(AmigaTest, RecordRolesAndCardCounts)
{
    struct Case {
        uint8_t cardCount;
        int32_t recordsWritten;
        int32_t reported;
        int32_t extraPictures; // in row 13, from column 0
        bool plainRow13;
    } cases[] = {
        {59, 59, 59, 4, false},
        {200, 70, 59, 4, false}, // only the first 59 records count
        {57, 57, 57, 2, false},  // two extra pictures, two black cells
        {55, 55, 55, 0, true},   // no extra pictures: plain cells
        {56, 56, 56, 1, false},
    };
    // One 256-entry palette covers every case, since the largest value written is 69 + 34 = 103.
    std::vector<Rgb> palette = rampPalette(256);
    palette[0] = {0x11, 0x22, 0x33};
    palette[2] = {0xA0, 0xB0, 0xC0};
    for (const Case &c : cases) {
        SCOPED_TRACE("CardCount " + std::to_string(c.cardCount));
        AmigaHeader header;
        header.depth = 8;
        header.cardCount = c.cardCount;
        std::vector<Values> recs;
        for (int32_t k = 0; k < c.recordsWritten; ++k)
            recs.push_back(patterned(k));
        const Loaded loaded = load(writeAmiga(header, palette, recs));
        const SheetInfo &info = loaded.info;
        EXPECT_EQ(info.Kind, DOVA_KIND_AMIGA);
        EXPECT_EQ(info.AmigaKind, 1);
        EXPECT_EQ(info.CardWidth, 88);
        EXPECT_EQ(info.CardHeight, 130);
        EXPECT_EQ(info.CardCount, c.reported);
        // Palette colours come back with red in the low byte: (0x11, 0x22, 0x33) reads as
        // 0x332211.
        EXPECT_EQ(hex(info.PaletteColor0), hex(0x332211));
        EXPECT_EQ(hex(info.PaletteColor2), hex(0xC0B0A0));
        ASSERT_EQ(loaded.sheet.width(), 352);
        ASSERT_EQ(loaded.sheet.height(), 1950);

        auto picture = [&](int32_t k) { return lookedUp(recs[static_cast<size_t>(k)], palette); };
        EXPECT_TRUE(showsPicture(loaded.sheet, 0, 1820, picture(2))) << "the back";
        EXPECT_TRUE(showsPicture(loaded.sheet, 176, 1820, picture(1))) << "the empty place";
        EXPECT_TRUE(isPlainCell(loaded.sheet, 88, 1820, 88, 130));
        EXPECT_TRUE(rectNear(loaded.sheet, 264, 1820, 88, 130, kBlack));
        // Face f sits in column f % 4, row f / 4: face 13 is record 16, drawn at (88, 390).
        for (int32_t face = 0; face < 52; ++face)
            EXPECT_TRUE(showsPicture(loaded.sheet, 88 * (face % 4), 130 * (face / 4), picture(face + 3)))
                << "face " << face;
        for (int32_t column = 0; column < 4; ++column) {
            if (column < c.extraPictures)
                EXPECT_TRUE(showsPicture(loaded.sheet, 88 * column, 1690, picture(55 + column)));
            else if (c.plainRow13)
                EXPECT_TRUE(isPlainCell(loaded.sheet, 88 * column, 1690, 88, 130));
            else
                EXPECT_TRUE(rectNear(loaded.sheet, 88 * column, 1690, 88, 130, kBlack));
        }
        // Record 0 shows nowhere.
        const Picture unused = picture(0);
        // All sixty cells are compared with record 0.
        for (int32_t row = 0; row < 15; ++row)
            for (int32_t column = 0; column < 4; ++column)
                EXPECT_FALSE(showsPicture(loaded.sheet, 88 * column, 130 * row, unused))
                    << "record 0 in column " << column << ", row " << row;
    }
}

// Eight HAM8 records filled with 1 to 8 are written, and the file is cut short so that record 7 is
// incomplete. Face 3 is record 6, shown in ramp entry 7's colour (7, 248, 49). The faces from
// record 7 on stay black, yet CardCount still reads 59.
TEST_F(AmigaTest, RecordsMissingFromAShortFileStayBlack)
{
    AmigaHeader header;
    header.depth = 8;
    header.viewMode = kAmigaHamBit;
    header.cardCount = 59;
    std::vector<Values> recs;
    for (int32_t k = 0; k < 8; ++k)
        recs.push_back(filled(static_cast<uint8_t>(k + 1)));
    std::vector<Rgb> palette = rampPalette(64);
    Bytes file = writeAmiga(header, palette, recs);
    file.resize(file.size() - 1); // record 7 loses its last byte

    const Loaded loaded = load(file);
    EXPECT_EQ(loaded.info.Kind, DOVA_KIND_AMIGA_HAM);
    EXPECT_EQ(loaded.info.CardCount, 59);
    EXPECT_TRUE(rectNear(loaded.sheet, 88 * 3, 0, 88, 130, rgb(7, 248, 49))) << "record 6, face 3";
    // 352 x 1690 from y = 130 covers rows 1 to 13 in all four columns.
    EXPECT_TRUE(rectNear(loaded.sheet, 0, 130, 352, 1690, kBlack)) << "records 7 on";
    EXPECT_TRUE(isPlainCell(loaded.sheet, 88, 1820, 88, 130));
}

} // namespace
} // namespace dovatest
