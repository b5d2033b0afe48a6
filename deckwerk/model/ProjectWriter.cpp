// Writing project files: header, the 57 slots as bordered BMP cards with their lengths, the paths.
#include "ProjectFile.h"

#include "EditorModel.h"
#include "FileNames.h"
#include "LittleEndian.h"
#include "PictureCodecs.h"

#include <QPainter>
#include <QSaveFile>

namespace deckwerk {

namespace {

// The slot's picture 1:1 inside a white 1-pixel border: a card without frame colour and symbols.
QImage BorderedCard(const QImage &picture, QSize cardSize)
{
    QImage card(cardSize, QImage::Format_RGB32);
    card.fill(Qt::white);
    QPainter painter(&card);
    painter.drawImage(1, 1, picture);
    painter.end();
    return card;
}

// Paths in UTF-8: every path comes back whole, and a plain ASCII path has the same bytes as in
// the 8-bit files of earlier versions.
QByteArray PathLines(const EditorModel &model)
{
    QByteArray lines;
    for (int32_t i = 0; i < kSlotCount; ++i)
        lines += model.Slot(i).SourceFile.toUtf8() + "\r\n";
    return lines;
}

} // namespace

QByteArray ProjectBytes(const EditorModel &model, const cardsetfile::CardsetTexts &texts)
{
    const QSize cardSize = model.Geometry().FullCardSize();
    QByteArray entries;
    for (int32_t i = 0; i < kSlotCount; ++i) {
        const QByteArray bmp = cardsetfile::encodeBmp24(BorderedCard(model.Slot(i).Image, cardSize));
        cardsetfile::appendU32le(entries, static_cast<uint32_t>(bmp.size()));
        entries += bmp;
    }

    cardsetfile::FileHeader header;
    cardsetfile::HeaderNumbers &n = header.numbers;
    n.fixedCardBytes = 0; // every entry has its length word
    n.dataBytes = static_cast<int32_t>(entries.size());
    n.cardWidth = model.CardWidth();
    n.cardHeight = model.CardHeight();
    n.bitsPerPixel = 24;
    n.cardCount = kSlotCount;
    n.reserved = 0;
    header.texts = texts;
    return cardsetfile::headerBytes(cardsetfile::FileKind::Project, header) + entries + PathLines(model);
}

common::Status SaveProject(const EditorModel &model, const QString &path, const cardsetfile::CardsetTexts &texts)
{
    const QString target = WithExtension(path, kProjectExtension);
    const QByteArray bytes = ProjectBytes(model, texts);
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return common::Failure{QStringLiteral("Cannot write %1: %2").arg(target, file.errorString())};
    return common::Done();
}

} // namespace deckwerk
