// DovaInfo: the values of each kind, the 2^n rule, the header texts, files that are no cardset,
// the wait cursor, and that nothing but the header is read.
#include "ApiSupport.h"

#include <climits>
#include <cstring>

namespace dovatest {
namespace {

using namespace writers;

// Zeroes the whole record first, so text fields, the bytes after their NULs and any padding are
// zero for the memcmp in expectRecord.
CardsetInfo record(int32_t kind, int32_t cardBytes, int32_t dataBytes, int32_t width, int32_t height, int32_t colors,
                   int32_t count, int32_t reserved = 0)
{
    CardsetInfo info;
    std::memset(&info, 0, sizeof info);
    info.Kind = kind;
    info.CardBytes = cardBytes;
    info.DataBytes = dataBytes;
    info.CardWidth = width;
    info.CardHeight = height;
    info.Colors = colors;
    info.CardCount = count;
    info.Reserved = reserved;
    return info;
}

void setText(char *field, size_t size, const std::string &text)
{
    // The text must leave room for its NUL; a failed ASSERT returns from setText only, and the
    // field stays as it was.
    ASSERT_LT(text.size(), size);
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), text.size());
}

// Copies the six header texts into an expected record, each through setText.
CardsetInfo withTexts(CardsetInfo info, const PcDvpHeader &h)
{
    setText(info.Creator, sizeof info.Creator, h.creator);
    setText(info.Mail, sizeof info.Mail, h.mail);
    setText(info.Website, sizeof info.Website, h.website);
    setText(info.Comment, sizeof info.Comment, h.comment);
    setText(info.Category, sizeof info.Category, h.category);
    setText(info.Date, sizeof info.Date, h.date);
    return info;
}

// What DovaInfo answers for anything that is no cardset: Kind -1 and every other byte zero.
CardsetInfo unknownRecord() { return record(-1, 0, 0, 0, 0, 0, 0); }

// strnlen stops at the end of the field when the field has no NUL.
std::string textOf(const char *field, size_t size) { return std::string(field, strnlen(field, size)); }

// Field by field for a readable failure, then byte for byte: the bytes after each text's NUL
// are part of the record too.
void expectRecord(const CardsetInfo &got, const CardsetInfo &expected)
{
    EXPECT_EQ(got.Kind, expected.Kind);
    EXPECT_EQ(got.CardBytes, expected.CardBytes);
    EXPECT_EQ(got.DataBytes, expected.DataBytes);
    EXPECT_EQ(got.CardWidth, expected.CardWidth);
    EXPECT_EQ(got.CardHeight, expected.CardHeight);
    EXPECT_EQ(got.Colors, expected.Colors);
    EXPECT_EQ(got.CardCount, expected.CardCount);
    EXPECT_EQ(got.Reserved, expected.Reserved);
    auto expectText = [](const char *name, const char *field, const char *expectedField, size_t size) {
        EXPECT_EQ(textOf(field, size), textOf(expectedField, size)) << name;
    };
    expectText("Creator", got.Creator, expected.Creator, sizeof got.Creator);
    expectText("Mail", got.Mail, expected.Mail, sizeof got.Mail);
    expectText("Website", got.Website, expected.Website, sizeof got.Website);
    expectText("Comment", got.Comment, expected.Comment, sizeof got.Comment);
    expectText("Category", got.Category, expected.Category, sizeof got.Category);
    expectText("Date", got.Date, expected.Date, sizeof got.Date);
    EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << "the records differ somewhere";
}

// Only the header is written, since writePc gets no cards.
Bytes pcHeader(uint16_t width, uint16_t height, uint8_t bitsPerPixel, uint8_t count)
{
    PcHeader h;
    h.cardWidth = width;
    h.cardHeight = height;
    h.bitsPerPixel = bitsPerPixel;
    h.cardCount = count;
    return writePc(h, {});
}

// The palette is sized by amigaPaletteEntries. infoValue comes back as DataBytes, its low 24 bits:
// 0xAB654321 reads 0x654321 and 0xFF000000 reads 0. A cardBytes that is given comes back as
// CardBytes unchanged.
Bytes amigaHeader(uint8_t depth, bool ham, uint8_t count, uint32_t infoValue = 0,
                  std::optional<uint32_t> cardBytes = std::nullopt)
{
    AmigaHeader h;
    h.depth = depth;
    h.viewMode = ham ? kAmigaHamBit : 0;
    h.cardCount = count;
    h.infoValue = infoValue;
    h.cardBytes = cardBytes;
    return writeAmiga(h, std::vector<Rgb>(static_cast<size_t>(amigaPaletteEntries(depth, ham))), {});
}

// A default header apart from BitsPerPixel, with no entries: the expected records read 88 x 130
// and 57 cards.
Bytes pcDvpHeader(int32_t bitsPerPixel)
{
    PcDvpHeader h;
    h.bitsPerPixel = bitsPerPixel;
    return writePcDvp(h, {});
}

Bytes text(const std::string &s) { return Bytes(s.begin(), s.end()); }

class InfoTest : public CardsetTest {
protected:
    // Writes each case to a new numbered file in the test's folder and returns DovaInfo's record;
    // InfoTest keeps its own counter because CardsetTest's is private.
    CardsetInfo info(const Bytes &bytes)
    {
        return DovaInfo(write("cardset-" + std::to_string(++files_), bytes).c_str());
    }

private:
    int files_ = 0;
};

// Colors follows 2 to the BitsPerPixel: 16 gives 65536, 15 gives 32768, 0 gives 1, 31 wraps to
// INT32_MIN and 32 or more gives 0, while a negative value gives 1. Amiga CardBytes here is depth
// × 1430, 7150 for depth 5, or the value passed to amigaHeader. HAM counts two bits fewer for
// Colors, so HAM8 reports 64 and HAM at depth 1 reports 1.
TEST_F(InfoTest, ValuesOfEachKind)
{
    // A PCDVP file as the editor writes it: JPEG entries of 176 x 260, or 24-bit BMPs of 88 x 130.
    PcDvpHeader editor;
    editor.cardWidth = 176;
    editor.cardHeight = 260;
    editor.creator = "Creator of the deck";
    editor.mail = "deck@example.org";
    editor.website = "https://example.org/deck";
    editor.comment = "Fifty-seven pictures";
    editor.category = "Normal";
    editor.date = "12.03.2004";
    // The same JPEG fills all 57 entries.
    const Bytes jpeg = encodeJpeg(cardPicture(176, 260, 1), 75);
    // DataBytes is everything after the 1104-byte PCDVP header, whose last text, Date, ends at
    // 1080 + 24 = 1104.
    const Bytes editorJpeg = writePcDvp(editor, std::vector<Bytes>(57, jpeg));
    PcDvpHeader editorSmall = editor;
    editorSmall.cardWidth = 88;
    editorSmall.cardHeight = 130;
    const Bytes bmp = encodeBmp(cardPicture(88, 130, 1), 24);
    // The BMP's size, 34374 = 54 + 130 rows of 88 × 3 = 264 bytes, becomes the header's CardBytes
    // and is reported as stored.
    editorSmall.fixedCardBytes = static_cast<int32_t>(bmp.size());
    const Bytes editorBmp = writePcDvp(editorSmall, std::vector<Bytes>(57, bmp));

    // Every header field set to a value of its own.
    PcDvpHeader odd;
    // Each field gets a value of its own, so a number read from the wrong place would show.
    odd.fixedCardBytes = 111;
    odd.dataBytes = 222;
    odd.cardWidth = 333;
    odd.cardHeight = 444;
    odd.bitsPerPixel = 8;
    odd.cardCount = 555;
    odd.reserved = 666;
    odd.category = "SoftPorn";
    odd.date = "today";
    PcDvpHeader negative;
    // Negative numbers come back as stored, except that BitsPerPixel -5 gives Colors 1.
    negative.fixedCardBytes = -1;
    negative.dataBytes = -2;
    negative.cardWidth = -3;
    negative.cardHeight = -4;
    negative.bitsPerPixel = -5;
    negative.cardCount = -6;
    negative.reserved = -7;

    // The Wiz magic followed by zeros up to the full header length.
    Bytes wizHeader = text("Wiz");
    wizHeader.resize(kWizHeaderBytes, 0);

    // 2^24, reported for 24-bit PCDVP files and for each Wiz case.
    const int32_t kTrueColour = 16777216;
    struct Case {
        const char *name;
        Bytes bytes;
        CardsetInfo expected;
    } cases[] = {
        {"PC direct colour", samplePc(true, 57), record(DOVA_KIND_PC, 0, 0, 88, 130, 65536, 57)},
        {"PC palettised, header only", pcHeader(88, 130, 8, 57), record(DOVA_KIND_PC, 0, 0, 88, 130, 256, 57)},
        {"PC card size and count as stored", pcHeader(200, 65535, 15, 255),
         record(DOVA_KIND_PC, 0, 0, 200, 65535, 32768, 255)},
        {"PC BitsPerPixel 0", pcHeader(88, 130, 0, 0), record(DOVA_KIND_PC, 0, 0, 88, 130, 1, 0)},
        {"PC BitsPerPixel 31", pcHeader(88, 130, 31, 1), record(DOVA_KIND_PC, 0, 0, 88, 130, INT32_MIN, 1)},
        {"PC BitsPerPixel 32", pcHeader(88, 130, 32, 1), record(DOVA_KIND_PC, 0, 0, 88, 130, 0, 1)},
        {"PC BitsPerPixel 255", pcHeader(88, 130, 255, 1), record(DOVA_KIND_PC, 0, 0, 88, 130, 0, 1)},

        // DataBytes is the 24-bit number in header bytes 5..7; CardBytes the header's.
        {"Amiga depth 5", sampleAmiga(5, false, 59), record(DOVA_KIND_AMIGA, 7150, 0x123456, 88, 130, 32, 59)},
        {"Amiga HAM depth 6", amigaHeader(6, true, 59, 0xAB654321),
         record(DOVA_KIND_AMIGA_HAM, 8580, 0x654321, 88, 130, 16, 59)},
        {"Amiga HAM depth 8", amigaHeader(8, true, 59, 0xFF000000),
         record(DOVA_KIND_AMIGA_HAM, 11440, 0, 88, 130, 64, 59)},
        {"Amiga depth 8", amigaHeader(8, false, 59, 0x00FFFFFF),
         record(DOVA_KIND_AMIGA, 11440, 0xFFFFFF, 88, 130, 256, 59)},
        {"Amiga depth 10", amigaHeader(10, false, 59), record(DOVA_KIND_AMIGA, 14300, 0, 88, 130, 256, 59)},
        {"Amiga CardCount 70 as stored", amigaHeader(5, false, 70), record(DOVA_KIND_AMIGA, 7150, 0, 88, 130, 32, 70)},
        {"Amiga CardCount 255", amigaHeader(5, false, 255), record(DOVA_KIND_AMIGA, 7150, 0, 88, 130, 32, 255)},
        {"Amiga CardBytes as stored", amigaHeader(4, false, 3, 0, 123456u),
         record(DOVA_KIND_AMIGA, 123456, 0, 88, 130, 16, 3)},
        {"Amiga depth 0", amigaHeader(0, false, 1), record(DOVA_KIND_AMIGA, 0, 0, 88, 130, 1, 1)},
        {"Amiga HAM depth 1: a negative power counts as 0", amigaHeader(1, true, 1),
         record(DOVA_KIND_AMIGA_HAM, 1430, 0, 88, 130, 1, 1)},
        {"Amiga depth 31", amigaHeader(31, false, 1, 0, 1u), record(DOVA_KIND_AMIGA, 1, 0, 88, 130, INT32_MIN, 1)},
        {"Amiga HAM depth 33", amigaHeader(33, true, 1, 0, 1u),
         record(DOVA_KIND_AMIGA_HAM, 1, 0, 88, 130, INT32_MIN, 1)},
        {"Amiga depth 32", amigaHeader(32, false, 1, 0, 1u), record(DOVA_KIND_AMIGA, 1, 0, 88, 130, 0, 1)},
        {"Amiga depth 200", amigaHeader(200, false, 1, 0, 1u), record(DOVA_KIND_AMIGA, 1, 0, 88, 130, 0, 1)},

        {"PCDVP 176 x 260 JPEG from the editor", editorJpeg,
         withTexts(record(DOVA_KIND_PCDVP, 0, static_cast<int32_t>(editorJpeg.size() - 1104), 176, 260, kTrueColour,
                          57),
                   editor)},
        {"PCDVP 88 x 130 BMP from the editor", editorBmp,
         withTexts(record(DOVA_KIND_PCDVP, 34374, static_cast<int32_t>(editorBmp.size() - 1104), 88, 130,
                          kTrueColour, 57),
                   editorSmall)},
        {"PCDVP every field its own value, header only", writePcDvp(odd, {}),
         withTexts(record(DOVA_KIND_PCDVP, 111, 222, 333, 444, 256, 555, 666), odd)},
        {"PCDVP negative numbers", writePcDvp(negative, {}), record(DOVA_KIND_PCDVP, -1, -2, -3, -4, 1, -6, -7)},
        {"PCDVP BitsPerPixel 0", pcDvpHeader(0), record(DOVA_KIND_PCDVP, 0, 0, 88, 130, 1, 57)},
        {"PCDVP BitsPerPixel 31", pcDvpHeader(31), record(DOVA_KIND_PCDVP, 0, 0, 88, 130, INT32_MIN, 57)},
        {"PCDVP BitsPerPixel 32", pcDvpHeader(32), record(DOVA_KIND_PCDVP, 0, 0, 88, 130, 0, 57)},
        {"PCDVP BitsPerPixel 1000", pcDvpHeader(1000), record(DOVA_KIND_PCDVP, 0, 0, 88, 130, 0, 57)},

        {"Wiz", sampleWiz(), record(DOVA_KIND_WIZ, 0, 0, 176, 260, kTrueColour, 53)},
        {"Wiz header only", wizHeader, record(DOVA_KIND_WIZ, 0, 0, 176, 260, kTrueColour, 53)},
        {"bare Wiz magic", text("Wiz"), record(DOVA_KIND_WIZ, 0, 0, 176, 260, kTrueColour, 53)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        expectRecord(info(c.bytes), c.expected);
    }
    // None of these files makes the library show a message.
    EXPECT_TRUE(messages().empty());
}

// A text is copied up to its NUL and never beyond the smaller of the header field and the
// record field; a field without a NUL ends where the field (or the file) ends.
TEST_F(InfoTest, TextsStopAtTheirNulAndStayInsideTheirField)
{
    // Overwrites header bytes in place at the PCDVP offsets: Creator 36, Mail 292, Website 548 and
    // Comment 804 of 256 bytes each, Category 1060 of 20 and Date 1080 of 24.
    auto put = [](Bytes &bytes, size_t offset, const std::string &s) {
        std::copy(s.begin(), s.end(), bytes.begin() + static_cast<ptrdiff_t>(offset));
    };
    const std::string creator256(256, 'C'), comment255(255, 'c');

    // Fields filled to their last byte, without a NUL.
    Bytes full = writePcDvp(PcDvpHeader{}, {});
    // Creator fills all 256 bytes with no NUL, so 255 are kept; Mail ends at its NUL after four
    // letters; Website starts with a NUL and reads empty despite the 255 bytes behind it.
    put(full, 36, creator256);
    put(full, 292, std::string("mail") + '\0' + std::string(251, 'x'));
    put(full, 548, std::string(1, '\0') + std::string(255, 'w'));
    put(full, 804, comment255 + '\0');
    // Without a NUL, Category keeps 19 bytes and Date 23, one less than each field.
    put(full, 1060, std::string(20, 'K'));
    put(full, 1080, std::string(24, 'D'));
    CardsetInfo fullExpected = record(DOVA_KIND_PCDVP, 0, 0, 88, 130, 16777216, 57);
    setText(fullExpected.Creator, 256, std::string(255, 'C')); // not running into Mail
    setText(fullExpected.Mail, 256, "mail");
    setText(fullExpected.Comment, 256, comment255);
    setText(fullExpected.Category, 20, std::string(19, 'K'));
    setText(fullExpected.Date, 24, std::string(23, 'D'));

    // The longest texts that fit, with their NUL, and bytes after the NUL that are not read.
    Bytes fitting = writePcDvp(PcDvpHeader{}, {});
    // Text after a leading NUL is not read, so Creator stays empty.
    put(fitting, 36, std::string(1, '\0') + "hidden");
    put(fitting, 1060, std::string(19, 'k') + '\0');
    // Date's 4 + 1 + 19 bytes fill its 24 exactly, and the z's after the NUL are ignored.
    put(fitting, 1080, std::string("Date") + '\0' + std::string(19, 'z'));
    CardsetInfo fittingExpected = record(DOVA_KIND_PCDVP, 0, 0, 88, 130, 16777216, 57);
    setText(fittingExpected.Category, 20, std::string(19, 'k'));
    setText(fittingExpected.Date, 24, "Date");

    // A file that ends inside Category: the text ends with the file, Date is empty.
    PcDvpHeader cutHeader;
    cutHeader.creator = "someone";
    cutHeader.category = "SoftPorn";
    cutHeader.date = "1999";
    Bytes cut = writePcDvp(cutHeader, {});
    // 1066 = 1060 + 6, so six bytes of Category survive, SoftPo, and Date lies wholly beyond the
    // end.
    cut.resize(1066);
    CardsetInfo cutExpected = record(DOVA_KIND_PCDVP, 0, 0, 88, 130, 16777216, 57);
    setText(cutExpected.Creator, 256, "someone");
    setText(cutExpected.Category, 20, "SoftPo");

    struct Case {
        const char *name;
        // References are enough, as the cases live no longer than the locals they name.
        const Bytes &bytes;
        const CardsetInfo &expected;
    } cases[] = {
        {"fields without NUL", full, fullExpected},
        {"texts that fit", fitting, fittingExpected},
        {"file ends inside Category", cut, cutExpected},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        expectRecord(info(c.bytes), c.expected);
    }
}

TEST_F(InfoTest, FilesThatAreNoCardsetGiveNumbersZeroTextsEmptyAndKindMinusOne)
{
    // A missing file, an empty one, a five-byte PCDOV file, lower-case pcdvp text, a 4 x 4 BMP, a
    // folder and a null path must all give the same unknownRecord, with no message shown.
    const std::string missing = (folder_ / "no such file").string();
    const std::string empty = write("empty", {});
    const std::string pcdov = write("pcdov", text("PCDOV"));
    const std::string lower = write("lower", text("pcdvp and more bytes"));
    const std::string bmp = write("bmp", encodeBmp(solidPicture(4, 4, 0x808080), 24));
    const std::string folder = folder_.string();
    for (const char *path : {missing.c_str(), empty.c_str(), pcdov.c_str(), lower.c_str(), bmp.c_str(), folder.c_str(),
                             static_cast<const char *>(nullptr)}) {
        SCOPED_TRACE(path ? path : "null");
        expectRecord(DovaInfo(path), unknownRecord());
    }
    EXPECT_TRUE(messages().empty());
}

// A file-level list, because the busy handler is a plain function; it is cleared before each
// DovaInfo call.
std::vector<int32_t> busyCalls;
void recordBusy(int32_t busy) { busyCalls.push_back(busy); }

class InfoBusyTest : public InfoTest {
protected:
    void TearDown() override
    {
        // The handler is removed before the base TearDown, so no later test calls recordBusy.
        DovaSetBusyHandler(nullptr);
        InfoTest::TearDown();
    }
};

TEST_F(InfoBusyTest, WaitCursorIsShownAndPutBackOnEveryReturn)
{
    const std::string pc = write("pc", pcHeader(88, 130, 16, 57));
    const std::string pcdvp = write("pcdvp", samplePcDvpBmp(88, 130, 24, 2));
    const std::string amiga = write("amiga", amigaHeader(5, false, 59));
    const std::string wiz = write("wiz", text("Wiz"));
    const std::string unknown = write("unknown", text("no cardset"));
    const std::string missing = (folder_ / "no such file").string();
    DovaSetBusyHandler(recordBusy);
    for (const char *path : {pc.c_str(), pcdvp.c_str(), amiga.c_str(), wiz.c_str(), unknown.c_str(), missing.c_str(),
                             static_cast<const char *>(nullptr)}) {
        SCOPED_TRACE(path ? path : "null");
        busyCalls.clear();
        DovaInfo(path);
        // Exactly one 1 followed by one 0, even for the missing file and the null path.
        EXPECT_EQ(busyCalls, (std::vector<int32_t>{1, 0}));
    }
    // Without a handler nothing is called.
    DovaSetBusyHandler(nullptr);
    busyCalls.clear();
    DovaInfo(pc.c_str());
    EXPECT_TRUE(busyCalls.empty());
}

// Whatever follows the header is never looked at: neither broken pictures nor a file far larger
// than the loaders would take.
TEST_F(InfoTest, ReadsNothingButTheHeader)
{
    PcDvpHeader header;
    header.cardWidth = 176;
    header.cardHeight = 260;
    // 424242 comes back as stored, though the file holds far less data than that.
    header.dataBytes = 424242;
    header.creator = "maker";
    header.date = "2001";
    const CardsetInfo expected =
        withTexts(record(DOVA_KIND_PCDVP, 0, 424242, 176, 260, 16777216, 57), header);

    // Three entries of 300 bytes of 0x5A follow the header; they are no pictures.
    Bytes broken = writePcDvp(header, std::vector<Bytes>(3, Bytes(300, 0x5A)));
    expectRecord(info(broken), expected);

    // 300 MB, almost all of it a hole in the file: above what a whole-file reader accepts.
    const std::string huge = write("huge", writePcDvp(header, {}));
    std::error_code error;
    // Extends the header-only file with a hole; the error_code overload lets a refusing file
    // system be reported instead of thrown.
    std::filesystem::resize_file(huge, 300ull * 1024 * 1024, error);
    ASSERT_FALSE(error) << error.message();
    expectRecord(DovaInfo(huge.c_str()), expected);

    Bytes wiz = text("Wiz");
    // Whatever follows the Wiz magic, here 4997 bytes of 0xEE, leaves the fixed Wiz values.
    wiz.resize(5000, 0xEE);
    expectRecord(info(wiz), record(DOVA_KIND_WIZ, 0, 0, 176, 260, 16777216, 53));
    EXPECT_TRUE(messages().empty());
}

} // namespace
} // namespace dovatest
