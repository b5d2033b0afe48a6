/*
 * Writes and reads the fixed header shared by cardsets and project files. headerBytes starts from
 * zeros and places the magic of the chosen kind, seven little-endian numbers and six texts encoded
 * as Windows-1252, each cut short enough to keep a closing zero. readHeader first checks the
 * magic: when the bytes carry the other kind's magic it says so, otherwise it names the expected
 * one. It then hands over to readHeaderFields, which takes exactly the header's bytes and reads
 * every field from a cursor bounded to them. magicText reads the magic field alone, for callers
 * that compare it themselves.
 */
#include "FileHeader.h"

#include "ByteCursor.h"
#include "CardsetLayout.h"
#include "LittleEndian.h"
#include "Windows1252.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace cardsetfile {
namespace {

namespace layout = cardsetlayout;

std::string_view magicOf(FileKind kind)
{
    return kind == FileKind::Cardset ? std::string_view(layout::kCardsetMagic, layout::kCardsetMagicLength)
                                     : std::string_view(layout::kProjectMagic, layout::kProjectMagicLength);
}

QString nameOf(FileKind kind)
{
    return kind == FileKind::Cardset ? QStringLiteral("a cardset") : QStringLiteral("a project file");
}

void putNumber(QByteArray &bytes, layout::Field field, int32_t value)
{
    putU32le(bytes, static_cast<qsizetype>(field.offset), static_cast<uint32_t>(value));
}

// A text in a field whose bytes are zero already: at most size - 1 characters.
void putText(QByteArray &bytes, layout::Field field, const QString &text)
{
    const QByteArray encoded = toWindows1252(text);
    // Keeping at most size - 1 bytes leaves the field's last byte zero, so textAt always finds an
    // end inside the field. A field of 20 bytes keeps 19.
    const size_t length = std::min(static_cast<size_t>(encoded.size()), field.size - 1);
    std::memcpy(bytes.data() + field.offset, encoded.constData(), length);
}

bool startsWith(ByteSpan bytes, std::string_view magic)
{
    // Input shorter than the magic never matches.
    return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
}

int32_t numberAt(const ByteCursor &header, layout::Field field)
{
    // A stored value of 2^31 or more comes back negative; readPcDvp refuses a negative
    // fixedCardBytes.
    return static_cast<int32_t>(header.u32leAt(field.offset).value_or(0)); // always inside a whole header
}

QString textAt(const ByteCursor &header, layout::Field field)
{
    // A field outside the header gives an empty text. A field with no zero byte is read to its
    // end.
    const ByteSpan bytes = header.bytesAt(field.offset, field.size).value_or(ByteSpan());
    const auto end = std::find(bytes.begin(), bytes.end(), uint8_t{0});
    return fromWindows1252(QByteArrayView(bytes.data(), end - bytes.begin()));
}

} // namespace

QByteArray headerBytes(FileKind kind, const FileHeader &header)
{
    QByteArray bytes(static_cast<qsizetype>(layout::kHeaderBytes), '\0');
    const std::string_view magic = magicOf(kind);
    std::memcpy(bytes.data() + layout::kMagic.offset, magic.data(), magic.size());
    const HeaderNumbers &n = header.numbers;
    putNumber(bytes, layout::kFixedCardBytes, n.fixedCardBytes);
    putNumber(bytes, layout::kDataBytes, n.dataBytes);
    putNumber(bytes, layout::kCardWidth, n.cardWidth);
    putNumber(bytes, layout::kCardHeight, n.cardHeight);
    putNumber(bytes, layout::kBitsPerPixel, n.bitsPerPixel);
    putNumber(bytes, layout::kCardCount, n.cardCount);
    putNumber(bytes, layout::kReserved, n.reserved);
    const CardsetTexts &t = header.texts;
    putText(bytes, layout::kCreator, t.creator);
    putText(bytes, layout::kMail, t.mail);
    putText(bytes, layout::kWebsite, t.website);
    putText(bytes, layout::kComment, t.comment);
    putText(bytes, layout::kCategory, t.category);
    putText(bytes, layout::kDate, t.date);
    return bytes;
}

common::Result<FileHeader> readHeader(FileKind kind, QByteArrayView bytes)
{
    const ByteSpan all(reinterpret_cast<const uint8_t *>(bytes.data()), static_cast<size_t>(bytes.size()));
    const FileKind other = kind == FileKind::Cardset ? FileKind::Project : FileKind::Cardset;
    // On a mismatch, recognising the other kind's magic lets the message say which file this is
    // instead of only what it is not.
    if (!startsWith(all, magicOf(kind))) {
        if (startsWith(all, magicOf(other)))
            return common::Failure{QStringLiteral("the file is %1, not %2").arg(nameOf(other), nameOf(kind))};
        const std::string_view magic = magicOf(kind);
        return common::Failure{QStringLiteral("the file does not start with \"%1\": it is not %2")
                                   .arg(QString::fromLatin1(magic.data(), static_cast<qsizetype>(magic.size())),
                                        nameOf(kind))};
    }
    return readHeaderFields(bytes);
}

QString magicText(QByteArrayView bytes)
{
    // The bytes are cut to the magic field, or to as many bytes as there are, so short input reads
    // no further than its end.
    const QByteArrayView field = bytes.first(std::min<qsizetype>(bytes.size(), layout::kMagic.size));
    const qsizetype zero = field.indexOf('\0');
    return fromWindows1252(zero < 0 ? field : field.first(zero));
}

common::Result<FileHeader> readHeaderFields(QByteArrayView bytes)
{
    const ByteSpan all(reinterpret_cast<const uint8_t *>(bytes.data()), static_cast<size_t>(bytes.size()));
    // take fails when fewer than the header's bytes exist. This is the only place a short header
    // is refused.
    const std::optional<ByteSpan> whole = ByteCursor(all).take(layout::kHeaderBytes);
    if (!whole)
        return common::Failure{QStringLiteral("the file ends inside its header, after %1 of %2 bytes")
                                   .arg(bytes.size()).arg(layout::kHeaderBytes)};
    // The cursor covers only the header, so the field reads below cannot reach entry bytes.
    const ByteCursor header(*whole);
    FileHeader h;
    HeaderNumbers &n = h.numbers;
    n.fixedCardBytes = numberAt(header, layout::kFixedCardBytes);
    n.dataBytes = numberAt(header, layout::kDataBytes);
    n.cardWidth = numberAt(header, layout::kCardWidth);
    n.cardHeight = numberAt(header, layout::kCardHeight);
    n.bitsPerPixel = numberAt(header, layout::kBitsPerPixel);
    n.cardCount = numberAt(header, layout::kCardCount);
    n.reserved = numberAt(header, layout::kReserved);
    CardsetTexts &t = h.texts;
    t.creator = textAt(header, layout::kCreator);
    t.mail = textAt(header, layout::kMail);
    t.website = textAt(header, layout::kWebsite);
    t.comment = textAt(header, layout::kComment);
    t.category = textAt(header, layout::kCategory);
    t.date = textAt(header, layout::kDate);
    return h;
}

} // namespace cardsetfile
