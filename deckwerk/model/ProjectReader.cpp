// Reading project files and importing "PCDVP" cardsets into the slots.
#include "ProjectFile.h"

#include "ByteCursor.h"
#include "CardsetLayout.h"
#include "EditorModel.h"
#include "FileMessages.h"
#include "PictureCodecs.h"
#include "UserFile.h"
#include "Windows1252.h"

#include <QDir>
#include <QStringDecoder>

namespace deckwerk {

namespace {

namespace layout = cardsetlayout;
using cardsetfile::ByteCursor;
using cardsetfile::ByteSpan;

// A project or an imported cardset holds 57 entries of one card, at most a whole BMP of the largest
// card; more than this is no file the editor wrote or can use.
constexpr qint64 kMaxProjectBytes = 64ll * 1024 * 1024;

QString ExpectedMagic(ProjectMode mode)
{
    return QString::fromLatin1(mode == ProjectMode::Project ? layout::kProjectMagic : layout::kCardsetMagic);
}

std::optional<CardSize> SizeOfWidth(int32_t width)
{
    if (width == CardGeometry::Of(CardSize::Big).CardWidth)
        return CardSize::Big;
    if (width == CardGeometry::Of(CardSize::Small).CardWidth)
        return CardSize::Small;
    return std::nullopt; // another width keeps the size in force
}

// The text of a path line: UTF-8 as this editor writes it, or the 8-bit characters of older files.
QString PathText(QByteArrayView line)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(line);
    return utf8.hasError() ? cardsetfile::fromWindows1252(line) : text;
}

// The lines of `rest`, each ended by CR, LF or CR LF; a last line without its end counts as well.
QStringList PathLines(QByteArrayView rest)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        if (rest[i] != '\r' && rest[i] != '\n')
            continue;
        lines << PathText(rest.sliced(start, i - start));
        if (rest[i] == '\r' && i + 1 < rest.size() && rest[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < rest.size())
        lines << PathText(rest.sliced(start));
    return lines;
}

} // namespace

ProjectContents ReadProject(QByteArrayView bytes, ProjectMode mode, CardSize current)
{
    ProjectContents contents;
    if (cardsetfile::magicText(bytes).toUpper() != ExpectedMagic(mode))
        return contents;
    contents.ValidMagic = true;

    common::Result<cardsetfile::FileHeader> header = cardsetfile::readHeaderFields(bytes);
    if (!header) {
        contents.Failure = header.Reason();
        return contents;
    }
    const cardsetfile::HeaderNumbers numbers = header->numbers;
    contents.Header = std::move(*header);
    contents.Size = SizeOfWidth(numbers.cardWidth);
    if (numbers.fixedCardBytes < 0) {
        contents.Failure = QStringLiteral("the entry size %1 is negative").arg(numbers.fixedCardBytes);
        return contents;
    }

    const CardGeometry geometry = CardGeometry::Of(contents.Size.value_or(current));
    const QRect inside(QPoint(1, 1), geometry.PictureSize());
    // Length words and JPEG streams only in a cardset's entries of no fixed size; a project's
    // entries are BMPs either way.
    const bool fixed = numbers.fixedCardBytes != 0;
    const bool jpeg = mode == ProjectMode::Import && !fixed;
    ByteCursor cursor(ByteSpan(reinterpret_cast<const uint8_t *>(bytes.data()), static_cast<size_t>(bytes.size())));
    cursor.take(layout::kHeaderBytes); // read above
    contents.Pictures.reserve(kSlotCount);
    for (int32_t i = 0; i < kSlotCount; ++i) {
        const size_t at = cursor.position();
        uint64_t length = static_cast<uint32_t>(numbers.fixedCardBytes);
        if (!fixed) {
            const std::optional<uint32_t> word = cursor.takeU32le();
            if (!word) {
                contents.Failure = QStringLiteral("the file ends inside the length of picture %1, at byte %2")
                                       .arg(i).arg(at);
                return contents;
            }
            length = *word;
        }
        const std::optional<ByteSpan> entry = cursor.take(length);
        if (!entry) {
            contents.Failure = QStringLiteral("picture %1 of %2 bytes at byte %3 runs past the end of the file (%4 "
                                              "bytes)")
                                   .arg(i).arg(length).arg(cursor.position()).arg(bytes.size());
            return contents;
        }
        const common::Result<QImage> card = jpeg ? cardsetfile::decodeJpeg(*entry, geometry.FullCardSize())
                                                 : cardsetfile::decodeBmp(*entry, geometry.FullCardSize());
        if (!card) {
            contents.Failure = QStringLiteral("picture %1 %2").arg(i).arg(card.Reason());
            return contents;
        }
        contents.Pictures.push_back(card->copy(inside)); // the frame stays behind
    }

    if (mode == ProjectMode::Import) {
        contents.Sources = QStringList(kSlotCount, QString());
    } else {
        const QStringList lines = PathLines(bytes.sliced(static_cast<qsizetype>(cursor.position())));
        if (lines.size() == kSlotCount)
            contents.Sources = lines;
    }
    return contents;
}

OpenedProject OpenProject(EditorModel &model, QByteArrayView bytes, ProjectMode mode)
{
    const ProjectContents contents = ReadProject(bytes, mode, model.Size());
    OpenedProject opened;
    if (!contents.ValidMagic) {
        opened.Message = NotValidProjectMessage();
        return opened;
    }
    if (contents.Size)
        opened.SizeChanged = model.SetCardSize(*contents.Size);
    if (contents.Header)
        opened.Texts = contents.Header->texts;
    // Every picture has the size in force now: ReadProject decoded them for the size it switched to.
    for (size_t i = 0; i < contents.Pictures.size(); ++i)
        model.Slot(static_cast<int32_t>(i)).Image = contents.Pictures[i];
    if (contents.Sources)
        for (int32_t i = 0; i < kSlotCount; ++i)
            model.Slot(i).SourceFile = contents.Sources->at(i);
    if (!contents.Failure.isEmpty())
        opened.Message = EditorMessage{contents.Failure, Caption::Error};
    return opened;
}

OpenedProject OpenProjectFile(EditorModel &model, const QString &path, ProjectMode mode)
{
    const common::Result<QByteArray> bytes = common::ReadUserFile(path, kMaxProjectBytes);
    if (!bytes) {
        OpenedProject opened;
        opened.Message = EditorMessage{QStringLiteral("Cannot read %1: %2").arg(QDir::toNativeSeparators(path),
                                                                                bytes.Reason()),
                                       Caption::Error};
        return opened;
    }
    OpenedProject opened = OpenProject(model, *bytes, mode);
    if (opened.Message && opened.Message->MessageCaption == Caption::Error)
        opened.Message->Text = QStringLiteral("Cannot read %1: %2").arg(QDir::toNativeSeparators(path),
                                                                        opened.Message->Text);
    return opened;
}

int CategoryIndex(const QStringList &items, const QString &category)
{
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items[i].compare(category, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

} // namespace deckwerk
