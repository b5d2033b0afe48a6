#include "CardsetFile.h"

#include "LittleEndian.h"

#include <QSaveFile>

namespace cardsetfile {

common::Result<QByteArray> pcDvpBytes(const std::vector<QImage> &cards, const CardsetTexts &texts, int jpegQuality)
{
    if (cards.size() != static_cast<size_t>(kEntryCount))
        return common::Failure{
            QStringLiteral("A cardset needs %1 pictures, not %2").arg(kEntryCount).arg(cards.size())};
    const QSize size = cards.front().size();
    if (size.isEmpty())
        return common::Failure{QStringLiteral("Picture 0 is empty")};
    for (size_t i = 0; i < cards.size(); ++i) {
        if (cards[i].size() != size)
            return common::Failure{QStringLiteral("Picture %1 is %2 x %3, not %4 x %5")
                                       .arg(i).arg(cards[i].width()).arg(cards[i].height())
                                       .arg(size.width()).arg(size.height())};
    }

    const bool jpeg = size.width() == kJpegCardWidth;
    QByteArray entries;
    int fixedCardBytes = 0;
    for (size_t i = 0; i < cards.size(); ++i) {
        const QByteArray entry = jpeg ? encodeJpeg(cards[i], jpegQuality) : encodeBmp24(cards[i]);
        if (entry.isEmpty())
            return common::Failure{QStringLiteral("Picture %1 cannot be encoded").arg(i)};
        if (jpeg)
            appendU32le(entries, static_cast<uint32_t>(entry.size()));
        else
            fixedCardBytes = static_cast<int>(entry.size()); // the same for every picture of one size
        entries += entry;
    }

    FileHeader header;
    header.numbers.fixedCardBytes = fixedCardBytes;
    header.numbers.dataBytes = static_cast<int32_t>(entries.size());
    header.numbers.cardWidth = size.width();
    header.numbers.cardHeight = size.height();
    header.numbers.bitsPerPixel = 24;
    header.numbers.cardCount = kEntryCount;
    header.numbers.reserved = 0;
    header.texts = texts;
    return headerBytes(FileKind::Cardset, header) + entries;
}

common::Status writePcDvp(const QString &path, const std::vector<QImage> &cards, const CardsetTexts &texts,
                          int jpegQuality)
{
    const common::Result<QByteArray> bytes = pcDvpBytes(cards, texts, jpegQuality);
    if (!bytes)
        return common::Failure{bytes.Reason()};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() || !file.commit())
        return common::Failure{QStringLiteral("Cannot write %1: %2").arg(path, file.errorString())};
    return common::Done();
}

} // namespace cardsetfile
