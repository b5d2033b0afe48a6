/*
 * Builds a CardsetInfo record from a file's first bytes only. recognizeKind picks the case, and
 * that kind's header reader supplies the numbers. Only the PCDVP case copies the six text fields,
 * through copyText. For values a header does not hold, the Amiga and Wiz cases give fixed figures
 * (88 x 130 for Amiga; 176 x 260, 53 cards and 2^24 colours for Wiz). An unknown kind leaves
 * everything zero except Kind.
 */
#include "Info.h"

#include "../formats/Kind.h"

#include <algorithm>
#include <cstring>

namespace dova {

namespace {

// The record's text fields are as large as the header's, so a text arrives whole.
static_assert(sizeof CardsetInfo::Creator == cardsetlayout::kCreator.size &&
              sizeof CardsetInfo::Mail == cardsetlayout::kMail.size &&
              sizeof CardsetInfo::Website == cardsetlayout::kWebsite.size &&
              sizeof CardsetInfo::Comment == cardsetlayout::kComment.size &&
              sizeof CardsetInfo::Category == cardsetlayout::kCategory.size &&
              sizeof CardsetInfo::Date == cardsetlayout::kDate.size);

// The text of `source` in the header, up to its NUL, into a field of `fieldSize` bytes: never beyond
// the smaller of the two fields, and always ended by a NUL.
void copyText(ByteView header, cardsetlayout::Field source, char *field, size_t fieldSize)
{
    const TextField text = readTextField(header, source);
    // fieldSize - 1 keeps room for the NUL. Because the sizes match, a text that fills its whole
    // field without a NUL loses its last byte: a 20-byte Category gives 19 characters.
    const size_t length = std::min(text.length, fieldSize - 1);
    // memcpy is skipped for an empty text, whose data pointer may be null when the field lies past
    // the file's end.
    if (length > 0)
        std::memcpy(field, text.data, length);
    field[length] = '\0';
}

} // namespace

CardsetInfo describeCardset(ByteView header)
{
    CardsetInfo info;
    // This zeroes every number and text (padding included), so kinds without texts report empty
    // strings; Kind is then set to -1 for the unknown case.
    std::memset(&info, 0, sizeof info);
    info.Kind = -1;
    switch (recognizeKind(header)) {
    case Kind::Unknown:
        break;
    case Kind::Pc: {
        const PcHeader h = readPcHeader(header);
        info.Kind = DOVA_KIND_PC;
        info.CardWidth = h.cardWidth;
        info.CardHeight = h.cardHeight;
        // Colors is 2^bitsPerPixel, for example 8 bits giving 256 and 16 giving 65536.
        info.Colors = powerOfTwo(h.bitsPerPixel);
        info.CardCount = h.cardCount;
        break;
    }
    case Kind::Amiga:
    case Kind::AmigaHam: {
        const AmigaHeader h = readAmigaHeader(header);
        info.Kind = h.ham() ? DOVA_KIND_AMIGA_HAM : DOVA_KIND_AMIGA;
        info.CardBytes = static_cast<int32_t>(h.cardBytes);
        // Only the low 24 bits of the info value are reported as DataBytes; the top byte is
        // dropped.
        info.DataBytes = static_cast<int32_t>(h.infoValue & 0xFFFFFF);
        info.CardWidth = 88;
        info.CardHeight = 130;
        // This uses the uncapped count and then clamps it: HAM Depth 6 gives 16, and Depth 12
        // gives 4096, reported as 256.
        info.Colors = std::min(h.paletteEntriesUncapped(), 256);
        info.CardCount = h.cardCount; // as stored: the loaders use 59 at most
        break;
    }
    case Kind::PcDvp: {
        const PcDvpHeader h = readPcDvpHeader(header);
        info.Kind = DOVA_KIND_PCDVP;
        info.CardBytes = h.fixedCardBytes;
        info.DataBytes = h.dataBytes;
        info.CardWidth = h.cardWidth;
        info.CardHeight = h.cardHeight;
        // bitsPerPixel is a full 32-bit value here, so 32 or more gives 0 and a negative value
        // gives 1.
        info.Colors = powerOfTwo(h.bitsPerPixel);
        info.CardCount = h.cardCount;
        info.Reserved = h.reserved;
        namespace layout = cardsetlayout;
        copyText(header, layout::kCreator, info.Creator, sizeof info.Creator);
        copyText(header, layout::kMail, info.Mail, sizeof info.Mail);
        copyText(header, layout::kWebsite, info.Website, sizeof info.Website);
        copyText(header, layout::kComment, info.Comment, sizeof info.Comment);
        copyText(header, layout::kCategory, info.Category, sizeof info.Category);
        copyText(header, layout::kDate, info.Date, sizeof info.Date);
        break;
    }
    case Kind::Wiz:
        info.Kind = DOVA_KIND_WIZ;
        info.CardWidth = 176;
        info.CardHeight = 260;
        // 16777216 is 2^24, that is, 24-bit colour.
        info.Colors = 16777216;
        info.CardCount = 53;
        break;
    }
    return info;
}

} // namespace dova
