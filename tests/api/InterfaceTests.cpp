// Kind recognition, files that are no cardset, bitmap handles and the fill colour of plain cells.
#include "ApiSupport.h"

#include <cstring>
#include <unistd.h>

namespace dovatest {
namespace {

using namespace writers;

// Compares every byte of the record with a memset-zeroed one, so a record counts as empty only
// when Kind, Bitmap and every other field are all zero; this is the result expected for anything
// that is not a cardset.
bool allZero(const SheetInfo &info)
{
    SheetInfo zero;
    std::memset(&zero, 0, sizeof zero);
    return std::memcmp(&info, &zero, sizeof info) == 0;
}

// Overwrites the first bytes in place and keeps the length, so the rest of a valid file stays
// intact and only the magic differs; the input must be at least as long as the prefix, because
// nothing checks this.
Bytes withPrefix(Bytes bytes, const std::string &prefix)
{
    for (size_t i = 0; i < prefix.size(); ++i)
        bytes[i] = static_cast<uint8_t>(prefix[i]);
    return bytes;
}

// Holds the characters without a terminator, so text("DOVA") is exactly 4 bytes.
Bytes text(const std::string &s) { return Bytes(s.begin(), s.end()); }

class KindTest : public CardsetTest {};

TEST_F(KindTest, FirstBytesDecideTheKind)
{
    const Bytes pc = samplePc(false, 2);
    const Bytes pcdvp = samplePcDvpBmp(88, 130, 24, 2);
    struct Case {
        const char *name;
        Bytes bytes;
        // A kind of -1 makes the loop expect the all-zero record instead of a Kind and a bitmap
        // handle.
        int32_t kind; // -1: not a cardset
    } cases[] = {
        {"PC", pc, DOVA_KIND_PC},
        {"Amiga", sampleAmiga(4, false, 3), DOVA_KIND_AMIGA},
        {"Amiga with HAM", sampleAmiga(6, true, 3), DOVA_KIND_AMIGA_HAM},
        {"PCDVP", pcdvp, DOVA_KIND_PCDVP},
        {"Wiz", writeWiz({}), DOVA_KIND_WIZ},
        {"bare DOVA magic", text("DOVA"), DOVA_KIND_AMIGA},
        {"Wizard", text("Wizard and more bytes after it"), DOVA_KIND_WIZ},
        {"PCDVP with a sixth letter", withPrefix(pcdvp, "PCDVPX"), DOVA_KIND_PCDVP},
        // Near misses: the comparison is exact and case-sensitive.
        {"lower-case pcdova", withPrefix(pc, "pcdova"), -1},
        {"PCDOVB", withPrefix(pc, "PCDOVB"), -1},
        {"PCDOV cut short", text("PCDOV"), -1},
        {"Pcdvp", withPrefix(pcdvp, "Pcdvp"), -1},
        {"PCDV", text("PCDV"), -1},
        {"DOV", text("DOV"), -1},
        {"dova", withPrefix(sampleAmiga(4, false, 3), "dova"), -1},
        {"WIZ", text("WIZ and more"), -1},
        {"Wi", text("Wi"), -1},
        {"magic one byte late", text(" Wiz"), -1},
        {"a BMP file", encodeBmp(solidPicture(4, 4, 0x808080), 24), -1},
        {"a JPEG stream", encodeJpeg(solidPicture(8, 8, 0x808080), 90), -1},
    };
    // SCOPED_TRACE adds the case name to any failure, because all cases share the same two
    // expectations.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded loaded = load(c.bytes);
        if (c.kind < 0) {
            EXPECT_TRUE(allZero(loaded.info));
        } else {
            EXPECT_EQ(loaded.info.Kind, c.kind);
            // A recognised kind must also come with a sheet, even for a bare 4-byte "DOVA" magic.
            EXPECT_NE(loaded.info.Bitmap, 0u);
        }
    }
    // No case, not even a rejected one, may raise a message.
    EXPECT_TRUE(messages().empty());
}

TEST_F(KindTest, FilesThatCannotBeReadGiveAnEmptyRecord)
{
    // A missing file, an empty file, a folder and a null path all give the empty record and no
    // message.
    EXPECT_TRUE(allZero(DovaLoad(nullptr, (folder_ / "no such file").string().c_str(), kGameColor, 1)));
    EXPECT_TRUE(allZero(DovaLoad(nullptr, write("empty", {}).c_str(), kGameColor, 1)));
    EXPECT_TRUE(allZero(DovaLoad(nullptr, folder_.string().c_str(), kGameColor, 1))); // a folder
    EXPECT_TRUE(allZero(DovaLoad(nullptr, nullptr, kGameColor, 1)));
    EXPECT_TRUE(messages().empty());
}

TEST(Handles, AreNonzeroDistinctAndFreedExactlyOnce)
{
    // Uses its own temporary file, named after the process id, instead of the fixture's folder, so
    // concurrent test processes do not share it.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("dova-api-handles-" + std::to_string(::getpid()));
    ASSERT_TRUE(writeFile(path.string(), samplePc(true, 1)));
    const SheetInfo first = DovaLoad(nullptr, path.string().c_str(), kGameColor, 1);
    // Loading the same file twice must give two separate sheets, each with its own handle.
    const SheetInfo second = DovaLoad(nullptr, path.string().c_str(), kGameColor, 1);
    // The file is deleted before the handles are used, so the sheets must not depend on it.
    std::filesystem::remove(path);
    ASSERT_NE(first.Bitmap, 0u);
    ASSERT_NE(second.Bitmap, 0u);
    EXPECT_NE(first.Bitmap, second.Bitmap);

    int32_t width = -1, height = -1;
    EXPECT_EQ(DovaBitmapSize(first.Bitmap, &width, &height), 1);
    // 352 = 4 columns × 88 and 1950 = 15 rows × 130.
    EXPECT_EQ(width, 352);
    EXPECT_EQ(height, 1950);
    EXPECT_NE(DovaBitmapPixels(first.Bitmap), nullptr);

    EXPECT_EQ(DovaFree(first.Bitmap), 1);
    // A second free of the same handle reports 0. After that, the size query also reports 0 and
    // writes 0 to both outputs.
    EXPECT_EQ(DovaFree(first.Bitmap), 0);
    EXPECT_EQ(DovaBitmapSize(first.Bitmap, &width, &height), 0);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    EXPECT_EQ(DovaBitmapPixels(first.Bitmap), nullptr);

    // The other sheet is untouched by freeing the first.
    EXPECT_EQ(DovaBitmapSize(second.Bitmap, nullptr, nullptr), 1);
    // Zero, a value that was never returned by DovaLoad, and an offset from a live handle are all
    // refused with 0, and none of them frees the second sheet.
    EXPECT_EQ(DovaFree(0), 0);
    EXPECT_EQ(DovaFree(0xDEADBEEF), 0);
    EXPECT_EQ(DovaFree(second.Bitmap + 1000), 0);
    EXPECT_EQ(DovaFree(second.Bitmap), 1);
}

class FillColourTest : public CardsetTest {};

// The caller's 0x00BBGGRR colour + 0x101010 as one integer addition; pixels read back as 0x00RRGGBB.
TEST_F(FillColourTest, PlainCellsUseTheColourPlus101010WithCarries)
{
    // The carries cross channel boundaries and anything above bit 23 is lost. For example,
    // 0x0A0B0C + 0x101010 = 0x1A1B1C, and swapping the byte order gives 0x1C1B1A.
    struct Case {
        uint32_t color;
        uint32_t pixel;
    } cases[] = {
        {0x804010, 0x205090}, // the game's colour gives 0x905020
        {0x000000, 0x101010},
        {0x0000F0, 0x001110}, // red 0xF0 overflows into green: 0x101100
        {0x00F000, 0x100011}, // green into blue: 0x110010
        {0xF00000, 0x101000}, // blue overflows out of the colour: 0x1001010
        {0xFFFFFF, 0x0F1010}, // 0x110100F
        {0x0A0B0C, 0x1C1B1A},
    };
    PcHeader header;
    header.cardCount = 0;
    // With a count of 0 and no records, the only thing painted is the plain cell, so its colour
    // can be checked alone.
    const Bytes noRecords = writePc(header, {});
    for (const Case &c : cases) {
        SCOPED_TRACE(hex(c.color));
        // Mode 1 and the caller's colour are passed for each case.
        const Loaded loaded = load(noRecords, 1, c.color);
        // The plain cell is cell 57: column 1 of row 14, at x 88 and y 1820.
        EXPECT_TRUE(isPlainCell(loaded.sheet, 88, 1820, 88, 130, c.pixel));
        // Nothing else is painted on a sheet without records.
        EXPECT_TRUE(rectNear(loaded.sheet, 0, 0, 352, 1820, kBlack));
        // The two cells to the right of the plain cell in row 14 stay black.
        EXPECT_TRUE(rectNear(loaded.sheet, 176, 1820, 176, 130, kBlack));
    }
}

} // namespace
} // namespace dovatest
