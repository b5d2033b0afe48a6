// Writers of cardset files of all four kinds and of the BMP and JPEG pictures inside them.
// They build fixtures for the tests, the fuzz corpus, benchmarks and sample cardsets; the
// low-level builders write exactly the fields they are given, so a test can also make a
// file that is wrong on purpose.
#pragma once

#include "CardsetLayout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace writers {

using Bytes = std::vector<uint8_t>;

// ---- Bytes ---------------------------------------------------------------------------------

// Numbers written at `offset` (the vector grows with zeros when needed) or appended.
void putU16le(Bytes &bytes, size_t offset, uint16_t value);
void putU32le(Bytes &bytes, size_t offset, uint32_t value);
void putU32be(Bytes &bytes, size_t offset, uint32_t value);
void appendU16le(Bytes &bytes, uint16_t value);
void appendU32le(Bytes &bytes, uint32_t value);
void appendU32be(Bytes &bytes, uint32_t value);
void append(Bytes &bytes, const Bytes &more);

// A text in a fixed field of `fieldSize` bytes: at most fieldSize - 1 characters, the rest zeros.
void putText(Bytes &bytes, size_t offset, size_t fieldSize, const std::string &text);

// Writes the whole file, making missing parent folders first.
bool writeFile(const std::string &path, const Bytes &bytes);

// ---- Pictures ------------------------------------------------------------------------------

inline uint32_t rgb(uint32_t red, uint32_t green, uint32_t blue)
{
    return (red & 0xFF) << 16 | (green & 0xFF) << 8 | (blue & 0xFF);
}
inline uint8_t redOf(uint32_t pixel) { return static_cast<uint8_t>(pixel >> 16); }
inline uint8_t greenOf(uint32_t pixel) { return static_cast<uint8_t>(pixel >> 8); }
inline uint8_t blueOf(uint32_t pixel) { return static_cast<uint8_t>(pixel); }

struct Picture {
    int32_t width = 0, height = 0;
    std::vector<uint32_t> pixels; // 0x00RRGGBB, top row first

    uint32_t at(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    void set(int32_t x, int32_t y, uint32_t pixel) { pixels[static_cast<size_t>(y) * width + x] = pixel; }
};

Picture solidPicture(int32_t width, int32_t height, uint32_t pixel);

// A picture that tells `index` apart from its neighbours: a smooth gradient with a coloured
// block whose place and colour follow the index.
Picture cardPicture(int32_t width, int32_t height, int32_t index);

// A baseline JFIF stream, 3 components; empty on failure.
Bytes encodeJpeg(const Picture &picture, int quality);

struct BmpLayout {
    int bitCount = 24;    // 8, 24 or 32
    bool topDown = false; // negative height, top row first
    // 40, or a larger information header (52, 56, 108, 124) whose further bytes are zero apart
    // from the channel masks.
    uint32_t infoSize = 40;
    // 32-bit only: red, green and blue masks, compression BI_BITFIELDS. The masks follow a
    // 40-byte header, or fill its bytes 40..51 in a larger one.
    std::optional<std::array<uint32_t, 3>> bitfields;
    // 8-bit only: palette entries written (biClrUsed is 0 for 256). The palette holds the
    // picture's colours when they fit, else a 3-3-2 quantisation (which needs 256 entries).
    uint32_t paletteEntries = 256;
};

// A whole BMP file image: file header, information header, masks or palette, rows padded to 4 bytes.
Bytes writeBmp(const Picture &picture, const BmpLayout &layout);
Bytes encodeBmp(const Picture &picture, int bitCount /*8, 24, 32*/, bool topDown = false);

// ---- PC kind ("PCDOVA") --------------------------------------------------------------------

constexpr int32_t kClassicWidth = 88;
constexpr int32_t kClassicHeight = 130;
constexpr size_t kClassicPixels = 88 * 130;
constexpr size_t kPcHeaderBytes = 22;
constexpr size_t kPcPalettisedRecordBytes = 4 + 512 + kClassicPixels; // 11,956
constexpr size_t kPcDirectRecordBytes = 4 + 2 * kClassicPixels;       // 22,884

// 15-bit colour words: bits 0-4 blue, 5-9 green, 10-14 red.
uint16_t colorWord(uint32_t pixel); // drops the three low bits of each channel
uint32_t pixelFromColorWord(uint16_t word);

struct PcHeader {
    uint16_t cardWidth = 88;
    uint16_t cardHeight = 130;
    uint8_t bitsPerPixel = 8; // 16 means direct colour records to readers
    uint8_t cardCount = 57;
};

// One 88 x 130 record. Direct colour when `words` is not empty (11,440 words); palettised
// when `palette` or `indices` is not (palette padded with zero words to 256, indices padded
// with 0 to 11,440); a record of neither is all zeros in the layout the header names.
struct PcRecord {
    std::vector<uint16_t> words;
    std::vector<uint16_t> palette;
    std::vector<uint8_t> indices;
};
PcRecord pcDirectRecord(const Picture &picture);      // 88 x 130
PcRecord pcPalettisedRecord(const Picture &picture);  // 88 x 130; colours beyond 256 are quantised

// The header and the records back to back from offset 22, each laid out as its content says
// (so a header and its records may disagree on purpose).
Bytes writePc(const PcHeader &header, const std::vector<PcRecord> &records);

// ---- Amiga kind ("DOVA") -------------------------------------------------------------------

constexpr size_t kAmigaHeaderBytes = 22;
constexpr uint32_t kAmigaHamBit = 0x800;

struct Rgb {
    uint8_t red = 0, green = 0, blue = 0;
};

struct AmigaHeader {
    uint32_t infoValue = 0;
    std::optional<uint32_t> cardBytes; // default Depth x 11 x 130
    uint32_t viewMode = 0;             // kAmigaHamBit for HAM
    uint8_t depth = 5;
    uint8_t cardCount = 59;
};

// Palette entries a reader expects: 2^Depth, or 2^(Depth - 2) with HAM; at most 256, at least 1.
int32_t amigaPaletteEntries(int32_t depth, bool ham);

// 88 x 130 pixel values as 130 rows of `planes` planes, plane 0 first, 11 bytes a plane, the
// most significant bit the leftmost pixel.
Bytes planarise(const std::vector<uint8_t> &values, int32_t planes);

// The header, the palette as given (3 bytes an entry) and each record (88 x 130 pixel values,
// planarised with min(Depth, 8) planes) at 22 + 3 x palette size + k x CardBytes.
Bytes writeAmiga(const AmigaHeader &header, const std::vector<Rgb> &palette,
                 const std::vector<std::vector<uint8_t>> &records);

// ---- PCDVP kind ----------------------------------------------------------------------------

constexpr size_t kPcDvpHeaderBytes = cardsetlayout::kHeaderBytes;

struct PcDvpHeader {
    std::string magic = cardsetlayout::kCardsetMagic; // up to 8 bytes, zero-padded
    int32_t fixedCardBytes = 0;
    std::optional<int32_t> dataBytes; // default: the bytes after the header
    int32_t cardWidth = 88;
    int32_t cardHeight = 130;
    int32_t bitsPerPixel = 24;
    int32_t cardCount = 57;
    int32_t reserved = 0;
    std::string creator, mail, website, comment, category, date;
};

// The 1104-byte header laid out as CardsetLayout.h says, then the entries: stored as given when
// fixedCardBytes is not 0 (whole BMP images), else each one after its 32-bit length.
Bytes writePcDvp(const PcDvpHeader &header, const std::vector<Bytes> &entries);

// ---- Wiz kind ------------------------------------------------------------------------------

constexpr size_t kWizHeaderBytes = 20;
constexpr size_t kWizRecordHeaderBytes = 18;

// "Wiz" and 17 zero bytes, then each stream after an 18-byte record header holding its length
// in bytes 14..17.
Bytes writeWiz(const std::vector<Bytes> &streams);

// ---- Sample cardsets -----------------------------------------------------------------------

// CardWidth 88, CardHeight 130, BitsPerPixel 16 or 8, records of cardPicture(88, 130, k).
Bytes samplePc(bool directColour, int32_t cardCount = 57);
// Big-endian, CardBytes = Depth x 11 x 130, a palette of amigaPaletteEntries(depth, ham) entries,
// distinct content per record (as far as the depth allows).
Bytes sampleAmiga(int32_t depth, bool ham, int32_t cardCount = 59);
// FixedCardBytes 0, JPEG entries of cardPicture, texts filled.
Bytes samplePcDvpJpeg(int32_t width, int32_t height, int quality, int32_t cardCount = 57);
// FixedCardBytes = the size of one BMP entry, texts filled.
Bytes samplePcDvpBmp(int32_t width, int32_t height, int bitCount = 24, int32_t cardCount = 57);
// 53 JPEG records of cardPicture.
Bytes sampleWiz(int32_t width = 176, int32_t height = 260);

} // namespace writers
