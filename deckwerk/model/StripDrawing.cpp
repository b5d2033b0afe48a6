/*
 * Writes RGB32 pixels straight into scan lines, after cutting each rectangle to the target so that
 * every row and column touched exists.
 */
#include "StripDrawing.h"

#include <algorithm>
#include <cstring>

namespace deckwerk {

void FillRect(QImage &target, const QRect &rect, QRgb colour)
{
    const QRect area = rect & target.rect();
    // An empty intersection has bottom above top, so no row is written.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(target.scanLine(y));
        std::fill(row + area.left(), row + area.left() + area.width(), colour);
    }
}

void DrawOutline(QImage &target, const QRect &rect, QRgb colour)
{
    if (rect.isEmpty())
        return;
    FillRect(target, QRect(rect.left(), rect.top(), rect.width(), 1), colour);
    FillRect(target, QRect(rect.left(), rect.bottom(), rect.width(), 1), colour);
    FillRect(target, QRect(rect.left(), rect.top(), 1, rect.height()), colour);
    // right() and bottom() are the last pixels inside, so the outline stays within rect.
    FillRect(target, QRect(rect.right(), rect.top(), 1, rect.height()), colour);
}

void DrawPicture(QImage &target, const QImage &picture, QPoint at, const QRect &clip)
{
    // Converted so that each source row is a run of QRgb words that memcpy can copy.
    const QImage source =
        picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    const QRect area = QRect(at, source.size()) & clip & target.rect();
    if (area.isEmpty())
        return;
    const size_t bytes = static_cast<size_t>(area.width()) * sizeof(QRgb);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        // Source row and column are offsets from at: with at.x = -3 and area.left = 0, the copy
        // starts at source column 3.
        const QRgb *from = reinterpret_cast<const QRgb *>(source.constScanLine(y - at.y())) + (area.left() - at.x());
        QRgb *to = reinterpret_cast<QRgb *>(target.scanLine(y)) + area.left();
        std::memcpy(to, from, bytes);
    }
}

} // namespace deckwerk
