// Painting the table: the background, the rows with their cards and markers, the selection frame.
#pragma once

#include "CardPictures.h"
#include "Cardtable.h"
#include "TableWindow.h"

#include <QPainter>

namespace tablino {

// The full repaint into `painter` (clipped by the caller): the background picture stretched to the
// client area or the table colour, then rows 1 to RowCount in order once a cardset is loaded. The
// card pictures are drawn at the card size as `pictures` keeps them.
void FormPaint(const TCardtable &table, CardPictures &pictures, const QImage &backgroundPicture, QSize client,
               QPainter &painter);

// Draws row r into `painter`.
void DrawRow(const TCardtable &table, CardPictures &pictures, int32_t r, QPainter &painter);
// Draws row r on the window at once, over whatever is there, with the window's pictures.
void DrawRow(const TCardtable &table, int32_t r, TableWindow &window);

// Schedules a repaint, without erasing, of the area a row of n cards covers.
void InvalidateRow(const TCardtable &table, int32_t r, int32_t n, TableWindow &window);
// The one-pixel frame around the selected cards of row r, drawn at once.
void DrawSelectionFrame(const TCardtable &table, int32_t r, TableWindow &window);
// Schedules a repaint of the frame's area; call it while SelStart still holds the selection.
void EraseSelectionFrame(const TCardtable &table, int32_t r, TableWindow &window);

// The rectangle a row of n cards covers.
QRect RowArea(const TCardtable &table, const TRow &row, int32_t n);

} // namespace tablino
