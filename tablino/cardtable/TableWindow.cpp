/*
 * Implements the headless window: drawing goes into an in-memory RGB32 buffer, invalidations
 * collect in a pending region, and Paint runs FormPaint clipped to that region. Every shown area
 * is recorded for tests to inspect.
 */
#include "TableWindow.h"

#include "Rendering.h"
#include "WaveFile.h"

#include <QPainter>

namespace tablino {

HeadlessWindow::HeadlessWindow(QSize size) : buffer_(size, QImage::Format_RGB32)
{
    buffer_.fill(Qt::black);
    // By default, a wave counts as played when its file decodes.
    player_ = [](const QString &path) { return ReadWaveFile(path).Ok(); };
}

void HeadlessWindow::Resize(QSize size)
{
    buffer_ = buffer_.copy(QRect(QPoint(0, 0), size));
    // After a resize the whole buffer is scheduled with erase, so any newly added area gets
    // painted.
    InvalidateAll();
}

void HeadlessWindow::Invalidate(const QRect &area, bool erase)
{
    // Only the part inside the buffer is kept, so Paint never clips to an area outside the
    // picture.
    pending_ += area.intersected(QRect(QPoint(0, 0), buffer_.size()));
    ErasePending = ErasePending || erase;
}

void HeadlessWindow::InvalidateAll() { Invalidate(QRect(QPoint(0, 0), buffer_.size()), true); }

void HeadlessWindow::MessageBox(const QString &text, const QString &caption)
{
    Messages << caption + QStringLiteral(": ") + text;
}

bool HeadlessWindow::PlayWave(const QString &path)
{
    PlayedWaves << path;
    return player_(path);
}

bool HeadlessWindow::Paint()
{
    if (pending_.isEmpty())
        return false;
    // With no table set, nothing is drawn, but the region is still counted as shown and then
    // cleared.
    if (table_ != nullptr) {
        QPainter painter(&buffer_);
        painter.setClipRegion(pending_);
        FormPaint(*table_, pictures_, background_, buffer_.size(), painter);
    }
    shown_ += pending_;
    pending_ = QRegion();
    ErasePending = false;
    return true;
}

} // namespace tablino
