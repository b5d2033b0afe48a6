#include "CardsetFile.h"

#include "LittleEndian.h"

#include <QSaveFile>

#include <cstring>

namespace cardsetfile {

namespace {

common::Status checkCards(const std::vector<QImage> &cards)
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
    return common::Done();
}

// `card` itself, or, when it is a 32-bit picture that looks into a larger one (the editor's cards on
// its strip), its rows copied together into `together`: libjpeg reads rows that lie far apart
// markedly slower than the copy takes.
const QImage &gathered(const QImage &card, QImage &together)
{
    const qsizetype rowBytes = static_cast<qsizetype>(card.width()) * 4;
    if (card.format() != QImage::Format_RGB32 || card.bytesPerLine() == rowBytes)
        return card;
    if (together.size() != card.size())
        together = QImage(card.size(), QImage::Format_RGB32);
    for (int y = 0; y < card.height(); ++y)
        std::memcpy(together.scanLine(y), card.constScanLine(y), static_cast<size_t>(rowBytes));
    return together;
}

// Encodes the cards one after the other and hands every piece of the entries (length words, then
// pictures) to `put` as soon as it is made, so that no more than one picture is held at a time and
// its buffer is used again for the next. Answers the header that belongs before the entries; a
// failing `put` ends it with `putFailure`.
template <typename Put>
common::Result<QByteArray> encodeEntries(const std::vector<QImage> &cards, const CardsetTexts &texts, int jpegQuality,
                                         Put &&put, const QString &putFailure)
{
    if (const common::Status checked = checkCards(cards); !checked)
        return common::Failure{checked.Reason()};
    const QSize size = cards.front().size();
    const bool jpeg = size.width() == kJpegCardWidth;
    QByteArray entry;
    QByteArray length(4, '\0');
    QImage together; // used again for every card that lies inside a larger picture
    int64_t dataBytes = 0;
    int32_t fixedCardBytes = 0;
    for (size_t i = 0; i < cards.size(); ++i) {
        if (jpeg)
            encodeJpegInto(gathered(cards[i], together), jpegQuality, entry);
        else
            entry = encodeBmp24(cards[i]);
        if (entry.isEmpty())
            return common::Failure{QStringLiteral("Picture %1 cannot be encoded").arg(i)};
        if (jpeg) {
            putU32le(length, 0, static_cast<uint32_t>(entry.size()));
            if (!put(length))
                return common::Failure{putFailure};
            dataBytes += length.size();
        } else {
            fixedCardBytes = static_cast<int32_t>(entry.size()); // the same for every picture of one size
        }
        if (!put(entry))
            return common::Failure{putFailure};
        dataBytes += entry.size();
    }

    FileHeader header;
    header.numbers.fixedCardBytes = fixedCardBytes;
    header.numbers.dataBytes = static_cast<int32_t>(dataBytes);
    header.numbers.cardWidth = size.width();
    header.numbers.cardHeight = size.height();
    header.numbers.bitsPerPixel = 24;
    header.numbers.cardCount = kEntryCount;
    header.numbers.reserved = 0;
    header.texts = texts;
    return headerBytes(FileKind::Cardset, header);
}

} // namespace

common::Result<QByteArray> pcDvpBytes(const std::vector<QImage> &cards, const CardsetTexts &texts, int jpegQuality)
{
    QByteArray bytes(kHeaderBytes, '\0'); // the header goes here once the entries are counted
    const common::Result<QByteArray> header = encodeEntries(
        cards, texts, jpegQuality, [&](const QByteArray &piece) { bytes += piece; return true; },
        QStringLiteral("The cardset does not fit in memory"));
    if (!header)
        return common::Failure{header.Reason()};
    bytes.replace(0, kHeaderBytes, *header);
    return bytes;
}

common::Status writePcDvp(const QString &path, const std::vector<QImage> &cards, const CardsetTexts &texts,
                          int jpegQuality)
{
    QSaveFile file(path);
    auto failed = [&] { return QStringLiteral("Cannot write %1: %2").arg(path, file.errorString()); };
    const QByteArray room(kHeaderBytes, '\0'); // the header goes here once the entries are counted
    if (!file.open(QIODevice::WriteOnly) || file.write(room) != room.size())
        return common::Failure{failed()};
    bool writeFailed = false;
    const common::Result<QByteArray> header = encodeEntries(
        cards, texts, jpegQuality,
        [&](const QByteArray &piece) {
            writeFailed = file.write(piece) != piece.size();
            return !writeFailed;
        },
        QStringLiteral("Cannot write %1").arg(path));
    if (!header)
        return common::Failure{writeFailed ? failed() : header.Reason()};
    if (!file.seek(0) || file.write(*header) != header->size() || !file.commit())
        return common::Failure{failed()};
    return common::Done();
}

} // namespace cardsetfile
