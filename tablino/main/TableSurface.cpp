/*
 * Draws the card table through an RGB32 back buffer. Invalidate collects dirty rectangles into a
 * pending region and schedules a repaint. The paint handler then runs FormPaint into the buffer,
 * clipped to that region, and copies the event's rectangles to the screen. A resize replaces the
 * buffer with a black one of the new size and invalidates everything. Mouse presses and releases
 * go to the engine with the table, drag state and rules, wrapped in signals; moves need only the
 * table.
 */
#include "TableSurface.h"

#include "Messages.h"
#include "Rendering.h"
#include "SoundPlayer.h"

#include <QMouseEvent>
#include <QPainter>

namespace tablino {

TableSurface::TableSurface(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CardTable"));
    setAttribute(Qt::WA_OpaquePaintEvent); // every pixel comes from the back buffer
    setMouseTracking(false);
    // A 1x1 buffer keeps BackBuffer usable until the first resize gives it the real size.
    buffer_ = QImage(QSize(1, 1), QImage::Format_RGB32);
    buffer_.fill(Qt::black);
}

void TableSurface::Invalidate(const QRect &area, bool)
{
    // The paint handler's own fill or picture is the only background drawing, so erasing adds nothing.
    const QRect visible = area.intersected(rect());
    // An empty area, or one wholly outside the widget, adds nothing to the pending region and
    // schedules no repaint.
    if (visible.isEmpty())
        return;
    pending_ += visible;
    update(visible);
}

void TableSurface::InvalidateAll() { Invalidate(rect(), true); }

void TableSurface::MessageBox(const QString &text, const QString &caption)
{
    ShowMessage(window(), text, caption);
}

bool TableSurface::PlayWave(const QString &path) { return PlaySound(path); }

void TableSurface::CapturePointer(bool capture)
{
    if (capture)
        grabMouse();
    else
        releaseMouse();
}

QRegion TableSurface::PaintIntoBuffer()
{
    // Without a table nothing is drawn, but the pending region is still cleared below, so the
    // buffer keeps its old contents.
    if (!pending_.isEmpty() && table_ != nullptr) {
        QPainter painter(&buffer_);
        painter.setClipRegion(pending_);
        FormPaint(*table_, pictures_, background_, buffer_.size(), painter);
    }
    // Returns the region just painted and empties pending_, so a later paint does not draw it
    // again.
    return std::exchange(pending_, QRegion());
}

void TableSurface::PaintPending()
{
    // The region was handed to update() when it was invalidated; the widget's paint now only shows it.
    PaintIntoBuffer();
}

void TableSurface::paintEvent(QPaintEvent *event)
{
    // Rectangles invalidated since the last paint are drawn into the buffer first, so what is
    // copied to the screen is up to date.
    PaintIntoBuffer();
    QPainter screen(this);
    for (const QRect &r : event->region())
        screen.drawImage(r.topLeft(), buffer_, r);
}

void TableSurface::resizeEvent(QResizeEvent *event)
{
    // expandedTo keeps the buffer at least 1x1 even at zero width or height; the old contents are
    // dropped, which is why everything is invalidated next.
    QImage resized(event->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    resized.fill(Qt::black);
    buffer_ = resized;
    InvalidateAll();
    emit Resized();
}

namespace {

// Any button other than left or right counts as middle.
MouseButton ButtonOf(Qt::MouseButton button)
{
    return button == Qt::LeftButton ? MouseButton::Left
         : button == Qt::RightButton ? MouseButton::Right
                                     : MouseButton::Middle;
}

} // namespace

void TableSurface::mousePressEvent(QMouseEvent *event)
{
    if (table_ == nullptr || rules_ == nullptr)
        return;
    const QPoint p = event->position().toPoint();
    emit PointerAboutToBeHandled();
    // Passes `*this` as the TableWindow the engine draws through and captures the pointer with.
    FormMouseDown(*table_, drag_, ButtonOf(event->button()), p.x(), p.y(), *rules_, *this);
    emit PointerHandled();
}

void TableSurface::mouseMoveEvent(QMouseEvent *event)
{
    // Moves need no rules, so only a missing table stops them; with tracking off, Qt delivers
    // moves only while a button is held.
    if (table_ == nullptr)
        return;
    const QPoint p = event->position().toPoint();
    FormMouseMove(*table_, drag_, p.x(), p.y(), *this);
}

void TableSurface::mouseReleaseEvent(QMouseEvent *event)
{
    if (table_ == nullptr || rules_ == nullptr)
        return;
    const QPoint p = event->position().toPoint();
    emit PointerAboutToBeHandled();
    FormMouseUp(*table_, drag_, p.x(), p.y(), *rules_, *this);
    emit PointerHandled();
}

} // namespace tablino
