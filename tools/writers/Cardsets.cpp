/*
 * Produces the byte images of four cardset kinds, PC, Amiga, PCDVP and Wiz, together with sample
 * cardsets of each. Pictures from cardPicture are first turned into per-kind records: 15-bit
 * colour words, a palette with 8-bit indices, interleaved bitplanes, or whole JPEG or BMP entries.
 * A writer then lays a header before the records and returns a new byte vector. Writers take
 * counts and sizes from the header as given, so the sample functions set those fields from the
 * records they build.
 */
#include "CardsetWriters.h"

#include <algorithm>
#include <map>

namespace writers {

// ---- PC kind -------------------------------------------------------------------------------

uint16_t colorWord(uint32_t pixel)
{
    // Keeps the top 5 bits of each 8-bit channel, with red in bits 10 to 14, green in 5 to 9 and
    // blue in 0 to 4; red 255, green 128, blue 0 gives 31<<10 | 16<<5 = 0x7E00.
    return static_cast<uint16_t>((redOf(pixel) >> 3) << 10 | (greenOf(pixel) >> 3) << 5 | blueOf(pixel) >> 3);
}

uint32_t pixelFromColorWord(uint16_t word)
{
    // Each 5-bit field times 8 gives back a channel whose low 3 bits are zero, so 31 returns as
    // 248, not 255.
    return rgb((word >> 10 & 31) * 8, (word >> 5 & 31) * 8, (word & 31) * 8);
}

// One colour word per pixel for the first kClassicPixels pixels; a shorter picture leaves the
// remaining words zero from the resize.
PcRecord pcDirectRecord(const Picture &picture)
{
    PcRecord record;
    record.words.resize(kClassicPixels);
    for (size_t i = 0; i < kClassicPixels && i < picture.pixels.size(); ++i)
        record.words[i] = colorWord(picture.pixels[i]);
    return record;
}

PcRecord pcPalettisedRecord(const Picture &picture)
{
    PcRecord record;
    record.indices.resize(kClassicPixels);
    // Indices follow the order of first appearance, so the first colour seen gets 0 and the
    // palette holds each distinct word once, at its index.
    std::map<uint16_t, uint8_t> seen;
    bool fits = true;
    for (size_t i = 0; i < kClassicPixels && i < picture.pixels.size(); ++i) {
        const uint16_t word = colorWord(picture.pixels[i]);
        auto it = seen.find(word);
        if (it == seen.end()) {
            // A 257th distinct word cannot get an 8-bit index, so the loop stops and the fixed
            // palette below replaces everything built so far.
            if (seen.size() == 256) {
                fits = false;
                break;
            }
            // The index is read before the insert, so it runs from 0 to 255.
            it = seen.emplace(word, static_cast<uint8_t>(seen.size())).first;
            record.palette.push_back(word);
        }
        record.indices[i] = it->second;
    }
    if (fits)
        return record;
    // More than 256 colours: 3-3-2 levels of the 5-bit channels.
    record.palette.assign(256, 0);
    // Entry i spreads its top 3 bits over red 0 to 31, its next 3 bits over green and its low 2
    // bits over blue; i = 0xFF gives 0x7FFF, and i = 0x25 gives red 4, green 4, blue 10.
    for (uint32_t i = 0; i < 256; ++i)
        record.palette[i] = static_cast<uint16_t>(((i >> 5) * 31 / 7) << 10 | ((i >> 2 & 7) * 31 / 7) << 5 |
                                                  (i & 3) * 31 / 3);
    for (size_t i = 0; i < kClassicPixels && i < picture.pixels.size(); ++i) {
        const uint32_t p = picture.pixels[i];
        // Each 8-bit channel is rounded to the nearest level, e.g. red 200 gives (1400 + 127) /
        // 255 = 5; these indices come from the pixels themselves, not from their colour words.
        record.indices[i] = static_cast<uint8_t>((redOf(p) * 7 + 127) / 255 << 5 | (greenOf(p) * 7 + 127) / 255 << 2 |
                                                 (blueOf(p) * 3 + 127) / 255);
    }
    return record;
}

// Writes a 16-byte area holding the magic, then width and height as 16-bit little-endian, then
// bits per pixel and card count. Each record follows as 4 zero bytes and then either
// kClassicPixels colour words or a 256-word palette plus kClassicPixels index bytes. cardCount is
// written as given, whatever records.size() is.
Bytes writePc(const PcHeader &header, const std::vector<PcRecord> &records)
{
    Bytes out(16, 0); // the magic, then bytes no reader looks at
    // Only the 6 letters are copied, with no terminating zero.
    std::copy_n("PCDOVA", 6, out.begin());
    appendU16le(out, header.cardWidth);
    appendU16le(out, header.cardHeight);
    out.push_back(header.bitsPerPixel);
    out.push_back(header.cardCount);
    for (const PcRecord &record : records) {
        appendU32le(out, 0); // not read
        const bool empty = record.words.empty() && record.palette.empty() && record.indices.empty();
        // A record with words is direct; a wholly empty one follows bitsPerPixel, where 16 means
        // direct; any other is palettised, with missing palette words and indices written as zero.
        if (!record.words.empty() || (empty && header.bitsPerPixel == 16)) {
            for (size_t i = 0; i < kClassicPixels; ++i)
                appendU16le(out, i < record.words.size() ? record.words[i] : 0);
        } else {
            for (size_t i = 0; i < 256; ++i)
                appendU16le(out, i < record.palette.size() ? record.palette[i] : 0);
            for (size_t i = 0; i < kClassicPixels; ++i)
                out.push_back(i < record.indices.size() ? record.indices[i] : 0);
        }
    }
    return out;
}

// ---- Amiga kind ----------------------------------------------------------------------------

int32_t amigaPaletteEntries(int32_t depth, bool ham)
{
    // With ham, two bits are taken off the depth before counting: depth 6 with ham gives 16
    // entries and depth 5 without gives 32, while a result of 0 or less gives 1 and 8 or more
    // gives 256.
    const int32_t bits = ham ? depth - 2 : depth;
    if (bits <= 0)
        return 1;
    return bits >= 8 ? 256 : 1 << bits;
}

// Each of kClassicHeight rows takes planes × 11 bytes, and plane j's 11 bytes hold bit j of every
// pixel in that row, leftmost pixel in the top bit. Value 5 at x = 10 sets 0x20 in byte 1 of
// planes 0 and 2. Missing values count as 0, and planes at or below 0 gives an empty result.
Bytes planarise(const std::vector<uint8_t> &values, int32_t planes)
{
    const size_t rowBytes = static_cast<size_t>(std::max(planes, 0)) * 11;
    Bytes out(rowBytes * kClassicHeight, 0);
    for (int32_t y = 0; y < kClassicHeight; ++y)
        for (int32_t j = 0; j < planes; ++j) {
            uint8_t *plane = out.data() + static_cast<size_t>(y) * rowBytes + 11 * static_cast<size_t>(j);
            for (int32_t x = 0; x < kClassicWidth; ++x) {
                const size_t i = static_cast<size_t>(y) * kClassicWidth + x;
                const uint8_t v = i < values.size() ? values[i] : 0;
                if (v >> j & 1)
                    plane[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
            }
        }
    return out;
}

Bytes writeAmiga(const AmigaHeader &header, const std::vector<Rgb> &palette,
                 const std::vector<std::vector<uint8_t>> &records)
{
    // Planes stop at 8 because values are bytes, while the default record size uses the full
    // depth: depth × 11 × kClassicHeight bytes.
    const int32_t planes = std::min<int32_t>(header.depth, 8);
    const uint32_t cardBytes = header.cardBytes.value_or(static_cast<uint32_t>(header.depth) * 11 * kClassicHeight);
    // The magic comes first, then infoValue, cardBytes, a zero word and viewMode as 32-bit
    // big-endian, then depth and card count as single bytes, then 3 bytes per palette entry in the
    // order given.
    Bytes out = {'D', 'O', 'V', 'A'};
    appendU32be(out, header.infoValue);
    appendU32be(out, cardBytes);
    appendU32be(out, 0); // not read
    appendU32be(out, header.viewMode);
    out.push_back(header.depth);
    out.push_back(header.cardCount);
    for (const Rgb &c : palette) {
        out.push_back(c.red);
        out.push_back(c.green);
        out.push_back(c.blue);
    }
    const size_t first = out.size();
    for (size_t k = 0; k < records.size(); ++k) {
        // Records sit at a stride of cardBytes from the end of the palette, however large their
        // planar data is; a cardBytes of 0 puts them all at the same offset.
        const size_t start = first + k * cardBytes;
        const Bytes planar = planarise(records[k], planes);
        // A record shorter than CardBytes is padded; one longer runs into the next.
        if (out.size() < start + std::max<size_t>(planar.size(), cardBytes))
            out.resize(start + std::max<size_t>(planar.size(), cardBytes), 0);
        // Each record is copied after any earlier one, so it overwrites whatever overflow the
        // previous record left in its place.
        std::copy(planar.begin(), planar.end(), out.begin() + static_cast<ptrdiff_t>(start));
    }
    return out;
}

// ---- PCDVP kind ----------------------------------------------------------------------------

Bytes writePcDvp(const PcDvpHeader &header, const std::vector<Bytes> &entries)
{
    namespace layout = cardsetlayout;
    // The header has a fixed size and starts zeroed. The magic is cut to its field size, and the
    // DataBytes field is filled in last.
    Bytes out(kPcDvpHeaderBytes, 0);
    for (size_t i = 0; i < layout::kMagic.size && i < header.magic.size(); ++i)
        out[layout::kMagic.offset + i] = static_cast<uint8_t>(header.magic[i]);
    // Numbers go in as 32-bit little-endian at their field's offset; text goes through putText
    // with the field's size.
    const auto putNumber = [&out](layout::Field field, int32_t value) {
        putU32le(out, field.offset, static_cast<uint32_t>(value));
    };
    const auto putField = [&out](layout::Field field, const std::string &text) {
        putText(out, field.offset, field.size, text);
    };
    putNumber(layout::kFixedCardBytes, header.fixedCardBytes);
    putNumber(layout::kCardWidth, header.cardWidth);
    putNumber(layout::kCardHeight, header.cardHeight);
    putNumber(layout::kBitsPerPixel, header.bitsPerPixel);
    putNumber(layout::kCardCount, header.cardCount);
    putNumber(layout::kReserved, header.reserved);
    putField(layout::kCreator, header.creator);
    putField(layout::kMail, header.mail);
    putField(layout::kWebsite, header.website);
    putField(layout::kComment, header.comment);
    putField(layout::kCategory, header.category);
    putField(layout::kDate, header.date);
    for (const Bytes &entry : entries) {
        // With fixedCardBytes 0, each entry gets its 32-bit length before it; otherwise entries
        // follow one another with no length.
        if (header.fixedCardBytes == 0)
            appendU32le(out, static_cast<uint32_t>(entry.size()));
        append(out, entry);
    }
    // Counts every byte after the header, length prefixes included: entries of 100 and 120 bytes
    // with fixedCardBytes 0 give 4 + 100 + 4 + 120 = 228. An explicit header.dataBytes takes its
    // place.
    const auto entryBytes = static_cast<int32_t>(out.size() - kPcDvpHeaderBytes);
    putNumber(layout::kDataBytes, header.dataBytes.value_or(entryBytes));
    return out;
}

// ---- Wiz kind ------------------------------------------------------------------------------

Bytes writeWiz(const std::vector<Bytes> &streams)
{
    // A zeroed header of kWizHeaderBytes starts with the 3 letters. Then each stream gets 14 zero
    // bytes, its size as 32-bit little-endian and its bytes.
    Bytes out(kWizHeaderBytes, 0);
    std::copy_n("Wiz", 3, out.begin());
    for (const Bytes &stream : streams) {
        out.resize(out.size() + 14, 0);
        appendU32le(out, static_cast<uint32_t>(stream.size()));
        append(out, stream);
    }
    return out;
}

// ---- Sample cardsets -----------------------------------------------------------------------

namespace {

// Sets the size, the count and the fixed text fields; all other fields keep PcDvpHeader's
// defaults.
PcDvpHeader sampleHeader(int32_t width, int32_t height, int32_t cardCount)
{
    PcDvpHeader h;
    h.cardWidth = width;
    h.cardHeight = height;
    h.cardCount = cardCount;
    h.creator = "Sample Maker";
    h.mail = "maker@example.org";
    h.website = "https://example.org/cards";
    h.comment = "A generated cardset: gradients with a coloured block per card.";
    h.category = "Normal";
    h.date = "2024-01-01";
    return h;
}

} // namespace

Bytes samplePc(bool directColour, int32_t cardCount)
{
    PcHeader header;
    header.bitsPerPixel = directColour ? 16 : 8;
    // The count is stored in one byte, so 300 becomes 255 and a negative count becomes 0; the loop
    // uses the clamped value so the records match it.
    header.cardCount = static_cast<uint8_t>(std::clamp(cardCount, 0, 255));
    std::vector<PcRecord> records;
    for (int32_t k = 0; k < header.cardCount; ++k) {
        const Picture picture = cardPicture(kClassicWidth, kClassicHeight, k);
        records.push_back(directColour ? pcDirectRecord(picture) : pcPalettisedRecord(picture));
    }
    return writePc(header, records);
}

Bytes sampleAmiga(int32_t depth, bool ham, int32_t cardCount)
{
    AmigaHeader header;
    header.depth = static_cast<uint8_t>(std::clamp(depth, 0, 255));
    header.viewMode = ham ? kAmigaHamBit : 0;
    header.cardCount = static_cast<uint8_t>(std::clamp(cardCount, 0, 255));
    header.infoValue = 0x00123456;

    // The palette length follows amigaPaletteEntries, so depth 6 with ham writes 16 entries.
    const int32_t entries = amigaPaletteEntries(header.depth, ham);
    std::vector<Rgb> palette(static_cast<size_t>(entries));
    for (int32_t i = 0; i < entries; ++i)
        palette[i] = {static_cast<uint8_t>(i * 37 + 16), static_cast<uint8_t>(i * 91 + 48),
                      static_cast<uint8_t>(i * 53 + 96)};

    // Stripes of values, and an 11 x 13 block whose place follows the record.
    const int32_t planes = std::min<int32_t>(header.depth, 8);
    // Values stay below 2 to the power of planes; depth 0 gives a limit of 1 and so all-zero
    // cards.
    const int32_t limit = 1 << planes;
    std::vector<std::vector<uint8_t>> records;
    for (int32_t k = 0; k < header.cardCount; ++k) {
        std::vector<uint8_t> values(kClassicPixels);
        // Block places run over 8 columns 11 pixels apart and 8 rows 16 apart, so cards 0 to 63
        // each get their own place; card 9 has its block at x 11, y 16.
        const int32_t blockX = (k % 8) * 11, blockY = (k / 8 % 8) * 16;
        for (int32_t y = 0; y < kClassicHeight; ++y)
            for (int32_t x = 0; x < kClassicWidth; ++x) {
                // Stripes step by 1 every 11 columns and by 3 every 13 rows: x 25, y 30 gives 2 +
                // 2 × 3 = 8 before taking it modulo limit.
                int32_t v = (x / 11 + y / 13 * 3) % limit;
                if (x >= blockX && x < blockX + 11 && y >= blockY && y < blockY + 13)
                    v = (v + 1 + k / 64) % limit;
                values[static_cast<size_t>(y) * kClassicWidth + x] = static_cast<uint8_t>(v);
            }
        records.push_back(std::move(values));
    }
    return writeAmiga(header, palette, records);
}

Bytes samplePcDvpJpeg(int32_t width, int32_t height, int quality, int32_t cardCount)
{
    std::vector<Bytes> entries;
    for (int32_t k = 0; k < cardCount; ++k)
        entries.push_back(encodeJpeg(cardPicture(width, height, k), quality));
    return writePcDvp(sampleHeader(width, height, cardCount), entries);
}

Bytes samplePcDvpBmp(int32_t width, int32_t height, int bitCount, int32_t cardCount)
{
    std::vector<Bytes> entries;
    for (int32_t k = 0; k < cardCount; ++k)
        entries.push_back(encodeBmp(cardPicture(width, height, k), bitCount));
    PcDvpHeader header = sampleHeader(width, height, cardCount);
    header.bitsPerPixel = bitCount;
    // Every entry has the same size: 8-bit ones always carry a palette of 256 entries.
    header.fixedCardBytes =
        entries.empty() ? static_cast<int32_t>(encodeBmp(solidPicture(width, height, 0), bitCount).size())
                        : static_cast<int32_t>(entries.front().size());
    return writePcDvp(header, entries);
}

Bytes sampleWiz(int32_t width, int32_t height)
{
    std::vector<Bytes> streams;
    // Always 53 streams, from pictures 0 to 52, at quality 85.
    for (int32_t k = 0; k < 53; ++k)
        streams.push_back(encodeJpeg(cardPicture(width, height, k), 85));
    return writeWiz(streams);
}

} // namespace writers
