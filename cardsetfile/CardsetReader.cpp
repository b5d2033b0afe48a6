/*
 * Turns the bytes of a cardset into its header and 57 decoded pictures, checking every step before
 * it trusts it. readPcDvp gets the header from readHeader and refuses an entry count other than
 * 57, a card side outside the cap, decoded pictures that would exceed the byte cap, and a negative
 * entry size. A ByteCursor then walks the entries in order: when fixedCardBytes is set, each entry
 * is a BMP of that many bytes; otherwise each is a 32-bit length followed by a JPEG stream. Each
 * entry is decoded against the header's card size. readPcDvpFile refuses oversized files before
 * reading them whole.
 */
#include "CardsetReader.h"

#include "ByteCursor.h"
#include "CardsetLayout.h"
#include "PictureCodecs.h"

#include <QFile>

namespace cardsetfile {

namespace layout = cardsetlayout;

common::Result<CardsetContents> readPcDvp(QByteArrayView bytes)
{
    common::Result<FileHeader> header = readHeader(FileKind::Cardset, bytes);
    if (!header)
        return common::Failure{header.Reason()};
    const HeaderNumbers &n = header->numbers;
    if (n.cardCount != layout::kEntryCount)
        return common::Failure{QStringLiteral("the header names %1 pictures; a cardset holds %2")
                                   .arg(n.cardCount).arg(layout::kEntryCount)};
    if (n.cardWidth < 1 || n.cardWidth > kMaxCardSide || n.cardHeight < 1 || n.cardHeight > kMaxCardSide)
        return common::Failure{QStringLiteral("the cards are %1 x %2 pixels; each side must be 1 to %3")
                                   .arg(n.cardWidth).arg(n.cardHeight).arg(kMaxCardSide)};
    // The product is taken in 64 bits. Sides within the cap can still fail here: 2048 x 2048 gives
    // 57 * 2048 * 2048 * 4 = 956301312 bytes, above the 256 MiB cap, while 176 x 260 needs only
    // 10433280.
    const int64_t pictureBytes = int64_t{layout::kEntryCount} * n.cardWidth * n.cardHeight * 4;
    if (pictureBytes > kMaxPictureBytes)
        return common::Failure{QStringLiteral("%1 pictures of %2 x %3 pixels would need more than %4 MiB")
                                   .arg(layout::kEntryCount).arg(n.cardWidth).arg(n.cardHeight)
                                   .arg(kMaxPictureBytes / (1024 * 1024))};
    if (n.fixedCardBytes < 0)
        return common::Failure{QStringLiteral("the entry size %1 is negative").arg(n.fixedCardBytes)};

    // A nonzero entry size means BMP entries; zero means JPEG entries after their lengths,
    // matching how the writer sets fixedCardBytes.
    const bool bmp = n.fixedCardBytes != 0;
    const QSize size(n.cardWidth, n.cardHeight);
    ByteCursor cursor(ByteSpan(reinterpret_cast<const uint8_t *>(bytes.data()), static_cast<size_t>(bytes.size())));
    // This cannot fail, since readHeader has already refused bytes shorter than the header.
    cursor.take(layout::kHeaderBytes); // read above
    CardsetContents contents;
    contents.cards.reserve(layout::kEntryCount);
    for (int i = 0; i < layout::kEntryCount; ++i) {
        // The entry's start is kept before any length is taken, so the messages can name where it
        // began.
        const size_t at = cursor.position();
        std::optional<ByteSpan> entry;
        if (bmp) {
            entry = cursor.take(static_cast<uint64_t>(n.fixedCardBytes));
        } else {
            const std::optional<uint32_t> length = cursor.takeU32le();
            if (!length)
                return common::Failure{QStringLiteral("the file ends inside the length of picture %1, at byte %2")
                                           .arg(i).arg(at)};
            entry = cursor.take(*length);
            if (!entry)
                return common::Failure{QStringLiteral("picture %1 of %2 bytes at byte %3 runs past the end of the "
                                                      "file (%4 bytes)")
                                           .arg(i).arg(*length).arg(at + layout::kEntryLengthBytes)
                                           .arg(bytes.size())};
        }
        // Only a BMP entry can still be empty here, because the JPEG branch has already returned
        // on every failure.
        if (!entry)
            return common::Failure{QStringLiteral("picture %1 of %2 bytes at byte %3 runs past the end of the file "
                                                  "(%4 bytes)")
                                       .arg(i).arg(n.fixedCardBytes).arg(at).arg(bytes.size())};
        common::Result<QImage> picture = bmp ? decodeBmp(*entry, size) : decodeJpeg(*entry, size);
        if (!picture)
            return common::Failure{QStringLiteral("picture %1 %2").arg(i).arg(picture.Reason())};
        contents.cards.push_back(std::move(*picture));
    }
    contents.header = std::move(*header);
    return contents;
}

common::Result<CardsetContents> readPcDvpFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return common::Failure{QStringLiteral("Cannot read %1: %2").arg(path, file.errorString())};
    // The size is checked before readAll, so an oversized file is never loaded into memory.
    if (file.size() > kMaxFileBytes)
        return common::Failure{QStringLiteral("%1 is larger than any cardset (%2 MiB)")
                                   .arg(path).arg(kMaxFileBytes / (1024 * 1024))};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return common::Failure{QStringLiteral("Cannot read %1: %2").arg(path, file.errorString())};
    return readPcDvp(bytes);
}

} // namespace cardsetfile
