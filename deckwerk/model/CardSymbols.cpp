/*
 * Loads a BMP symbol sheet and stamps its rank and suit glyphs onto the strip's 52 face cells.
 * AddCardSymbols reads the set from the ini file and stops early when no position is in use.
 * Otherwise it loads the sheet from the symbols folder and hands it to StampCardSymbols.
 * StampCardSymbols picks glyph cells by rank and suit for each face, and DrawGlyph copies their
 * non-key pixels, cut to that card's frame rectangle. A failure before stamping leaves the strip
 * untouched.
 */
#include "CardSymbols.h"

#include "ByteCursor.h"
#include "IniFile.h"
#include "PictureCodecs.h"
#include "UserFile.h"

#include <QDir>

#include <algorithm>

namespace deckwerk {
namespace {

QString SheetFailure(const QString &path, const QString &reason)
{
    return QStringLiteral("The symbol sheet %1 cannot be used: %2").arg(QDir::toNativeSeparators(path), reason);
}

// One glyph: sheet cell (column, row) with its top-left corner at `at` on the strip, cut to `clip`.
void DrawGlyph(QImage &strip, const QImage &sheet, const TSymbolSet &set, int32_t column, int32_t row, int64_t atX,
               int64_t atY, const QRect &clip)
{
    // 64-bit arithmetic keeps cell positions plus offsets from overflowing int before they are
    // compared against the sheet and clip bounds.
    const int64_t cellX = int64_t{column} * set.SymbolWidth, cellY = int64_t{row} * set.SymbolHeight;
    // The glyph's pixels that lie inside the sheet and, drawn, inside the clip.
    const int64_t left = std::max({int64_t{0}, -cellX, clip.left() - atX});
    // Bounds are half-open glyph coordinates. A 20-pixel glyph at atX = 95 with clip right 99 gets
    // right = min(20, ..., 100 - 95) = 5, so only glyph columns 0..4 are drawn.
    const int64_t right = std::min({int64_t{set.SymbolWidth}, sheet.width() - cellX, clip.right() + 1 - atX});
    const int64_t top = std::max({int64_t{0}, -cellY, clip.top() - atY});
    const int64_t bottom = std::min({int64_t{set.SymbolHeight}, sheet.height() - cellY, clip.bottom() + 1 - atY});
    for (int64_t y = top; y < bottom; ++y) {
        const QRgb *from = reinterpret_cast<const QRgb *>(sheet.constScanLine(static_cast<int>(cellY + y))) + cellX;
        QRgb *to = reinterpret_cast<QRgb *>(strip.scanLine(static_cast<int>(atY + y))) + atX;
        for (int64_t x = left; x < right; ++x)
            if ((from[x] & 0xFFFFFF) != kTransparentGlyph)
                to[x] = from[x] | 0xFF000000;
    }
}

} // namespace

common::Result<QImage> LoadSymbolSheet(const QString &path)
{
    const common::Result<QByteArray> bytes = common::ReadUserFile(path, kMaxSheetBytes);
    if (!bytes)
        return common::Failure{SheetFailure(path, bytes.Reason())};
    const cardsetfile::ByteSpan span(reinterpret_cast<const uint8_t *>(bytes->constData()),
                                     static_cast<size_t>(bytes->size()));
    const cardsetfile::ByteCursor cursor(span);
    const auto magic = cursor.bytesAt(0, 2);
    // These are the width and height fields of the BMP info header, read here so bad sizes are
    // refused before decoding.
    const auto width = cursor.u32leAt(18), height = cursor.u32leAt(22);
    if (!magic || (*magic)[0] != 'B' || (*magic)[1] != 'M' || !width || !height)
        return common::Failure{SheetFailure(path, QStringLiteral("is not a BMP picture"))};
    // Reinterpreted as signed, so a width with the top bit set becomes negative and is refused
    // below.
    const int64_t w = static_cast<int32_t>(*width);
    const int64_t h = std::abs(int64_t{static_cast<int32_t>(*height)}); // negative: top row first
    if (w < 1 || h < 1 || w > kMaxSheetSide || h > kMaxSheetSide)
        return common::Failure{SheetFailure(path, QStringLiteral("is %1 x %2 pixels").arg(w).arg(h))};
    common::Result<QImage> sheet = cardsetfile::decodeBmp(span, QSize(static_cast<int>(w), static_cast<int>(h)));
    if (!sheet)
        return common::Failure{SheetFailure(path, sheet.Reason())};
    return sheet;
}

void StampCardSymbols(QImage &strip, const CardGeometry &geometry, const TSymbolSet &set, const QImage &sheet)
{
    if (set.SymbolWidth < 1 || set.SymbolHeight < 1 || sheet.isNull())
        return;
    // Converted once so DrawGlyph can read every sheet row as 32-bit QRgb values.
    const QImage cells = sheet.format() == QImage::Format_RGB32 ? sheet : sheet.convertToFormat(QImage::Format_RGB32);
    for (int32_t face = 0; face < kLastFace; ++face) {
        const int32_t slot = face + 1, rank = face / 4, suit = face % 4;
        // The frame rectangle, clipped to the strip, is both the glyph origin and its clip, so no
        // glyph paints past its own card.
        const QRect card = geometry.FrameRect(slot) & strip.rect();
        auto draw = [&](int32_t position, int32_t column) {
            if (set.InUse(position))
                DrawGlyph(strip, cells, set, column, suit, int64_t{card.left()} + set.XOffset[position],
                          int64_t{card.top()} + set.YOffset[position], card);
        };
        // Dual layout: the suit glyph comes from column 0, the rank glyph from column rank + 1.
        // Face 5 (slot 6) has rank 1 and suit 1, so its rank glyph is cell (2, 1).
        if (set.Dual()) {
            draw(0, 0);
            draw(2, 0);
            draw(1, rank + 1);
            draw(3, rank + 1);
        } else {
            for (const int32_t position : {0, 2, 1, 3})
                draw(position, rank);
        }
    }
}

common::Status AddCardSymbols(QImage &strip, const CardGeometry &geometry, const QString &iniPath,
                              const QString &symbolsFolder, const QString &section)
{
    const common::Result<common::IniFile> ini = common::IniFile::Read(iniPath);
    if (!ini)
        return common::Failure{QStringLiteral("The symbol set file %1 cannot be read: %2")
                                   .arg(QDir::toNativeSeparators(iniPath), ini.Reason())};
    const TSymbolSet set = ReadSymbolSet(*ini, section, geometry.CardWidth);
    if (!set.AnyInUse())
        return common::Done();
    const common::Result<QImage> sheet = LoadSymbolSheet(QDir(symbolsFolder).filePath(set.SymbolFile));
    if (!sheet)
        return common::Failure{sheet.Reason()};
    StampCardSymbols(strip, geometry, set, *sheet);
    return common::Done();
}

} // namespace deckwerk
