// The PCDVP kind: BMP and JPEG entries, full size and scaled sheets, the card count, broken entries.
#include "ApiSupport.h"

namespace dovatest {
namespace {

using namespace writers;

// Holds a header and its encoded entries, which file() passes together to writePcDvp.
struct Set {
    PcDvpHeader header;
    std::vector<Bytes> entries;
};

// `count` entries of one colour each (distinctColour(k)), as 24-bit BMPs or JPEG streams.
Set solidSet(int32_t width, int32_t height, bool bmp, int32_t count = 57)
{
    Set s;
    s.header.cardWidth = width;
    s.header.cardHeight = height;
    s.header.cardCount = count;
    // Entry k gets distinctColour(k), so a misplaced cell shows up as a wrong colour.
    for (int32_t k = 0; k < count; ++k) {
        const Picture p = solidPicture(width, height, distinctColour(k));
        s.entries.push_back(bmp ? encodeBmp(p, 24) : encodeJpeg(p, 90));
    }
    // A 24-bit BMP of one size always has the same length, so the first entry's size fits every
    // entry. For example, 88 × 130 needs no row padding (264 bytes per row), giving 34374 bytes.
    // JPEG lengths vary, so the header's default is kept.
    if (bmp)
        s.header.fixedCardBytes = static_cast<int32_t>(s.entries.front().size());
    return s;
}

Bytes file(const Set &s) { return writePcDvp(s.header, s.entries); }

// Cell of entry i: entry 0 (the back) in column 0 of row 14, entry i >= 1 in sheet order.
void cellOf(int32_t i, int32_t &column, int32_t &row)
{
    // For example, i = 6 gives column 1, row 1, and i = 56 gives column 3, row 13. The 56 faces
    // fill rows 0 to 13, and the back takes the first cell of row 14.
    column = i == 0 ? 0 : (i - 1) % 4;
    row = i == 0 ? 14 : (i - 1) / 4;
}

// A PCDVP record carries no Amiga kind and no palette colours. The size is the stored picture
// size.
void expectHeaderFields(const SheetInfo &info, int32_t width, int32_t height, int32_t count)
{
    EXPECT_EQ(info.Kind, DOVA_KIND_PCDVP);
    EXPECT_EQ(info.AmigaKind, 0);
    EXPECT_EQ(info.CardWidth, width);
    EXPECT_EQ(info.CardHeight, height);
    EXPECT_EQ(info.CardCount, count);
    EXPECT_EQ(info.PaletteColor0, 0u);
    EXPECT_EQ(info.PaletteColor2, 0u);
}

class PcDvpTest : public CardsetTest {};

// 88-wide BMP pictures are copied unchanged, without outlines, whatever the mode.
TEST_F(PcDvpTest, Bmp88GivesTheSameSheetInEveryMode)
{
    std::vector<Picture> pictures;
    std::vector<Bytes> entries;
    for (int32_t k = 0; k < 57; ++k) {
        // cardPicture gives each card different content, so an exact comparison also catches
        // swapped cells.
        pictures.push_back(cardPicture(88, 130, k));
        entries.push_back(encodeBmp(pictures.back(), 24));
    }
    ASSERT_EQ(entries.front().size(), 34374u); // 14 + 40 + 88 x 3 x 130
    PcDvpHeader header;
    header.fixedCardBytes = 34374;
    const Bytes bytes = writePcDvp(header, entries);
    // The file is the header followed by 57 entries of the fixed length, with no gaps.
    ASSERT_EQ(bytes.size(), kPcDvpHeaderBytes + 57 * 34374);

    // Modes 0 and 2 scale other PCDVP pictures, but an 88-wide BMP must give the same sheet as
    // mode 1.
    for (const int32_t mode : {1, 0, 2}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        const Loaded loaded = load(bytes, mode);
        expectHeaderFields(loaded.info, 88, 130, 57);
        ASSERT_EQ(loaded.sheet.width(), 352);
        ASSERT_EQ(loaded.sheet.height(), 1950);
        for (int32_t i = 0; i < 57; ++i) {
            int32_t column, row;
            cellOf(i, column, row);
            EXPECT_TRUE(showsPicture(loaded.sheet, 88 * column, 130 * row, pictures[i])) << "entry " << i;
        }
        // After the 57 entries, the plain cell 57 is painted, and the rest of row 14 stays black.
        EXPECT_TRUE(isPlainCell(loaded.sheet, 88, 1820, 88, 130));
        EXPECT_TRUE(rectNear(loaded.sheet, 176, 1820, 176, 130, kBlack));
    }
    EXPECT_TRUE(messages().empty());
}

// The game's case: 176 x 260 JPEG pictures in mode 1.
TEST_F(PcDvpTest, Jpeg176FullSizePlacement)
{
    const Loaded loaded = load(file(solidSet(176, 260, false)), 1);
    expectHeaderFields(loaded.info, 176, 260, 57);
    // The sheet size follows the picture size: 704 = 4 × 176 and 3900 = 15 × 260.
    ASSERT_EQ(loaded.sheet.width(), 704);
    ASSERT_EQ(loaded.sheet.height(), 3900);

    // The back lands in row 14 (3640 = 14 × 260). Entry 6 lands in column 1 of row 1. Entry 53 is
    // cell 52, which is column 0 of row 13 (3380).
    EXPECT_TRUE(rectNear(loaded.sheet, 0, 3640, 176, 260, distinctColour(0), kJpegTolerance)) << "the back";
    EXPECT_TRUE(rectNear(loaded.sheet, 0, 0, 176, 260, distinctColour(1), kJpegTolerance)) << "face 0";
    EXPECT_TRUE(rectNear(loaded.sheet, 176, 260, 176, 260, distinctColour(6), kJpegTolerance)) << "face 5";
    EXPECT_TRUE(rectNear(loaded.sheet, 0, 3380, 176, 260, distinctColour(53), kJpegTolerance)) << "extra 53";
    for (int32_t i = 1; i < 57; ++i) {
        int32_t column, row;
        cellOf(i, column, row);
        EXPECT_TRUE(rectNear(loaded.sheet, 176 * column, 260 * row, 176, 260, distinctColour(i), kJpegTolerance))
            << "entry " << i;
    }
    // The plain cell keeps its place as cell 57, now in 176 × 260 units.
    EXPECT_TRUE(isPlainCell(loaded.sheet, 176, 3640, 176, 260));
    EXPECT_TRUE(rectNear(loaded.sheet, 352, 3640, 352, 260, kBlack));
    EXPECT_TRUE(messages().empty());
}

TEST_F(PcDvpTest, EveryModeButOneIsScaledToOutlinedSmallCells)
{
    const Bytes bytes = file(solidSet(176, 260, false));
    // Any mode other than 1 scales, including the out-of-range values -1 and 7.
    for (const int32_t mode : {0, 2, -1, 7}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        const Loaded loaded = load(bytes, mode);
        expectHeaderFields(loaded.info, 176, 260, 57); // the stored picture size, not the cell size
        ASSERT_EQ(loaded.sheet.width(), 352);
        ASSERT_EQ(loaded.sheet.height(), 1950);
        for (int32_t i = 0; i < 57; ++i) {
            int32_t column, row;
            cellOf(i, column, row);
            // Scaled pictures are drawn as outlined 88 × 130 cells, with the entry's colour inside
            // the outline.
            EXPECT_TRUE(isOutlinedCell(loaded.sheet, 88 * column, 130 * row, 88, 130, distinctColour(i),
                                       kJpegTolerance))
                << "entry " << i;
        }
        EXPECT_TRUE(isPlainCell(loaded.sheet, 88, 1820, 88, 130));
    }
}

// The entry layout follows FixedCardBytes alone; only BMP pictures 88 wide skip the stretch.
TEST_F(PcDvpTest, EntryLayoutAndPictureSizeDecideCopyOrStretch)
{
    struct Case {
        const char *name;
        int32_t width, height;
        bool bmp;
        int32_t mode;
        int32_t sheetWidth, sheetHeight, cellWidth, cellHeight;
        // Outlined is expected exactly when the picture is stretched: scaled modes, except for
        // 88-wide BMPs.
        bool outlined;
    } cases[] = {
        {"176 x 260 BMP, full size", 176, 260, true, 1, 704, 3900, 176, 260, false},
        {"176 x 260 BMP, scaled", 176, 260, true, 0, 352, 1950, 88, 130, true},
        {"88 x 130 JPEG, full size", 88, 130, false, 1, 352, 1950, 88, 130, false},
        {"88 x 130 JPEG, scaled", 88, 130, false, 0, 352, 1950, 88, 130, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The 88 × 130 JPEG case shows that width alone does not skip the stretch, because a JPEG
        // of that size is still stretched and outlined in mode 0.
        const Loaded loaded = load(file(solidSet(c.width, c.height, c.bmp)), c.mode);
        expectHeaderFields(loaded.info, c.width, c.height, 57);
        ASSERT_EQ(loaded.sheet.width(), c.sheetWidth);
        ASSERT_EQ(loaded.sheet.height(), c.sheetHeight);
        // BMP pixels must match exactly. JPEG pixels may differ by up to kJpegTolerance per
        // channel.
        const int tolerance = c.bmp ? 0 : kJpegTolerance;
        // Samples the back, the first and last faces, a face in column 1 and one in the last full
        // row.
        for (const int32_t i : {0, 1, 6, 53, 56}) {
            int32_t column, row;
            cellOf(i, column, row);
            const int32_t x = c.cellWidth * column, y = c.cellHeight * row;
            if (c.outlined)
                EXPECT_TRUE(isOutlinedCell(loaded.sheet, x, y, c.cellWidth, c.cellHeight, distinctColour(i), tolerance))
                    << "entry " << i;
            else
                EXPECT_TRUE(rectNear(loaded.sheet, x, y, c.cellWidth, c.cellHeight, distinctColour(i), tolerance))
                    << "entry " << i;
        }
        EXPECT_TRUE(isPlainCell(loaded.sheet, c.cellWidth, 14 * c.cellHeight, c.cellWidth, c.cellHeight));
    }
}

TEST_F(PcDvpTest, CardCountSetsTheRowsOfTheSheet)
{
    // 61 entries are always written; the header says how many are read.
    Set s = solidSet(88, 130, true, 61);
    struct Case {
        int32_t cardCount;
        int32_t sheetHeight;
    } cases[] = {{53, 1820}, {57, 1950}, {61, 2080}, {3, 130}, {0, 130}};
    for (const Case &c : cases) {
        SCOPED_TRACE("CardCount " + std::to_string(c.cardCount));
        s.header.cardCount = c.cardCount;
        // Both modes must agree, because an 88-wide BMP is never stretched.
        for (const int32_t mode : {1, 0}) {
            SCOPED_TRACE("mode " + std::to_string(mode));
            const Loaded loaded = load(file(s), mode);
            EXPECT_EQ(loaded.info.CardCount, c.cardCount);
            ASSERT_EQ(loaded.sheet.width(), 352);
            ASSERT_EQ(loaded.sheet.height(), c.sheetHeight);
            // Entries in file order, each into its cell: entry 0 into cell 56 (row 14, column 0),
            // entry i >= 1 into cell i - 1, so entry 57 covers the back; then the plain cell 57.
            const size_t cells = 4 * static_cast<size_t>(c.sheetHeight / 130);
            std::vector<uint32_t> expected(cells, kBlack);
            // Entries whose cell lies outside the sheet are not painted. With a count of 53 there
            // are 56 cells, so cell 56 does not exist and the back is missing. With a count of 3
            // there are 4 cells, so only entries 1 and 2 appear.
            for (int32_t i = 0; i < c.cardCount; ++i) {
                const size_t cell = i == 0 ? 56 : static_cast<size_t>(i - 1);
                if (cell < cells)
                    expected[cell] = distinctColour(i);
            }
            for (size_t cell = 0; cell < cells; ++cell) {
                const int32_t x = 88 * static_cast<int32_t>(cell % 4), y = 130 * static_cast<int32_t>(cell / 4);
                // Cell 57 exists only on sheets of 15 or more rows. On the 16-row sheet the plain
                // cell covers entry 58, while entries 59 and 60 fill cells 58 and 59.
                if (cell == 57)
                    EXPECT_TRUE(isPlainCell(loaded.sheet, x, y, 88, 130));
                else
                    EXPECT_TRUE(rectNear(loaded.sheet, x, y, 88, 130, expected[cell])) << "cell " << cell;
            }
        }
    }
}

// The broken cases below use 2049 for one side; the test expects such a picture to be rejected
// like a damaged stream.
Bytes jpegDeclaring(int32_t width, int32_t height) { return encodeJpeg(solidPicture(width, height, 0x808080), 50); }

// A picture the decoder rejects ends the load: one message, the sheet as far as it was painted.
TEST_F(PcDvpTest, BrokenThirdEntryStopsPaintingWithOneMessage)
{
    Bytes badMagic = encodeBmp(solidPicture(88, 130, 0x123456), 24);
    badMagic[0] = 'X';
    Bytes sixteenBits = encodeBmp(solidPicture(88, 130, 0x123456), 24);
    // Offset 28 is the bits-per-pixel field of the BMP info header: 14 bytes of file header plus
    // 14 bytes into the info header.
    putU16le(sixteenBits, 28, 16);
    Bytes cutJpeg = encodeJpeg(solidPicture(88, 130, 0x123456), 90);
    // A 20-byte JPEG stream ends inside its header.
    cutJpeg.resize(20);
    struct Case {
        const char *name;
        bool bmp;
        Bytes broken;
    } cases[] = {
        {"JPEG: bytes of no picture", false, {'n', 'o', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'}},
        {"JPEG: empty stream", false, {}},
        {"JPEG: start and end markers only", false, {0xFF, 0xD8, 0xFF, 0xD9}},
        {"JPEG: cut inside its header", false, cutJpeg},
        {"JPEG: declares 2049 x 8", false, jpegDeclaring(2049, 8)},
        {"JPEG: declares 8 x 2049", false, jpegDeclaring(8, 2049)},
        {"BMP: bad magic", true, badMagic},
        {"BMP: 16 bits per pixel", true, sixteenBits},
    };
    for (const Case &c : cases) {
        for (const int32_t mode : {1, 0}) {
            SCOPED_TRACE(std::string(c.name) + ", mode " + std::to_string(mode));
            Set s = solidSet(88, 130, c.bmp);
            // Entry 2 is the third entry in file order, which belongs to cell 1 (column 1 of row
            // 0). Entries 0 and 1 come before it.
            s.entries[2] = c.broken;
            // Only messages added by this load are counted, because earlier cases leave theirs in
            // the list.
            const size_t before = messages().size();
            const Loaded loaded = load(file(s), mode);

            ASSERT_EQ(messages().size(), before + 1);
            EXPECT_EQ(messages().back().text, "Something goes wrong!");
            EXPECT_EQ(messages().back().caption, "Error");
            expectHeaderFields(loaded.info, 88, 130, 57);
            ASSERT_EQ(loaded.sheet.width(), 352);
            ASSERT_EQ(loaded.sheet.height(), 1950);
            const int tolerance = c.bmp ? 0 : kJpegTolerance;
            // Mode 1 copies the picture, and an 88-wide BMP is copied in every mode, so only JPEGs
            // in mode 0 show the outlined form.
            if (mode == 1 || c.bmp) {
                EXPECT_TRUE(rectNear(loaded.sheet, 0, 1820, 88, 130, distinctColour(0), tolerance)) << "entry 0";
                EXPECT_TRUE(rectNear(loaded.sheet, 0, 0, 88, 130, distinctColour(1), tolerance)) << "entry 1";
            } else {
                EXPECT_TRUE(isOutlinedCell(loaded.sheet, 0, 1820, 88, 130, distinctColour(0), tolerance));
                EXPECT_TRUE(isOutlinedCell(loaded.sheet, 0, 0, 88, 130, distinctColour(1), tolerance));
            }
            // Painting stops at the broken entry. Cells 1 to 3, rows 1 to 13 (1690 = 13 × 130) and
            // the rest of row 14 stay black, so the plain cell is never painted.
            EXPECT_TRUE(rectNear(loaded.sheet, 88, 0, 264, 130, kBlack)) << "entries 2 to 4";
            EXPECT_TRUE(rectNear(loaded.sheet, 0, 130, 352, 1690, kBlack)) << "entries 5 to 56";
            EXPECT_TRUE(rectNear(loaded.sheet, 88, 1820, 264, 130, kBlack)) << "no final plain cell";
        }
    }
}

// Wherever the broken picture lies, and whichever pictures around it were decoded at the same time,
// the sheet shows exactly the pictures before it.
TEST_F(PcDvpTest, ABrokenEntryAnywhereLeavesThePicturesBeforeItOnly)
{
    // Gives pixel coordinates instead of column and row. For example, entry 9 is cell 8, which
    // lies at (0, 260), and entry 0 lies at (0, 1820).
    const auto cellOf = [](int32_t i) {
        return i == 0 ? std::pair{0, 1820} : std::pair{(i - 1) % 4 * 88, (i - 1) / 4 * 130};
    };
    // The broken entry is placed at the first face, in the middle, and at the last two entries.
    // With broken = 1, only the back is painted.
    for (const int32_t broken : {1, 9, 30, 55, 56}) {
        for (const bool bmp : {false, true}) {
            SCOPED_TRACE("entry " + std::to_string(broken) + (bmp ? ", BMP" : ", JPEG"));
            Set s = solidSet(88, 130, bmp);
            Bytes &entry = s.entries[static_cast<size_t>(broken)];
            if (bmp)
                entry[0] = 'X'; // same length, no BMP
            else
                entry = Bytes{'n', 'o', 'n', 'e'};
            const size_t before = messages().size();
            const Loaded loaded = load(file(s), 1);
            ASSERT_EQ(messages().size(), before + 1);
            ASSERT_EQ(loaded.sheet.height(), 1950);
            for (int32_t i = 0; i <= 56; ++i) {
                const auto [x, y] = cellOf(i);
                const uint32_t expected = i < broken ? distinctColour(i) : kBlack;
                // Black cells are compared exactly. Only decoded JPEG pictures get the tolerance.
                EXPECT_TRUE(rectNear(loaded.sheet, x, y, 88, 130, expected, bmp || i >= broken ? 0 : kJpegTolerance))
                    << "entry " << i;
            }
            // Cell 57 stays black, because the plain cell is painted only after every entry has
            // loaded.
            EXPECT_TRUE(rectNear(loaded.sheet, 88, 1820, 88, 130, kBlack)) << "no final plain cell";
        }
    }
}

} // namespace
} // namespace dovatest
