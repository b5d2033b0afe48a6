// SwitchCard: the four cards of every rank of an Amiga-kind file in reversed order, in place;
// everything else byte for byte as it was; files it cannot switch left alone.
#include "ApiSupport.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace dovatest {
namespace {

using namespace writers;
namespace fs = std::filesystem;

// Names come in directory order, so the tests only compare them with single-name lists or count
// them.
std::vector<std::string> namesIn(const fs::path &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

// An Amiga file with `entries` palette entries written and `records` records of `cardBytes`
// bytes whose content tells them apart (byte 0 is the record number), then `tail` more bytes.
struct AmigaFile {
    Bytes bytes;
    // Every record has the same size, so record k starts at first + k * cardBytes; with first 118
    // and cardBytes 40, at(3) is 238.
    size_t first = 0; // offset of record 0
    size_t cardBytes = 0;

    size_t at(int32_t k) const { return first + static_cast<size_t>(k) * cardBytes; }
};

AmigaFile amigaFile(uint8_t depth, bool ham, size_t entries, uint32_t cardBytes, int32_t records, size_t tail = 0)
{
    AmigaHeader header;
    header.depth = depth;
    header.viewMode = ham ? kAmigaHamBit : 0;
    header.cardBytes = cardBytes;
    // The count is cast to a byte, so it is held at 255; 59 records give 59.
    header.cardCount = static_cast<uint8_t>(std::min(records, 255));
    header.infoValue = 0x01020304;
    std::vector<Rgb> palette(entries);
    for (size_t i = 0; i < entries; ++i)
        palette[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i * 3 + 1), static_cast<uint8_t>(i * 7 + 2)};
    AmigaFile f;
    // No records are passed here, so the size of these bytes is the offset of record 0; the test
    // checks it as 22 + 3 per palette entry.
    f.bytes = writeAmiga(header, palette, {});
    f.first = f.bytes.size();
    f.cardBytes = cardBytes;
    for (int32_t k = 0; k < records; ++k)
        for (uint32_t i = 0; i < cardBytes; ++i)
            f.bytes.push_back(static_cast<uint8_t>(i == 0 ? k : k * 37 + i * 11));
    f.bytes.resize(f.bytes.size() + tail, 0xEE);
    return f;
}

// A range that runs past the end of either buffer gives false instead of reading beyond it.
bool sameBytes(const Bytes &a, size_t aFrom, const Bytes &b, size_t bFrom, size_t length)
{
    return aFrom + length <= a.size() && bFrom + length <= b.size() &&
           std::equal(a.begin() + static_cast<ptrdiff_t>(aFrom), a.begin() + static_cast<ptrdiff_t>(aFrom + length),
                      b.begin() + static_cast<ptrdiff_t>(bFrom));
}

class SwitchCardTest : public CardsetTest {};

// Record 3 + 4g + i takes the place of record 3 + 4g + (3 - i); the palette has its full size,
// without the loaders' cap of 256 entries.
TEST_F(SwitchCardTest, ReversesEachRankAndLeavesTheRestAlone)
{
    // The cases vary depth, HAM, palette size, record size and trailing bytes; depth 10 writes all
    // 1024 entries and depth 40 writes none, and the switcher must step over exactly what was
    // written.
    struct Case {
        const char *name;
        uint8_t depth;
        bool ham;
        size_t entries;
        uint32_t cardBytes;
        int32_t records;
        size_t tail;
    } cases[] = {
        {"depth 5", 5, false, 32, 5 * 11 * 130, 59, 0},
        {"HAM depth 8, odd record size", 8, true, 64, 37, 59, 0},
        {"HAM depth 6, exactly 55 records", 6, true, 16, 6 * 11 * 130, 55, 0},
        {"depth 10: 1024 entries", 10, false, 1024, 100, 70, 13},
        {"HAM depth 1: one entry", 1, true, 1, 11, 59, 5},
        {"depth 40: no palette", 40, false, 0, 50, 60, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const AmigaFile f = amigaFile(c.depth, c.ham, c.entries, c.cardBytes, c.records, c.tail);
        // Depth 10 with 1024 entries puts record 0 at 22 + 3072 = 3094.
        ASSERT_EQ(f.first, 22 + 3 * c.entries);
        const std::string path = write(std::string("switch-") + std::to_string(c.depth), f.bytes);
        SwitchCard(path.c_str());
        const Bytes once = readBytes(path);
        ASSERT_EQ(once.size(), f.bytes.size());

        // Records 0 to 2 are not faces and must not move, nor anything before them.
        EXPECT_TRUE(sameBytes(once, 0, f.bytes, 0, f.at(3))) << "header, palette and records 0 to 2";
        // Records 3 to 54 are the 52 faces, so from record 55 on, trailing bytes included,
        // everything stays.
        EXPECT_TRUE(sameBytes(once, f.at(55), f.bytes, f.at(55), f.bytes.size() - f.at(55))) << "records from 55 on";
        // In the first group, records 3 to 6, record 3 now holds record 6 and record 6 holds
        // record 3; in the last group, 51 to 54, record 54 holds 51.
        EXPECT_EQ(once[f.at(3)], 6);
        EXPECT_EQ(once[f.at(4)], 5);
        EXPECT_EQ(once[f.at(5)], 4);
        EXPECT_EQ(once[f.at(6)], 3);
        EXPECT_EQ(once[f.at(54)], 51);
        for (int32_t group = 0; group < 13; ++group)
            for (int32_t i = 0; i < 4; ++i) {
                // Thirteen groups of four cover the 52 faces; in group 1, record 7 takes record
                // 10.
                const int32_t to = 3 + 4 * group + i, from = 3 + 4 * group + 3 - i;
                EXPECT_TRUE(sameBytes(once, f.at(to), f.bytes, f.at(from), f.cardBytes))
                    << "record " << to << " should hold record " << from;
            }

        // Reversing each group is its own inverse, so a second switch must give back the original
        // bytes.
        SwitchCard(path.c_str());
        EXPECT_EQ(readBytes(path), f.bytes) << "switched twice";
        // Only the file may remain in the folder, and removing it lets the next case start from an
        // empty folder.
        EXPECT_EQ(namesIn(folder_).size(), 1u) << "nothing left beside the file";
        fs::remove(path);
    }
    EXPECT_TRUE(messages().empty());
}

// What the switch means for the sheet: each row of faces reads right to left.
TEST_F(SwitchCardTest, SwitchedFileLoadsWithEachRankReversed)
{
    for (const bool ham : {false, true}) {
        SCOPED_TRACE(ham ? "HAM depth 6" : "depth 8");
        const std::string path = write(ham ? "ham" : "plain", sampleAmiga(ham ? 6 : 8, ham, 59));
        const Loaded before = loadPath(path);
        SwitchCard(path.c_str());
        const Loaded after = loadPath(path);
        ASSERT_EQ(after.sheet.width(), before.sheet.width());
        ASSERT_EQ(after.sheet.height(), before.sheet.height());
        for (int32_t row = 0; row < 15; ++row)
            for (int32_t column = 0; column < 4; ++column) {
                // Rows 0 to 12 are expected mirrored, column c showing the old column 3 - c; rows
                // 13 and 14 are expected as before.
                const int32_t from = row < 13 ? 3 - column : column;
                Picture cell = solidPicture(88, 130, 0);
                for (int32_t y = 0; y < 130; ++y)
                    for (int32_t x = 0; x < 88; ++x)
                        cell.set(x, y, before.sheet.at(88 * from + x, 130 * row + y));
                EXPECT_TRUE(showsPicture(after.sheet, 88 * column, 130 * row, cell))
                    << "column " << column << ", row " << row;
            }
    }
}

// Files whose 52 face records do not lie wholly inside them, files of other kinds and files that
// are no cardset: the same bytes, the same file (not written again).
TEST_F(SwitchCardTest, FilesItCannotSwitchAreLeftUntouched)
{
    // 55 records are just enough for 3 leading records plus 52 faces, so dropping one byte cuts
    // the last face short.
    Bytes lastByteShort = amigaFile(5, false, 32, 40, 55).bytes;
    lastByteShort.pop_back();
    // The switcher reads a depth-10 palette at its full 1024 entries, so it looks for record 0 at
    // 3094, while this file ends at 22 + 768 + 2360 = 3150, too short for 52 records.
    Bytes depth10Capped = amigaFile(10, false, 256, 40, 59).bytes; // records where the loaders look
    struct Case {
        const char *name;
        Bytes bytes;
    } cases[] = {
        {"Amiga, last face one byte short", lastByteShort},
        {"Amiga with 30 records", amigaFile(5, false, 32, 40, 30).bytes},
        {"Amiga header and palette alone", amigaFile(5, false, 32, 40, 0).bytes},
        {"Amiga depth 10 with 256 palette entries", depth10Capped},
        {"Amiga depth 31", amigaFile(31, false, 256, 40, 59).bytes},
        {"DOVA alone", {'D', 'O', 'V', 'A'}},
        {"PC", samplePc(false, 8)},
        {"PCDVP", samplePcDvpBmp(88, 130, 24, 3)},
        {"Wiz", writeWiz({encodeJpeg(solidPicture(16, 16, 0x808080), 90)})},
        {"no cardset", {'d', 'o', 'v', 'a', 1, 2, 3}},
        {"empty", {}},
    };
    // A timestamp thirty days back makes any write show up as a changed modification time.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 30);
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder, so the name check below sees only that case's file.
        const fs::path folder = folder_ / ("case-" + std::to_string(++n));
        const std::string path = write("case-" + std::to_string(n) + "/cardset", c.bytes);
        fs::last_write_time(path, old);
        struct stat before {};
        ASSERT_EQ(::stat(path.c_str(), &before), 0);

        SwitchCard(path.c_str());

        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        EXPECT_EQ(readBytes(path), c.bytes);
        // The same inode shows that the file was not swapped for another, not only that its bytes
        // are equal.
        EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
        EXPECT_TRUE(fs::last_write_time(path) == old) << "the file was written";
        EXPECT_EQ(namesIn(folder), std::vector<std::string>{"cardset"});
    }

    // A missing path must not be created, and a null path or a folder path must not be changed.
    const std::string missing = (folder_ / "no such file").string();
    SwitchCard(missing.c_str());
    EXPECT_FALSE(fs::exists(missing));
    SwitchCard(nullptr);
    SwitchCard(folder_.string().c_str());
    EXPECT_TRUE(fs::is_directory(folder_));
    EXPECT_TRUE(messages().empty());
}

TEST_F(SwitchCardTest, SwitchedFileKeepsItsPermissionsAndNothingIsLeftBesideIt)
{
    const AmigaFile f = amigaFile(4, false, 16, 20, 59);
    for (const auto perms : {fs::perms(0644), fs::perms(0600), fs::perms(0640), fs::perms(0750)}) {
        char octal[8];
        // The mode is shown in octal, as 644 or 750, to label the trace.
        std::snprintf(octal, sizeof octal, "%o", static_cast<unsigned>(perms));
        SCOPED_TRACE(octal);
        const std::string path = write("cardset", f.bytes);
        fs::permissions(path, perms, fs::perm_options::replace);
        SwitchCard(path.c_str());
        const Bytes once = readBytes(path);
        ASSERT_EQ(once.size(), f.bytes.size());
        EXPECT_EQ(once[f.at(3)], 6) << "switched";
        // Only the permission bits are compared, and they must match the ones set before the
        // switch.
        EXPECT_EQ(fs::status(path).permissions() & fs::perms::mask, perms);
        EXPECT_EQ(namesIn(folder_), std::vector<std::string>{"cardset"});
        fs::permissions(path, fs::perms(0644), fs::perm_options::replace);
        fs::remove(path);
    }
}

// The file cannot be replaced when its folder cannot be written to; it stays as it was.
TEST_F(SwitchCardTest, FileInAReadOnlyFolderStaysAsItWas)
{
    // The superuser can write into a read-only folder, so this check would mean nothing as root.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    const AmigaFile f = amigaFile(4, false, 16, 20, 59);
    const std::string path = write("cardset", f.bytes);
    // With 0555 no new entry can be made in the folder, so the file cannot be replaced there.
    fs::permissions(folder_, fs::perms(0555), fs::perm_options::replace);
    SwitchCard(path.c_str());
    const Bytes after = readBytes(path);
    const std::vector<std::string> names = namesIn(folder_);
    // Write access is given back before the checks, so that nothing later is blocked by the
    // read-only folder.
    fs::permissions(folder_, fs::perms(0755), fs::perm_options::replace);
    EXPECT_EQ(after, f.bytes);
    EXPECT_EQ(names, std::vector<std::string>{"cardset"});
}

} // namespace
} // namespace dovatest
