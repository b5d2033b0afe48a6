/*
 * A label that shows the card strip image top-left at the image's own size. It reports left and
 * right presses and left double clicks as signals with the point in widget coordinates.
 */
#include "StripView.h"

#include <QMouseEvent>

namespace deckwerk {

TStripView::TStripView(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setContentsMargins(0, 0, 0, 0);
}

void TStripView::Show(const QImage &strip)
{
    setPixmap(QPixmap::fromImage(strip));
    // The fixed size is what makes the surrounding scroll area scroll sideways over a strip wider
    // than the window.
    setFixedSize(strip.size());
}

void TStripView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        emit MouseDown(event->position().toPoint(), event->button());
}

void TStripView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The press that began the double click has selected the card already.
    if (event->button() == Qt::LeftButton)
        emit DoubleClick(event->position().toPoint());
}

} // namespace deckwerk
