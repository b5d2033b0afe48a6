/*
 * Turns mouse events into moves. A left press hit-tests the rows and asks SelectRule whether to
 * lift; in drag 'n drop mode the lifted cards become one picture that follows the pointer until
 * the release drops it, and in click-select mode a frame marks the lift and the next left press
 * drops. Drop hit-tests as target and asks DropRule. A nonzero SourceRow is what marks cards as
 * lifted.
 */
#include "PointerInput.h"

#include "CardPictures.h"
#include "Rendering.h"
#include "Sounds.h"

#include <QPainter>

namespace tablino {

namespace {

// A rectangle given by its left, top, right and bottom, right and bottom left out.
QRect Edges(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    // QRect corners are inclusive, hence the minus one; a right not above left gives a width of 0,
    // which isValid rejects.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void MakeDragImage(TCardtable &table, CardPictures &pictures)
{
    const TRow &row = table.Rows[table.SourceRow];
    // From the top of the first lifted card to the bottom of the top one: SelStart 3, Count 5, DY
    // 20 and CardHeight 96 give 2*20+96 = 136.
    const int32_t height = (row.Count - row.SelStart) * row.DY + table.CardHeight;
    table.DragImage = QImage(table.CardWidth > 0 ? table.CardWidth : 1, height > 0 ? height : 1,
                             QImage::Format_RGB32);
    table.DragImage.fill(Qt::black);
    QPainter painter(&table.DragImage);
    for (int32_t i = row.SelStart; i <= row.Count; ++i) {
        const TPlayingCard &card = row.Cards[i];
        const QImage *image = card.FaceDown ? &table.BackImage : card.Image;
        if (image != nullptr)
            painter.drawImage(0, (i - row.SelStart) * row.DY, pictures.Ready(table, *image));
    }
}

} // namespace

bool HitTest(TCardtable &table, int32_t x, int32_t y, bool asTarget)
{
    bool hit = false;
    for (int32_t i = 1; i <= table.RowCount; ++i) {
        TRow &row = table.Rows[i];
        const bool inside = row.X <= x && x <= row.X + table.CardWidth && row.Y <= y &&
                            y <= row.Y + (row.Count - 1) * row.DY + table.CardHeight;
        if (!inside || (row.Count <= 0 && row.Kind == kPyramidRow))
            continue;
        (asTarget ? table.TargetRow : table.SourceRow) = i;
        if (row.DY == 0) {
            // A row stacked without offset offers only its top card, or 0 when empty.
            row.SelStart = row.Count;
        } else {
            // Inside guarantees y is at least row.Y, so the quotient is never negative: Y 100, DY
            // 20 and y 165 give card 4, cut back to 3 when the row holds 3.
            const int32_t card = (y - row.Y) / row.DY + 1;
            row.SelStart = card > row.Count ? row.Count : card;
        }
        hit = true;
    }
    return hit;
}

bool PickUp(TCardtable &table, int32_t x, int32_t y, TableRules &rules, TableWindow &window)
{
    if (!HitTest(table, x, y, false)) {
        PlayErrorSound(table, window);
        return false;
    }
    const SelectResult result = rules.SelectRule(table, table.SourceRow, window);
    // Only a pick lifts; with kActed the rule did something itself, and false comes back without
    // an error sound.
    if (result == kPicked) {
        MakeDragImage(table, window.Pictures());
        return true;
    }
    if (result != kActed) {
        // A refused pick lifts nothing: clear what the hit test selected, so that neither a repaint
        // leaves those cards out nor the next click is taken for a drop.
        table.ClearSelection();
        PlayErrorSound(table, window);
    }
    return false;
}

void Drop(TCardtable &table, int32_t x, int32_t y, TableRules &rules, TableWindow &window)
{
    // Kept because ClearSelection sets SourceRow to 0, yet this row must still be redrawn.
    const int32_t source = table.SourceRow;
    if (source == 0)
        return;
    if (!HitTest(table, x, y, true)) {
        // A drop on no row cancels and redraws the source, bringing the lifted cards back.
        table.ClearSelection();
        DrawRow(table, source, window);
        return;
    }
    // In click-select mode a click on the stock row runs its select rule first.
    if (!table.DragDrop && table.Rows[table.TargetRow].Kind == kStockRow) {
        rules.SelectRule(table, table.TargetRow, window);
        if (table.SourceRow == 0)
            return; // the rule acted and cleared the selection
    }
    const int32_t target = table.TargetRow;
    // The target is drawn while the selection still stands, the source after it is cleared so all
    // its remaining cards show; AfterDrop gets both indices because the selection is gone by then.
    if (rules.DropRule(table, target, window)) {
        DrawRow(table, target, window);
        table.ClearSelection();
        DrawRow(table, source, window);
        rules.AfterDrop(table, source, target, window);
    } else {
        table.ClearSelection();
        DrawRow(table, source, window);
    }
}

void FormMouseDown(TCardtable &table, DragState &drag, MouseButton button, int32_t x, int32_t y, TableRules &rules,
                   TableWindow &window)
{
    if (button != MouseButton::Left) {
        if (table.SourceRow > 0) {
            EraseSelectionFrame(table, table.SourceRow, window);
            table.ClearSelection();
        }
        return;
    }
    if (!table.DragDrop && table.SourceRow != 0) {
        EraseSelectionFrame(table, table.SourceRow, window);
        Drop(table, x, y, rules, window);
        return;
    }
    if (!PickUp(table, x, y, rules, window))
        return;
    const TRow &row = table.Rows[table.SourceRow];
    if (table.DragDrop) {
        drag.GrabX = x - row.X;
        drag.GrabY = y - (row.Y + (row.SelStart - 1) * row.DY);
        drag.Dragging = true;
        drag.LastX = x;
        drag.LastY = y;
        window.CapturePointer(true);
    } else {
        DrawSelectionFrame(table, table.SourceRow, window);
    }
}

void FormMouseMove(TCardtable &table, DragState &drag, int32_t x, int32_t y, TableWindow &window)
{
    if (!drag.Dragging)
        return;
    const int32_t left = x - drag.GrabX, top = y - drag.GrabY;
    {
        QPainter painter(&window.BackBuffer());
        painter.drawImage(left, top, table.DragImage);
    }
    window.Show(QRect(QPoint(left, top), table.DragImage.size()));

    // The strips of the previous position that the new one no longer covers.
    const int32_t W = table.DragImage.width(), H = table.DragImage.height();
    const int32_t ox = drag.GrabX, oy = drag.GrabY, lx = drag.LastX, ly = drag.LastY;
    QRect first, second;
    // Each case invalidates the two strips of the old picture the new one leaves bare. Moving
    // right and down with grab 0 from (100,100) to (110,105) with a 71x96 picture: a left strip x
    // 100..109, y 100..200, and a top strip x 100..180, y 100..104. A pointer that has not moved
    // lands in the last case, and both strips come out empty.
    if (x > lx && y > ly) {
        first = Edges(lx - ox, ly - oy, x - ox, y - oy + H);
        second = Edges(lx - ox, ly - oy, x - ox + W, y - oy);
    } else if (x > lx) {
        first = Edges(lx - ox, y - oy, x - ox, ly - oy + H);
        second = Edges(lx - ox, y - oy + H, x - ox + W, ly - oy + H);
    } else if (y > ly) {
        first = Edges(x - ox + W, ly - oy, lx - ox + W, y - oy + H);
        second = Edges(x - ox, ly - oy, lx - ox + W, y - oy);
    } else {
        first = Edges(x - ox + W, y - oy, lx - ox + W, ly - oy + H);
        second = Edges(x - ox, y - oy + H, lx - ox + W, ly - oy + H);
    }
    if (first.isValid())
        window.Invalidate(first, false);
    if (second.isValid())
        window.Invalidate(second, false);
    drag.LastX = x;
    drag.LastY = y;
}

void FormMouseUp(TCardtable &table, DragState &drag, int32_t x, int32_t y, TableRules &rules, TableWindow &window)
{
    if (!drag.Dragging)
        return;
    window.CapturePointer(false);
    drag.Dragging = false;
    const int32_t left = x - drag.GrabX, top = y - drag.GrabY;
    // Its last place is invalidated so that the repaint removes the picture.
    window.Invalidate(QRect(QPoint(left, top), table.DragImage.size()), false);
    table.DragImage = QImage();
    Drop(table, x, y, rules, window);
}

} // namespace tablino
