/*
 * Paints the shared TAddText model's view picture scaled to the widget's rectangle, or white when
 * the model has none. It turns mouse input into the model's MouseDown, MouseMove and MouseUp
 * calls, repainting after each.
 */
#include "CardView.h"

#include "AddText.h"

#include <QMouseEvent>
#include <QPainter>

namespace deckwerk {

TCardView::TCardView(TAddText &model, QWidget *parent) : QWidget(parent), model_(model)
{
    setCursor(Qt::CrossCursor);
}

void TCardView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (model_.View().isNull())
        painter.fillRect(rect(), Qt::white);
    else
        painter.drawImage(rect(), model_.View());
}

void TCardView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    model_.MouseDown(event->position().toPoint());
    update();
}

void TCardView::mouseMoveEvent(QMouseEvent *event)
{
    // Moves are passed on only while the model reports a drag, whatever buttons are held.
    if (!model_.Dragging())
        return;
    model_.MouseMove(event->position().toPoint());
    update();
}

void TCardView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    model_.MouseUp(event->position().toPoint());
    update();
}

} // namespace deckwerk
