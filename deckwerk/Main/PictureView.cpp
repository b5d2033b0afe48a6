#include "PictureView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

namespace deckwerk {

TPictureView::TPictureView(QWidget *parent) : QWidget(parent)
{
    // Moves without a button pressed set the pointer shape over the selection.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(0, 0);
}

void TPictureView::Show(const QImage &picture)
{
    if (picture.cacheKey() == picture_.cacheKey() && picture.size() == picture_.size())
        return;
    picture_ = picture;
    setFixedSize(picture_.size());
    update();
}

QRegion TPictureView::OutlineRegion(const QRect &edges)
{
    // The pixels paintEvent's outline covers: columns left .. right() and rows top .. bottom() of the
    // edges (right and bottom exclusive in the model's numbers), nothing inside.
    const QRect r = edges.normalized();
    if (r.width() <= 0 || r.height() <= 0)
        return {};
    QRegion region(r.left(), r.top(), r.width(), 1);
    region += QRect(r.left(), r.bottom(), r.width(), 1);
    region += QRect(r.left(), r.top(), 1, r.height());
    region += QRect(r.right(), r.top(), 1, r.height());
    return region;
}

void TPictureView::UpdateOutline(const std::optional<QRect> &edges)
{
    // Only the outline's own pixels need painting again.
    if (edges)
        update(OutlineRegion(*edges));
}

void TPictureView::SetOutline(std::optional<QRect> edges)
{
    if (edges == outline_)
        return;
    UpdateOutline(outline_);
    outline_ = edges;
    UpdateOutline(outline_);
}

void TPictureView::SetPointer(PointerShape shape)
{
    switch (shape) {
    case PointerShape::Default:
        unsetCursor();
        break;
    case PointerShape::Move:
        setCursor(Qt::SizeAllCursor);
        break;
    case PointerShape::Resize:
        setCursor(Qt::SizeFDiagCursor);
        break;
    }
}

void TPictureView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Only what needs painting: a moving outline asks for its four edges, not the box they enclose.
    for (const QRect &rect : event->region()) {
        painter.fillRect(rect, Qt::white); // where a picture does not reach
        if (!picture_.isNull())
            painter.drawImage(rect.topLeft(), picture_, rect);
    }
    if (outline_ && outline_->width() > 0 && outline_->height() > 0) {
        // Dotted and inverting, so that it shows on any picture.
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
        painter.drawRect(outline_->normalized().adjusted(0, 0, -1, -1));
    }
}

void TPictureView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        emit MouseDown(event->position().toPoint(), event->button());
}

void TPictureView::mouseMoveEvent(QMouseEvent *event) { emit MouseMove(event->position().toPoint()); }

void TPictureView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit MouseUp(event->position().toPoint());
}

void TPictureView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit DoubleClick(event->position().toPoint());
}

} // namespace deckwerk
