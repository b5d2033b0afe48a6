/*
 * Keeps the card's picture unchanged in cardCopy_ and redraws view_ from it at each step, so texts
 * from a drag or a font change never pile up. During a drag the resting text is drawn once into
 * dragBackground_, and each move paints only the active text over a new copy of it.
 */
#include "AddText.h"

#include <QFontMetrics>
#include <QPainter>

namespace deckwerk {

TTextFont DefaultTextFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    return {font, QColor(Qt::black)};
}

TAddText::TAddText() : textFont_(DefaultTextFont()), example_(kExampleSize, QImage::Format_RGB32) { DrawExample(); }

void TAddText::DrawCardText(QImage &picture, const QString &text, QPoint at, const TTextFont &font)
{
    if (text.isEmpty() || picture.isNull())
        return;
    QPainter painter(&picture);
    painter.setFont(font.Font);
    painter.setPen(font.Color);
    painter.setBackgroundMode(Qt::TransparentMode);
    // Qt places text by its baseline; the text's top lies one ascent above it.
    painter.drawText(at.x(), at.y() + painter.fontMetrics().ascent(), text);
}

void TAddText::DrawExample()
{
    // Only exact white gets the blue background, so white text stays readable; any other colour is
    // drawn on white.
    const bool white = textFont_.Color.rgb() == QColor(Qt::white).rgb();
    example_.fill(white ? QColor(0, 0, 255) : QColor(Qt::white));
    DrawCardText(example_, QStringLiteral("Example"), QPoint(5, 5), textFont_);
}

void TAddText::DrawIfPlaced(int32_t text)
{
    if (!Text(text).isEmpty() && IsPlaced(Position(text)))
        DrawCardText(view_, Text(text), Position(text), textFont_);
}

void TAddText::Open(const QImage &picture, int32_t slot)
{
    // copy() detaches from the caller's picture, so later drawing never changes it.
    cardCopy_ = picture.convertToFormat(QImage::Format_RGB32).copy();
    view_ = cardCopy_.copy();
    dragBackground_ = QImage();
    dragging_ = false;
    slot_ = slot;
}

void TAddText::MouseDown(QPoint)
{
    view_ = cardCopy_.copy();
    // The resting text is the one that is not active: with text 1 active, text 2 is drawn, and the
    // other way round.
    DrawIfPlaced(activeText_ == 1 ? 2 : 1);
    dragBackground_ = view_.copy();
    dragging_ = true;
}

void TAddText::MouseMove(QPoint at)
{
    if (!dragging_)
        return;
    view_ = dragBackground_.copy();
    DrawCardText(view_, Text(activeText_), at, textFont_);
}

void TAddText::MouseUp(QPoint at)
{
    if (!dragging_)
        return;
    view_ = dragBackground_.copy();
    DrawCardText(view_, Text(activeText_), at, textFont_);
    // The drop point becomes the stored position; a drop at x = 0 or y = 0 leaves the text
    // unplaced for later redraws.
    Position(activeText_) = at;
    dragBackground_ = QImage();
    dragging_ = false;
}

void TAddText::ChangeFont(const TTextFont &font)
{
    view_ = cardCopy_.copy();
    textFont_ = font;
    DrawExample();
    // Text 2 is drawn before text 1, so text 1 lies on top where the two overlap.
    DrawIfPlaced(2);
    DrawIfPlaced(1);
}

} // namespace deckwerk
