// The Wiz kind: faces stored suit after suit, outlines and corner pixels, plain cells, broken records.
#include "ApiSupport.h"

namespace dovatest {
namespace {

using namespace writers;

// 53 records of one colour each: distinctColour(k) for record k.
std::vector<Bytes> solidRecords(int32_t width = 176, int32_t height = 260)
{
    // The records are JPEG streams at quality 90, so colour checks on the decoded faces use
    // kJpegTolerance instead of exact equality.
    std::vector<Bytes> streams;
    for (int32_t k = 0; k < 53; ++k)
        streams.push_back(encodeJpeg(solidPicture(width, height, distinctColour(k)), 90));
    return streams;
}

// Record i >= 1 has suit (i - 1) / 13 and rank (i - 1) % 13 + 1: column = suit, row = rank - 1.
void cellOfRecord(int32_t i, int32_t &column, int32_t &row)
{
    // For example, record 14 gives column 13 / 13 = 1 and row 13 % 13 = 0, and record 52 gives
    // column 3, row 12. Record 0 has no cell here; the tests find it as the back in row 14, column
    // 0.
    column = (i - 1) / 13;
    row = (i - 1) % 13;
}

void expectWizFields(const SheetInfo &info)
{
    // AmigaKind and both palette colours are zero for Wiz. The card size and count stay 176 x 260
    // and 53 even in modes 0 and 2, where the sheet cells are halved.
    EXPECT_EQ(info.Kind, DOVA_KIND_WIZ);
    EXPECT_EQ(info.AmigaKind, 0);
    EXPECT_EQ(info.CardWidth, 176);
    EXPECT_EQ(info.CardHeight, 260);
    EXPECT_EQ(info.CardCount, 53);
    EXPECT_EQ(info.PaletteColor0, 0u);
    EXPECT_EQ(info.PaletteColor2, 0u);
}

class WizTest : public CardsetTest {};

TEST_F(WizTest, FullSizeSheet)
{
    const Loaded loaded = load(writeWiz(solidRecords()), 1);
    expectWizFields(loaded.info);
    // 704 is 4 columns of 176. 3900 is 15 rows of 260: 13 rank rows, a row of plain cells, and a
    // row holding the back.
    ASSERT_EQ(loaded.sheet.width(), 704);
    ASSERT_EQ(loaded.sheet.height(), 3900);

    // Record 14 (suit 1, rank 1) is face 1, record 40 (suit 3, rank 1) is face 3.
    EXPECT_TRUE(near(loaded.sheet.at(176 + 88, 130), distinctColour(14), kJpegTolerance));
    // 528 + 88 is the centre x of column 3, and y 130 is the centre of row 0, well away from the
    // outline.
    EXPECT_TRUE(near(loaded.sheet.at(528 + 88, 130), distinctColour(40), kJpegTolerance));
    for (int32_t i = 1; i <= 52; ++i) {
        int32_t column, row;
        cellOfRecord(i, column, row);
        const int32_t x = 176 * column, y = 260 * row;
        SCOPED_TRACE("record " + std::to_string(i));
        // Outlined, and the pixel one step inside the top-left corner is black too.
        EXPECT_TRUE(rectNear(loaded.sheet, x, y, 176, 1, kBlack));
        EXPECT_TRUE(rectNear(loaded.sheet, x, y + 259, 176, 1, kBlack));
        EXPECT_TRUE(rectNear(loaded.sheet, x, y, 1, 260, kBlack));
        EXPECT_TRUE(rectNear(loaded.sheet, x + 175, y, 1, 260, kBlack));
        // This check is exact, not a tolerance check, because this pixel is painted black and not
        // decoded from the JPEG.
        EXPECT_EQ(loaded.sheet.at(x + 1, y + 1), kBlack);
        // The interior starts at x + 2 on row y + 1 to step over the black corner pixel. The
        // column at x + 1 is checked on its own from y + 2.
        EXPECT_TRUE(rectNear(loaded.sheet, x + 2, y + 1, 173, 258, distinctColour(i), kJpegTolerance));
        EXPECT_TRUE(rectNear(loaded.sheet, x + 1, y + 2, 1, 257, distinctColour(i), kJpegTolerance));
    }
    // The back is outlined without the corner pixel.
    EXPECT_TRUE(isOutlinedCell(loaded.sheet, 0, 3640, 176, 260, distinctColour(0), kJpegTolerance));
    // Row 13 (y 3380) holds four plain cells. In row 14 the back is column 0, a plain cell is
    // column 1, and columns 2 and 3 stay black.
    for (int32_t column = 0; column < 4; ++column)
        EXPECT_TRUE(isPlainCell(loaded.sheet, 176 * column, 3380, 176, 260)) << "row 13, column " << column;
    EXPECT_TRUE(isPlainCell(loaded.sheet, 176, 3640, 176, 260));
    EXPECT_TRUE(rectNear(loaded.sheet, 352, 3640, 352, 260, kBlack));
    EXPECT_TRUE(messages().empty());
}

TEST_F(WizTest, ScaledSheet)
{
    const Bytes bytes = writeWiz(solidRecords());
    for (const int32_t mode : {0, 2}) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        const Loaded loaded = load(bytes, mode);
        expectWizFields(loaded.info);
        // Modes 0 and 2 both halve the cells: 352 is 4 x 88 and 1950 is 15 x 130, so the back row
        // starts at 1820 and the plain row at 1690.
        ASSERT_EQ(loaded.sheet.width(), 352);
        ASSERT_EQ(loaded.sheet.height(), 1950);
        for (int32_t i = 1; i <= 52; ++i) {
            int32_t column, row;
            cellOfRecord(i, column, row);
            EXPECT_TRUE(isOutlinedCell(loaded.sheet, 88 * column, 130 * row, 88, 130, distinctColour(i),
                                       kJpegTolerance))
                << "record " << i;
        }
        EXPECT_TRUE(isOutlinedCell(loaded.sheet, 0, 1820, 88, 130, distinctColour(0), kJpegTolerance));
        for (int32_t column = 0; column < 4; ++column)
            EXPECT_TRUE(isPlainCell(loaded.sheet, 88 * column, 1690, 88, 130)) << "row 13, column " << column;
        EXPECT_TRUE(isPlainCell(loaded.sheet, 88, 1820, 88, 130));
    }
}

TEST_F(WizTest, BrokenRecordStopsPaintingWithOneMessage)
{
    std::vector<Bytes> streams = solidRecords();
    // The stream opens with the JPEG start marker but holds no image, so decoding it fails.
    streams[2] = {0xFF, 0xD8, 'n', 'o', 't', 'h', 'i', 'n', 'g'};
    const Loaded loaded = load(writeWiz(streams), 1);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "Something goes wrong!");
    EXPECT_EQ(messages()[0].caption, "Error");
    expectWizFields(loaded.info);
    ASSERT_EQ(loaded.sheet.height(), 3900);
    // The back and record 1 are still shown while record 2 and everything later stay black. So the
    // back is painted first, records follow in stored order, and the first failure ends the
    // painting.
    EXPECT_TRUE(isOutlinedCell(loaded.sheet, 0, 3640, 176, 260, distinctColour(0), kJpegTolerance));
    EXPECT_TRUE(near(loaded.sheet.at(88, 130), distinctColour(1), kJpegTolerance)) << "record 1, face 0";
    // Record 2 is suit 0, rank 2, which is column 0, row 1, at y 260.
    EXPECT_TRUE(rectNear(loaded.sheet, 0, 260, 176, 260, kBlack)) << "record 2, face 4";
    EXPECT_TRUE(rectNear(loaded.sheet, 0, 3380, 704, 260, kBlack)) << "row 13 is not painted";
    EXPECT_TRUE(rectNear(loaded.sheet, 176, 3640, 176, 260, kBlack)) << "nor the final plain cell";
}

// Records that do not lie wholly inside the file are missing; that is no failure.
TEST_F(WizTest, ShortFileLeavesMissingRecordsBlack)
{
    const std::vector<Bytes> streams = solidRecords();
    // Only records 0 to 30 are written. Dropping the final byte leaves record 30 not wholly inside
    // the file.
    Bytes bytes = writeWiz(std::vector<Bytes>(streams.begin(), streams.begin() + 31));
    bytes.resize(bytes.size() - 1); // record 30 loses its last byte
    const Loaded loaded = load(bytes, 1);
    EXPECT_TRUE(messages().empty());
    expectWizFields(loaded.info);
    // Records 0 to 29 are there: suit 2 up to rank 3 (record 29).
    EXPECT_TRUE(near(loaded.sheet.at(176 + 88, 260 * 3 + 130), distinctColour(17), kJpegTolerance)) << "record 17";
    EXPECT_TRUE(near(loaded.sheet.at(352 + 88, 260 * 2 + 130), distinctColour(29), kJpegTolerance)) << "record 29";
    // Records 30 to 39 fill column 2 from row 3 to row 12: 10 cells of 260.
    EXPECT_TRUE(rectNear(loaded.sheet, 352, 260 * 3, 176, 260 * 10, kBlack)) << "records 30 to 39";
    EXPECT_TRUE(rectNear(loaded.sheet, 528, 0, 176, 3380, kBlack)) << "records 40 to 52";
    // The plain cells are still drawn, since missing records end neither painting nor the load.
    for (int32_t column = 0; column < 4; ++column)
        EXPECT_TRUE(isPlainCell(loaded.sheet, 176 * column, 3380, 176, 260));
    EXPECT_TRUE(isPlainCell(loaded.sheet, 176, 3640, 176, 260));
}

} // namespace
} // namespace dovatest
