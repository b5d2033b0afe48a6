/*
 * Draws the table from its state. FormPaint fills the background with the picture or a colour and,
 * once a cardset is set, draws every row; DrawRow chooses for each row between its cards, the
 * empty or blocked marker and the foundation picture, leaving out cards being dragged. The window
 * overloads paint into the back buffer, then Show or Invalidate the rectangle touched. A selection
 * frame is four one-pixel lines around the selected cards.
 */
#include "Rendering.h"

namespace tablino {

namespace {

const QImage &EmptyMarker(const TCardtable &table, CardPictures &pictures)
{
    // Only the Amiga marker goes through Ready; EmptyImage is drawn as it is.
    return table.AmigaColors ? pictures.Ready(table, table.EmptyImageAmiga) : table.EmptyImage;
}

const QImage *CardImage(const TCardtable &table, CardPictures &pictures, const TPlayingCard &card, bool showFace)
{
    // A face-down card shows the back unless showFace; no image, or a null one, gives nullptr and
    // the card is skipped.
    const QImage *image = (card.FaceDown && !showFace) ? &table.BackImage : card.Image;
    return image != nullptr && !image->isNull() ? &pictures.Ready(table, *image) : nullptr;
}

// Draws cards `first` to `last` of the row, each over the one before. Of a card that the next one
// covers in a plain fan only the strip that stays in sight is drawn: the same pixels, less work.
void DrawCards(const TCardtable &table, CardPictures &pictures, const TRow &row, int32_t first, int32_t last,
               bool showFace, QPainter &painter)
{
    for (int32_t i = first; i <= last; ++i) {
        const QImage *image = CardImage(table, pictures, row.Cards[i], showFace);
        if (image == nullptr)
            continue;
        QRect part = image->rect();
        const QImage *next = i < last ? CardImage(table, pictures, row.Cards[i + 1], showFace) : nullptr;
        // Only a next card of the same size surely hides the rest. With DY 20 and a 96-pixel card,
        // 20 rows are drawn; a diagonal fan, or an offset as large as the card, draws each card
        // whole.
        if (next != nullptr && next->size() == image->size()) {
            if (row.DX == 0 && row.DY > 0 && row.DY < image->height())
                part.setHeight(row.DY);
            else if (row.DY == 0 && row.DX > 0 && row.DX < image->width())
                part.setWidth(row.DX);
        }
        painter.drawImage(QPoint(row.CardX(i), row.CardY(i)), *image, part);
    }
}

// A one-pixel line from (x1, y1) to (x2, y2), end point left out, as the pen of the table draws it;
// only horizontal and vertical lines are needed.
void LineTo(QPainter &painter, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const QColor &color)
{
    if (y1 == y2 && x1 != x2) {
        // The start is drawn and the end left out: from x 10 to 5 fills 6..10, from 5 to 10 fills
        // 5..9. Diagonal or zero-length lines draw nothing.
        const int32_t left = x1 < x2 ? x1 : x2 + 1;
        painter.fillRect(QRect(left, y1, std::abs(x2 - x1), 1), color);
    } else if (x1 == x2 && y1 != y2) {
        const int32_t top = y1 < y2 ? y1 : y2 + 1;
        painter.fillRect(QRect(x1, top, 1, std::abs(y2 - y1)), color);
    }
}

QRect FrameArea(const TCardtable &table, const TRow &row, int32_t spare)
{
    const int32_t left = row.X - spare;
    const int32_t top = row.Y + (row.SelStart - 1) * row.DY - spare;
    const int32_t right = row.X + table.CardWidth + spare;
    const int32_t bottom = row.Y + (row.Count - 1) * row.DY + table.CardHeight + spare;
    return QRect(QPoint(left, top), QPoint(right, bottom)); // inclusive corners
}

} // namespace

void FormPaint(const TCardtable &table, CardPictures &pictures, const QImage &backgroundPicture, QSize client,
               QPainter &painter)
{
    const QRect all(QPoint(0, 0), client);
    // The picture is used only when a path is set and it loaded; otherwise TableColor in Amiga
    // mode, BackgroundColor else.
    if (!table.BackgroundPic.isEmpty() && !backgroundPicture.isNull())
        painter.drawImage(all, backgroundPicture);
    else
        painter.fillRect(all, ToQColor(table.AmigaColors ? table.TableColor : table.BackgroundColor));
    if (table.CardsetPath.isEmpty())
        return; // no cardset yet: the background alone
    for (int32_t r = 1; r <= table.RowCount; ++r)
        DrawRow(table, pictures, r, painter);
}

void DrawRow(const TCardtable &table, CardPictures &pictures, int32_t r, QPainter &painter)
{
    const TRow &row = table.Rows[r];
    // Rows of a kind below kFirstFoundation that hold cards, and pyramid rows even when empty,
    // show their cards; Count -1 marks a blocked row; the rest show the empty marker.
    if ((row.Count > 0 && row.Kind < kFirstFoundation) || row.Kind == kPyramidRow) {
        if (row.Kind >= 0) {
            // Stock rows, and every row in click-select mode, keep their lifted cards in place;
            // only a drag leaves them out.
            const bool dragged = r == table.SourceRow && row.Kind != kStockRow && table.DragDrop;
            if (dragged) {
                // The lifted cards, SelStart to Count, travel with the pointer.
                if (row.SelStart == 1 && row.Kind != kPyramidRow)
                    painter.drawImage(row.X, row.Y, EmptyMarker(table, pictures));
                // With SelStart 1 the last card is 0 and nothing is drawn, so only the marker
                // shows.
                DrawCards(table, pictures, row, 1, row.SelStart - 1, false, painter);
            } else {
                DrawCards(table, pictures, row, 1, row.Count, false, painter);
            }
        }
    } else if (row.Count == -1) {
        painter.drawImage(row.X, row.Y, table.BlockedImage);
    } else {
        painter.drawImage(row.X, row.Y, EmptyMarker(table, pictures));
    }
    if (row.IsFoundation()) {
        if (row.Count > 0) {
            DrawCards(table, pictures, row, 1, row.Count, true, painter); // foundation cards always show their face
        } else {
            painter.drawImage(row.X, row.Y, pictures.Ready(table, table.FoundationImages[row.Kind]));
        }
    }
}

void DrawRow(const TCardtable &table, int32_t r, TableWindow &window)
{
    {
        QPainter painter(&window.BackBuffer());
        DrawRow(table, window.Pictures(), r, painter);
    }
    const TRow &row = table.Rows[r];
    // An empty row still shows one card's place; the shown rectangle is the bounding box of the
    // first and top card slots.
    const int32_t n = row.Count > 0 ? row.Count : 1;
    const QRect last(row.CardX(n), row.CardY(n), table.CardWidth, table.CardHeight);
    window.Show(QRect(row.X, row.Y, table.CardWidth, table.CardHeight).united(last));
}

QRect RowArea(const TCardtable &table, const TRow &row, int32_t n)
{
    // n cards fanned down: CardHeight 96, DY 20 and n 3 give 136; fewer than two give one card's
    // height.
    const int32_t height = n >= 2 ? table.CardHeight + (n - 1) * row.DY : table.CardHeight;
    return QRect(row.X, row.Y, table.CardWidth, height);
}

void InvalidateRow(const TCardtable &table, int32_t r, int32_t n, TableWindow &window)
{
    window.Invalidate(RowArea(table, table.Rows[r], n), false);
}

void DrawSelectionFrame(const TCardtable &table, int32_t r, TableWindow &window)
{
    const TRow &row = table.Rows[r];
    const QRect frame = FrameArea(table, row, 1);
    const QColor color = ToQColor(table.AmigaColors ? table.TableSelectColor : table.SelectColor);
    const int32_t L = frame.left(), T = frame.top(), R = frame.right(), B = frame.bottom();
    {
        QPainter painter(&window.BackBuffer());
        LineTo(painter, L, T, R, T, color);
        LineTo(painter, R, T, R, B, color);
        LineTo(painter, R, B, L, B, color);
        // Each line starts where the last one ended and leaves out its end, so every corner pixel
        // is drawn once.
        LineTo(painter, L, B, L, T, color);
    }
    window.Show(frame);
}

void EraseSelectionFrame(const TCardtable &table, int32_t r, TableWindow &window)
{
    // Right and bottom are exclusive here, so the frame is covered with one pixel to spare.
    const TRow &row = table.Rows[r];
    window.Invalidate(QRect(QPoint(row.X - 2, row.Y + (row.SelStart - 1) * row.DY - 2),
                            QPoint(row.X + table.CardWidth + 2 - 1, row.Y + (row.Count - 1) * row.DY + table.CardHeight + 2 - 1)),
                      false);
}

} // namespace tablino
