#include "Cardset.h"

#include "CardsetArchive.h"
#include "ExtractionFolder.h"
#include "NativeNames.h"
#include "UserFile.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>

#include <array>
#include <cstring>

namespace tablino {

namespace {

constexpr uint32_t kLoadColor = 0x804010;
constexpr int32_t kFullSize = 1;
constexpr int32_t kMaxCardSide = 2048;

const QString kNoSuchFile = QStringLiteral("no such file");
const QString kNotACardset = QStringLiteral("not a cardset");

QImage Cell(const QImage &sheet, int32_t column, int32_t row, int32_t w, int32_t h)
{
    const QRect area(column * w, row * h, w, h);
    if (sheet.rect().contains(area) && sheet.format() == QImage::Format_RGB32) {
        // A read-only view of the cell that shares the sheet's pixels instead of copying them: the
        // view keeps a reference to the sheet's data, so a later sheet never leaves it dangling, and
        // any change to the view makes it a copy of its own.
        auto *keeper = new QImage(sheet);
        const uchar *pixels = keeper->constBits() + area.y() * keeper->bytesPerLine() + area.x() * 4;
        return QImage(pixels, w, h, keeper->bytesPerLine(), QImage::Format_RGB32,
                      [](void *info) { delete static_cast<QImage *>(info); }, keeper);
    }
    // Whatever of a cell lies outside a short sheet comes out black.
    QImage cell(w, h, QImage::Format_RGB32);
    cell.fill(Qt::black);
    QPainter painter(&cell);
    painter.drawImage(QPoint(0, 0), sheet, QRect(column * w, row * h, w, h));
    return cell;
}

QImage DrawMarker(int32_t w, int32_t h, TColor fill, TColor edge)
{
    QImage image(w > 0 ? w : 1, h > 0 ? h : 1, QImage::Format_RGB32);
    image.fill(ToQColor(fill));
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    const QColor frame = ToQColor(edge);
    painter.fillRect(0, 0, image.width(), 1, frame);
    painter.fillRect(0, image.height() - 1, image.width(), 1, frame);
    painter.fillRect(0, 0, 1, image.height(), frame);
    painter.fillRect(image.width() - 1, 0, 1, image.height(), frame);
    return image;
}

// The markers are made again at every layout, mostly with the same few sizes and colours: the last
// ones made are kept and handed out again (a picture shares its pixels until someone changes it).
QImage Marker(int32_t w, int32_t h, TColor fill, TColor edge)
{
    struct Made {
        int32_t w = 0, h = 0;
        TColor fill = 0, edge = 0;
        QImage image;
    };
    thread_local std::array<Made, 4> made;
    thread_local size_t next = 0;
    for (const Made &m : made)
        if (!m.image.isNull() && m.w == w && m.h == h && m.fill == fill && m.edge == edge)
            return m.image;
    QImage image = DrawMarker(w, h, fill, edge);
    made[next++ % made.size()] = {w, h, fill, edge, image};
    return image;
}

// Runs `use` with the plain file the library should read: the path itself, or the cardset taken
// out of a zip archive into a private folder that is removed afterwards whatever happens. When none
// can be taken out, `use` gets an empty name (the library then reads nothing), and the answer says why.
template <typename Use>
common::Status WithCardsetFile(const QString &path, Use use)
{
    if (!IsZipPath(path)) {
        use(QDir::toNativeSeparators(path));
        return common::Done();
    }
    // A folder of its own for each extraction, inside this instance's folder, removed afterwards.
    const QString instance = InstanceExtractionFolder();
    QTemporaryDir folder(QDir(instance.isEmpty() ? QDir::tempPath() : instance).filePath(QStringLiteral("cardset-XXXXXX")));
    const common::Result<QString> extracted =
        folder.isValid() ? ExtractCardset(path, folder.path())
                         : common::Failure{QStringLiteral("no temporary folder to take the cardset out into")};
    use(extracted ? QDir::toNativeSeparators(*extracted) : QString());
    if (!extracted)
        return common::Failure{extracted.Reason()};
    return common::Done();
}

// Why the library gave no sheet for `path`, or one that cannot be cut.
QString NoSheetReason(const QString &path, const common::Status &taken, const SheetInfo &info, bool sheet)
{
    if (!taken)
        return taken.Reason();
    if (path.isEmpty())
        return kNoSuchFile;
    // Not there, a pipe or a folder, too large: the library refused it before reading.
    if (const common::Status file = common::CheckUserFile(path); !file)
        return file.Reason();
    if (sheet && (info.CardWidth > kMaxCardSide || info.CardHeight > kMaxCardSide))
        return QStringLiteral("its cards are larger than %1 pixels").arg(kMaxCardSide);
    return kNotACardset;
}

// Whether the cell at (column, row) is wholly black or not wholly on the sheet.
bool CellIsBlank(const QImage &sheet, int32_t column, int32_t row, int32_t w, int32_t h)
{
    const QRect area(column * w, row * h, w, h);
    if (!sheet.rect().contains(area) || sheet.format() != QImage::Format_RGB32)
        return true;
    for (int32_t y = area.top(); y <= area.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(sheet.constScanLine(y));
        for (int32_t x = area.left(); x <= area.right(); ++x)
            if ((line[x] & 0xFFFFFF) != 0)
                return false;
    }
    return true;
}

} // namespace

int32_t CountMissingPictures(const QImage &sheet, int32_t w, int32_t h)
{
    if (w <= 0 || h <= 0)
        return kCardsetPictures;
    int32_t missing = CellIsBlank(sheet, 0, 14, w, h) ? 1 : 0;
    for (int32_t n = 1; n <= 52; ++n)
        missing += CellIsBlank(sheet, (n - 1) % 4, (n - 1) / 4, w, h) ? 1 : 0;
    return missing;
}

QImage CopyDovaBitmap(DovaBitmap bitmap)
{
    int32_t width = 0, height = 0;
    if (!DovaBitmapSize(bitmap, &width, &height) || width <= 0 || height <= 0)
        return {};
    const uint32_t *pixels = DovaBitmapPixels(bitmap);
    if (pixels == nullptr)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    for (int32_t y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), pixels + static_cast<size_t>(y) * width, static_cast<size_t>(width) * 4);
    return image;
}

QImage KeepDovaBitmap(DovaBitmap bitmap, int32_t (*free)(DovaBitmap))
{
    struct Lease {
        int32_t (*free)(DovaBitmap);
        DovaBitmap bitmap;
    };
    int32_t width = 0, height = 0;
    const uint32_t *pixels = DovaBitmapSize(bitmap, &width, &height) && width > 0 && height > 0
                                 ? DovaBitmapPixels(bitmap)
                                 : nullptr;
    if (pixels != nullptr) {
        auto *lease = new Lease{free, bitmap};
        QImage image(
            reinterpret_cast<const uchar *>(pixels), width, height, static_cast<qsizetype>(width) * 4,
            QImage::Format_RGB32,
            [](void *info) {
                const auto *lease = static_cast<Lease *>(info);
                lease->free(lease->bitmap);
                delete lease;
            },
            lease);
        if (!image.isNull())
            return image;
        delete lease;
    }
    if (bitmap != 0)
        free(bitmap);
    return {};
}

CardSheet ReadCardSheet(const DovaApi &dova, DovaWindow owner, const QString &path)
{
    CardSheet read;
    read.Path = path;
    SheetInfo loaded{};
    const common::Status taken = WithCardsetFile(path, [&](const QString &file) {
        loaded = dova.Load(owner, common::NativeName(file).constData(), kLoadColor, kFullSize);
    });
    read.Sheet = KeepDovaBitmap(loaded.Bitmap, dova.Free);
    read.Info = loaded;
    if (!read.Usable())
        read.Reason = NoSheetReason(path, taken, loaded, !read.Sheet.isNull());
    return read;
}

bool CardSheet::Usable() const
{
    return !Sheet.isNull() && Info.CardWidth > 0 && Info.CardHeight > 0 && Info.CardWidth <= kMaxCardSide &&
           Info.CardHeight <= kMaxCardSide;
}

common::Status LoadCardset(TCardtable &table, DovaWindow owner, const QString &path)
{
    return LoadCardset(table, owner, path, CardSheet());
}

common::Status LoadCardset(TCardtable &table, DovaWindow owner, const QString &path, CardSheet readBefore)
{
    QImage sheet;
    SheetInfo info = table.LoadInfo;
    if (path != table.CardsetPath || table.Sheet.isNull()) {
        const CardSheet read = readBefore.Path == path && !path.isEmpty() ? std::move(readBefore)
                                                                          : ReadCardSheet(table.Dova, owner, path);
        if (!read.Usable()) // never cut from a missing sheet; the cardset we had stays
            return common::Failure{read.Reason.isEmpty() ? kNotACardset : read.Reason};
        const int32_t missing = CountMissingPictures(read.Sheet, read.Info.CardWidth, read.Info.CardHeight);
        const bool backMissing = CellIsBlank(read.Sheet, 0, 14, read.Info.CardWidth, read.Info.CardHeight);
        if (missing - (backMissing ? 1 : 0) == 52) // a table of black cards would be unplayable
            return common::Failure{QStringLiteral("not one card face of the cardset could be read")};
        table.MissingPictures = missing;
        sheet = read.Sheet;
        info = read.Info;
        table.LoadInfo = read.Info;
        table.Sheet = sheet;
    } else {
        sheet = table.Sheet; // the same cardset again: cut anew from the kept sheet
    }

    if (info.AmigaKind == 1) {
        table.TableColor = info.PaletteColor0;
        table.TableSelectColor = info.PaletteColor2;
    } else {
        table.TableColor = table.BackgroundColor;
        table.TableSelectColor = table.SelectColor;
    }
    table.CardsetPath = path;

    const int32_t w = info.CardWidth, h = info.CardHeight;
    table.CardWidth = w;
    table.CardHeight = h;
    for (int32_t n = 1; n <= 52; ++n) {
        TPlayingCard &card = table.Deck[n];
        card.Rank = RankOfCard(n);
        card.Suit = SuitOfCard(n);
        card.Color = ColorOfSuit(card.Suit);
        // The image object stays the same, so cards lying in rows show the new face.
        table.DeckImages[n] = Cell(sheet, (n - 1) % 4, (n - 1) / 4, w, h);
    }
    for (int32_t kind = kFirstFoundation; kind <= kLastFoundation; ++kind)
        table.FoundationImages[kind] = Cell(sheet, kind - kFirstFoundation, 13, w, h);
    table.BackImage = Cell(sheet, 0, 14, w, h);
    table.EdgeColor = FromPixel(table.DeckImages[2].pixel(0, 0));
    MakeEmptyImage(table);
    MakeBlockedImage(table);
    table.EmptyImageAmiga = info.AmigaKind == 1 ? Cell(sheet, 2, 14, w, h) : table.EmptyImage.copy();
    return common::Done();
}

void MakeEmptyImage(TCardtable &table)
{
    table.EmptyImage = Marker(table.CardWidth, table.CardHeight, AddColor(table.BackgroundColor, 0x101010),
                              table.EdgeColor);
}

void MakeBlockedImage(TCardtable &table)
{
    const TColor base = table.AmigaColors ? table.TableColor : table.BackgroundColor;
    table.BlockedImage = Marker(table.CardWidth, table.CardHeight, AddColor(base, 0x202020), table.EdgeColor);
}

void LoadPreview(const DovaApi &dova, DovaWindow owner, QImage &bitmap, CardsetInfo &info, const QString &path)
{
    // The browser shows what the library makes of the file, also of one that is no cardset.
    (void)WithCardsetFile(path, [&](const QString &file) {
        const QByteArray name = common::NativeName(file);
        const DovaBitmap preview = dova.Preview(owner, name.constData());
        info = dova.Info(name.constData());
        bitmap = CopyDovaBitmap(preview);
        if (preview != 0)
            dova.Free(preview);
    });
}

} // namespace tablino
