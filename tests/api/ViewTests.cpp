// DovaView: the grid of all pictures in stored order, the extra pictures after the main block,
// the fills with the caller's colour, cell sizes, columns from the work area, refused grids and
// pictures that cannot be decoded.
#include "ApiSupport.h"

#include <climits>
#include <functional>
#include <sstream>

namespace dovatest {
namespace {

using namespace writers;

constexpr uint32_t kViewColor = 0x003C00FF; // 0x00BBGGRR as the caller passes it
constexpr uint32_t kViewFill = 0xFF003C;    // the same colour as a pixel

// The expected grid, row by row, separated by spaces; "13*PPPP" is 13 rows of "PPPP".
// P: the next picture in stored order; F: the caller's colour; '.': black, nothing painted.
std::vector<std::string> gridRows(const std::string &layout)
{
    std::vector<std::string> rows;
    std::istringstream in(layout);
    std::string token;
    while (in >> token) {
        const size_t star = token.find('*');
        const int repeat = star == std::string::npos ? 1 : std::stoi(token.substr(0, star));
        for (int i = 0; i < repeat; ++i)
            rows.push_back(star == std::string::npos ? token : token.substr(star + 1));
    }
    return rows;
}

using PictureColour = std::function<uint32_t(int32_t)>;

::testing::AssertionResult showsGrid(const Sheet &view, int32_t cellW, int32_t cellH, const std::string &layout,
                                     const PictureColour &picture, int tolerance)
{
    const std::vector<std::string> rows = gridRows(layout);
    const auto columns = static_cast<int32_t>(rows.at(0).size());
    if (view.handle() == 0)
        return ::testing::AssertionFailure() << "no bitmap";
    if (view.width() != columns * cellW || view.height() != static_cast<int32_t>(rows.size()) * cellH)
        return ::testing::AssertionFailure() << "bitmap is " << view.width() << " x " << view.height() << ", expected "
                                             << columns * cellW << " x " << rows.size() * cellH;
    int32_t k = 0;
    for (size_t row = 0; row < rows.size(); ++row)
        for (int32_t column = 0; column < columns; ++column) {
            const char what = rows[row].at(static_cast<size_t>(column));
            const int32_t x = column * cellW, y = static_cast<int32_t>(row) * cellH;
            ::testing::AssertionResult r = ::testing::AssertionSuccess();
            if (what == 'P')
                r = rectNear(view, x, y, cellW, cellH, picture(k++), tolerance);
            else
                r = rectNear(view, x, y, cellW, cellH, what == 'F' ? kViewFill : kBlack);
            if (!r)
                return r << " in the cell of column " << column << ", row " << row << " ('" << what << "')";
        }
    return ::testing::AssertionSuccess();
}

// PC files of solid direct-colour records: record k has distinctColour(k) as a colour word.
Bytes pcSet(uint8_t cardCount, int32_t records)
{
    PcHeader header;
    header.bitsPerPixel = 16;
    header.cardCount = cardCount;
    std::vector<PcRecord> recs;
    for (int32_t k = 0; k < records; ++k)
        recs.push_back(pcDirectRecord(solidPicture(88, 130, distinctColour(k))));
    return writePc(header, recs);
}
uint32_t pcColour(int32_t k) { return pixelFromColorWord(colorWord(distinctColour(k))); }

// Amiga files of depth 8: record k is all value k, palette entry k is distinctColour(k).
Bytes amigaSet(uint8_t cardCount, int32_t records)
{
    AmigaHeader header;
    header.depth = 8;
    header.cardCount = cardCount;
    std::vector<Rgb> palette(256);
    for (int32_t i = 0; i < 256; ++i) {
        const uint32_t c = distinctColour(i);
        palette[i] = {redOf(c), greenOf(c), blueOf(c)};
    }
    std::vector<std::vector<uint8_t>> recs;
    for (int32_t k = 0; k < records; ++k)
        recs.push_back(std::vector<uint8_t>(kClassicPixels, static_cast<uint8_t>(k)));
    return writeAmiga(header, palette, recs);
}

// PCDVP files of solid entries distinctColour(k): 24-bit BMPs, or JPEG streams.
Bytes pcDvpSet(int32_t width, int32_t height, bool bmp, int32_t cardCount, int32_t entries)
{
    PcDvpHeader header;
    header.cardWidth = width;
    header.cardHeight = height;
    header.cardCount = cardCount;
    std::vector<Bytes> all;
    for (int32_t k = 0; k < entries; ++k) {
        const Picture p = solidPicture(width, height, distinctColour(k));
        all.push_back(bmp ? encodeBmp(p, 24) : encodeJpeg(p, 90));
    }
    if (bmp)
        header.fixedCardBytes = static_cast<int32_t>(all.at(0).size());
    return writePcDvp(header, all);
}

Bytes wizSet()
{
    std::vector<Bytes> streams;
    for (int32_t k = 0; k < 53; ++k)
        streams.push_back(encodeJpeg(solidPicture(176, 260, distinctColour(k)), 90));
    return writeWiz(streams);
}

class ViewTest : public CardsetTest {
protected:
    void TearDown() override
    {
        DovaSetWorkAreaWidth(1044);
        CardsetTest::TearDown();
    }
    std::string file(const Bytes &bytes) { return write("cardset-" + std::to_string(++files_), bytes); }
    Sheet view(const Bytes &bytes, int32_t columns, int32_t mode = 1, uint32_t color = kViewColor)
    {
        return Sheet(DovaView(nullptr, file(bytes).c_str(), color, columns, mode));
    }

private:
    int files_ = 0;
};

struct GridCase {
    const char *name;
    const Bytes &bytes;
    int32_t columns, mode, cellW, cellH;
    const char *layout;
};

// PC: 53 pictures in the main block, the final fill from the place of picture 57.
// Amiga: 55 in the main block, the final fill from the place after the last picture taken, and
// the whole last row when that is not the last row.
TEST_F(ViewTest, ClassicKindsPlaceTheExtraPicturesAndFill)
{
    const Bytes pc57 = pcSet(57, 57), pc60 = pcSet(60, 60), pcShort = pcSet(57, 20);
    const Bytes amiga59 = amigaSet(59, 59), amiga70 = amigaSet(70, 70), amiga57 = amigaSet(57, 57),
                amiga55 = amigaSet(55, 55), amiga25 = amigaSet(25, 25), amigaShort = amigaSet(59, 30);
    const GridCase pcCases[] = {
        // Three places left after picture 52: pictures 53 to 56 start a new row.
        {"PC, 4 columns", pc57, 4, 1, 88, 130, "13*PPPP PFFF PPPP"},
        {"PC, 10 columns", pc57, 10, 1, 88, 130, "5*PPPPPPPPPP PPPPPPPFFF"},
        {"PC, 11 columns", pc57, 11, 1, 88, 130, "4*PPPPPPPPPPP PPPPPPPPPFF PPPPFFFFFFF"},
        {"PC, 3 columns", pc57, 3, 1, 88, 130, "17*PPP PPF PPP PFF"},
        // The final fill starts right of the last column: the last row stays black.
        {"PC, 2 columns", pc57, 2, 1, 88, 130, "26*PP PF 2*PP .."},
        {"PC, 1 column", pc57, 1, 1, 88, 130, "53*P F 4*P 2*."},
        // No more than 57 pictures: picture 57 would show in the last row.
        {"PC, 60 records, 2 columns", pc60, 2, 1, 88, 130, "26*PP PF 2*PP .."},
        // 20 records in the file: the rest stays black; the fill still starts at place 57.
        {"PC, 20 of 57 records, 10 columns", pcShort, 10, 1, 88, 130, "2*PPPPPPPPPP 3*.......... .......FFF"},
    };
    for (const GridCase &c : pcCases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(showsGrid(view(c.bytes, c.columns, c.mode), c.cellW, c.cellH, c.layout, pcColour, 0));
    }
    const GridCase amigaCases[] = {
        // Five places left after picture 54: pictures 55 to 58 follow directly.
        {"Amiga, 10 columns", amiga59, 10, 1, 88, 130, "5*PPPPPPPPPP PPPPPPPPPF"},
        {"Amiga, 4 columns", amiga59, 4, 1, 88, 130, "13*PPPP PPPF PPPP"},
        {"Amiga, 7 columns", amiga59, 7, 1, 88, 130, "7*PPPPPPP PPPPPPF PPPPFFF"},
        {"Amiga, 1 column", amiga59, 1, 1, 88, 130, "55*P F 4*P"},
        {"Amiga, CardCount 70 takes 59", amiga70, 10, 1, 88, 130, "5*PPPPPPPPPP PPPPPPPPPF"},
        {"Amiga, 57 records, 11 columns", amiga57, 11, 1, 88, 130, "5*PPPPPPPPPPP PPFFFFFFFFF"},
        // The fill from place 55 (shifted by one) is right of the last column; the last row is filled whole.
        {"Amiga, 55 records, 7 columns", amiga55, 7, 1, 88, 130, "7*PPPPPPP PPPPPPF FFFFFFF"},
        {"Amiga, 25 records, 10 columns", amiga25, 10, 1, 88, 130,
         "2*PPPPPPPPPP PPPPPFFFFF 2*.....FFFFF FFFFFFFFFF"},
        // Records missing from the file stay black; the fill follows the header's count.
        {"Amiga, 30 of 59 records, 10 columns", amigaShort, 10, 1, 88, 130,
         "3*PPPPPPPPPP 2*.......... .........F"},
    };
    for (const GridCase &c : amigaCases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(showsGrid(view(c.bytes, c.columns, c.mode), c.cellW, c.cellH, c.layout, distinctColour, 0));
    }
    EXPECT_TRUE(messages().empty());
}

// PCDVP: 57 entries at most, rows from the header's CardCount, the final fill to the end of the
// row of place 57 (shifted). Wiz: 53 records, the final fill to the end of the row of place 53.
TEST_F(ViewTest, PcDvpAndWizPlaceTheirPicturesAndFill)
{
    const Bytes bmp57 = pcDvpSet(88, 130, true, 57, 57), bmp80 = pcDvpSet(88, 130, true, 80, 62),
                bmp10 = pcDvpSet(88, 130, true, 10, 57), jpeg176 = pcDvpSet(176, 260, false, 57, 57),
                wiz = wizSet();
    struct Case {
        GridCase grid;
        int tolerance;
    } cases[] = {
        {{"PCDVP, 4 columns", bmp57, 4, 1, 88, 130, "13*PPPP PFFF PPPP"}, 0},
        {{"PCDVP, 10 columns", bmp57, 10, 1, 88, 130, "5*PPPPPPPPPP PPPPPPPFFF"}, 0},
        {{"PCDVP, 5 columns", bmp57, 5, 1, 88, 130, "10*PPPPP PPPFF PPPPF"}, 0},
        {{"PCDVP, 1 column", bmp57, 1, 1, 88, 130, "53*P F 4*P"}, 0},
        // Rows for 80 pictures, 57 of the 62 entries taken, the rest of the grid black.
        {{"PCDVP, CardCount 80, 10 columns", bmp80, 10, 1, 88, 130, "5*PPPPPPPPPP PPPPPPPFFF 3*.........."}, 0},
        // Rows for 10 pictures: whatever lies below is cut off.
        {{"PCDVP, CardCount 10, 4 columns", bmp10, 4, 1, 88, 130, "3*PPPP"}, 0},
        {{"PCDVP 176, mode 1, 6 columns", jpeg176, 6, 1, 176, 260, "8*PPPPPP PPPPPF PPPPFF"}, kJpegTolerance},
        {{"PCDVP 176, mode 0, 6 columns", jpeg176, 6, 0, 88, 130, "8*PPPPPP PPPPPF PPPPFF"}, kJpegTolerance},
        {{"Wiz, mode 1, 3 columns", wiz, 3, 1, 176, 260, "17*PPP PPF"}, kJpegTolerance},
        {{"Wiz, mode 0, 10 columns", wiz, 10, 0, 88, 130, "5*PPPPPPPPPP PPPFFFFFFF"}, kJpegTolerance},
        {{"Wiz, mode 2, 4 columns", wiz, 4, 2, 88, 130, "13*PPPP PFFF"}, kJpegTolerance},
        {{"Wiz, mode 0, 5 columns", wiz, 5, 0, 88, 130, "10*PPPPP PPPFF"}, kJpegTolerance},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.grid.name);
        EXPECT_TRUE(showsGrid(view(c.grid.bytes, c.grid.columns, c.grid.mode), c.grid.cellW, c.grid.cellH,
                              c.grid.layout, distinctColour, c.tolerance));
    }
    EXPECT_TRUE(messages().empty());
}

// Pictures are copied as stored (PC, Amiga, 88-wide PCDVP), with no outline.
TEST_F(ViewTest, PicturesAreCopiedUnchangedWithoutOutline)
{
    std::vector<PcRecord> records;
    for (int32_t k = 0; k < 57; ++k)
        records.push_back(pcDirectRecord(cardPicture(88, 130, k)));
    PcHeader header;
    header.bitsPerPixel = 16;
    const Sheet pc = view(writePc(header, records), 10);
    const Bytes bmp = samplePcDvpBmp(88, 130, 24, 57);
    const Sheet pcdvp = view(bmp, 10);
    for (const int32_t k : {0, 1, 12, 52, 53, 56}) {
        SCOPED_TRACE("picture " + std::to_string(k));
        Picture expected = cardPicture(88, 130, k);
        EXPECT_TRUE(showsPicture(pcdvp, 88 * (k % 10), 130 * (k / 10), expected));
        for (uint32_t &p : expected.pixels)
            p = pixelFromColorWord(colorWord(p));
        EXPECT_TRUE(showsPicture(pc, 88 * (k % 10), 130 * (k / 10), expected));
    }
}

TEST_F(ViewTest, FillIsTheCallersColourWithRedInTheLowByte)
{
    const Bytes pc = pcSet(57, 57);
    for (const uint32_t color : {0x00112233u, 0x00000000u, 0x00FFFFFFu, 0x000000FFu}) {
        SCOPED_TRACE(hex(color));
        const Sheet shown = view(pc, 10, 1, color);
        const uint32_t pixel = (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
        EXPECT_TRUE(rectNear(shown, 7 * 88, 5 * 130, 3 * 88, 130, pixel));
    }
}

// Cell size by kind and mode; columns 0 takes the work area less 20 pixels, divided by the
// stored card width (88 for PC and Amiga, the header's for PCDVP, 176 for Wiz).
TEST_F(ViewTest, CellSizeAndColumnsFromTheWorkArea)
{
    PcHeader wide;
    wide.cardWidth = 200;
    wide.cardHeight = 300;
    const Bytes pc = writePc(PcHeader{}, {}), pcWide = writePc(wide, {}), amiga = amigaSet(59, 0),
                wiz = writeWiz({}), dvp88 = headerOnlyPcDvp(88, 130), dvp176 = headerOnlyPcDvp(176, 260), dvp120 = headerOnlyPcDvp(120, 180),
                dvp88high = headerOnlyPcDvp(88, 200), dvp2048 = headerOnlyPcDvp(2048, 2048, 3);
    struct Case {
        const char *name;
        const Bytes &bytes;
        int32_t workArea, columns, mode, width, height;
    } cases[] = {
        {"PC", pc, 1044, 0, 1, 11 * 88, 6 * 130},
        {"PC, header card size not used", pcWide, 1044, 0, 1, 11 * 88, 6 * 130},
        {"Amiga", amiga, 1044, 0, 0, 11 * 88, 6 * 130},
        {"PCDVP 88", dvp88, 1044, 0, 0, 11 * 88, 6 * 130},
        {"PCDVP 88 x 200 in any mode", dvp88high, 1044, 0, 0, 11 * 88, 6 * 200},
        {"PCDVP 176, mode 1", dvp176, 1044, 0, 1, 5 * 176, 12 * 260},
        {"PCDVP 176, mode 0: 88 x 130 cells, columns for 176", dvp176, 1044, 0, 0, 5 * 88, 12 * 130},
        {"PCDVP 176, mode 3", dvp176, 1044, 0, 3, 5 * 88, 12 * 130},
        {"PCDVP 120 x 180, mode 1", dvp120, 1044, 0, 1, 8 * 120, 8 * 180},
        {"PCDVP 120 x 180, mode 0", dvp120, 1044, 0, 0, 8 * 88, 8 * 130},
        {"PCDVP 2048, mode 0, one column", dvp2048, 1044, 1, 0, 88, 4 * 130},
        {"Wiz, mode 1", wiz, 1044, 0, 1, 5 * 176, 11 * 260},
        {"Wiz, mode 0", wiz, 1044, 0, 0, 5 * 88, 11 * 130},
        {"PC, work area 500", pc, 500, 0, 1, 5 * 88, 12 * 130},
        {"PC, work area 108: one column", pc, 108, 0, 1, 88, 60 * 130},
        {"Wiz, work area 500", wiz, 500, 0, 1, 2 * 176, 27 * 260},
        {"PC, 3 columns given", pc, 500, 3, 1, 3 * 88, 20 * 130},
        {"Wiz, 7 columns given", wiz, 1044, 7, 0, 7 * 88, 8 * 130},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DovaSetWorkAreaWidth(c.workArea);
        const Sheet shown = view(c.bytes, c.columns, c.mode);
        ASSERT_NE(shown.handle(), 0u);
        EXPECT_EQ(shown.width(), c.width);
        EXPECT_EQ(shown.height(), c.height);
    }
}

TEST_F(ViewTest, NoBitmapForFilesAndGridsItCannotShow)
{
    const Bytes pc = pcSet(57, 3), wiz = writeWiz({});
    struct Case {
        const char *name;
        Bytes bytes;
        int32_t workArea, columns, mode;
    } cases[] = {
        {"negative columns", pc, 1044, -1, 1},
        {"INT32_MIN columns", pc, 1044, INT32_MIN, 1},
        {"INT32_MAX columns", pc, 1044, INT32_MAX, 1},
        {"above 64 megapixels", wiz, 1044, 1500, 1},
        {"PCDVP two million rows", headerOnlyPcDvp(88, 130, 2000000), 1044, 1, 1},
        {"PCDVP CardCount INT32_MAX", headerOnlyPcDvp(88, 130, INT32_MAX), 1044, 1, 1},
        {"PCDVP card 2049 wide", headerOnlyPcDvp(2049, 260, 57), 1044, 1, 1},
        {"PCDVP card 2049 wide, mode 0", headerOnlyPcDvp(2049, 260, 57), 1044, 1, 0},
        {"PCDVP card 2049 high, mode 0", headerOnlyPcDvp(176, 2049, 57), 1044, 1, 0},
        {"PCDVP card of no width", headerOnlyPcDvp(0, 130, 57), 1044, 0, 1},
        {"PCDVP negative CardCount", headerOnlyPcDvp(88, 130, -100), 1044, 4, 1},
        {"work area narrower than a card", wiz, 195, 0, 1},
        {"work area of 0", pc, 0, 0, 1},
        {"work area INT32_MIN", pc, INT32_MIN, 0, 1},
        {"no cardset", {'P', 'C', 'D', 'V'}, 1044, 4, 1},
        {"empty file", {}, 1044, 4, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DovaSetWorkAreaWidth(c.workArea);
        const DovaBitmap shown = DovaView(nullptr, file(c.bytes).c_str(), kViewColor, c.columns, c.mode);
        EXPECT_EQ(shown, 0u);
        if (shown != 0)
            DovaFree(shown);
    }
    EXPECT_EQ(DovaView(nullptr, (folder_ / "no such file").string().c_str(), kViewColor, 4, 1), 0u);
    EXPECT_EQ(DovaView(nullptr, folder_.string().c_str(), kViewColor, 4, 1), 0u);
    EXPECT_EQ(DovaView(nullptr, nullptr, kViewColor, 4, 1), 0u);
    EXPECT_TRUE(messages().empty());
}

// A picture that cannot be decoded: one message, the pictures before it, nothing after it.
TEST_F(ViewTest, UndecodablePictureStopsPaintingWithOneMessage)
{
    auto broken = [](Bytes bytes, size_t from, size_t length) {
        std::fill_n(bytes.begin() + static_cast<ptrdiff_t>(from), length, 0x5A);
        return bytes;
    };
    // Entry 2 of a JPEG set: the stream after its length word is overwritten.
    std::vector<Bytes> jpegs;
    for (int32_t k = 0; k < 57; ++k)
        jpegs.push_back(encodeJpeg(solidPicture(88, 130, distinctColour(k)), 90));
    const size_t entry2 = kPcDvpHeaderBytes + 4 + jpegs[0].size() + 4 + jpegs[1].size() + 4;
    const Bytes pcdvpJpeg = broken(writePcDvp(PcDvpHeader{}, jpegs), entry2, jpegs[2].size());
    // Entry 2 of a BMP set.
    const Bytes bmps = pcDvpSet(88, 130, true, 57, 57);
    const size_t bmpSize = encodeBmp(solidPicture(88, 130, 0), 24).size();
    const Bytes pcdvpBmp = broken(bmps, kPcDvpHeaderBytes + 2 * bmpSize, 2);
    // Record 2 of a Wiz set.
    std::vector<Bytes> streams;
    for (int32_t k = 0; k < 53; ++k)
        streams.push_back(encodeJpeg(solidPicture(176, 260, distinctColour(k)), 90));
    streams[2] = Bytes(600, 0x5A);
    const Bytes wiz = writeWiz(streams);

    const struct {
        const char *name;
        const Bytes &bytes;
        int32_t mode;
    } cases[] = {{"PCDVP JPEG", pcdvpJpeg, 1}, {"PCDVP BMP", pcdvpBmp, 1}, {"Wiz", wiz, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = messages().size();
        const Sheet shown = view(c.bytes, 10, c.mode);
        ASSERT_EQ(messages().size(), before + 1);
        EXPECT_EQ(messages().back().text, "Something goes wrong!");
        EXPECT_EQ(messages().back().caption, "Error");
        ASSERT_NE(shown.handle(), 0u);
        EXPECT_EQ(shown.width(), 10 * 88);
        EXPECT_EQ(shown.height(), 6 * 130);
        EXPECT_TRUE(rectNear(shown, 0, 0, 88, 130, distinctColour(0), kJpegTolerance));
        EXPECT_TRUE(rectNear(shown, 88, 0, 88, 130, distinctColour(1), kJpegTolerance));
        EXPECT_TRUE(rectNear(shown, 176, 0, 8 * 88, 130, kBlack)) << "picture 2 and the rest of row 0";
        // Painting ends there: the fills after the pictures are not made either.
        EXPECT_TRUE(rectNear(shown, 0, 130, 10 * 88, 5 * 130, kBlack)) << "rows 1 to 5";
    }
}

} // namespace
} // namespace dovatest
