// The card pictures at the size they are drawn. The table keeps the pictures cut from the cardset at
// their natural size, and a layout changes only the card size (CardWidth × CardHeight): the scaled
// pictures belong to the drawing, kept here by the window that draws. Each face, back, foundation
// placeholder and the Amiga empty marker is rescaled from its natural picture the first time it is
// drawn at a new size, so a start or a resize need not wait for pictures the table does not show.
#pragma once

#include "Row.h"

#include <QImage>

#include <array>
#include <cstddef>
#include <cstdint>

namespace tablino {

class TCardtable;

// Rescales one card picture in place to width × height and frames it with a one-pixel border in the
// colour its pixel (0, 0) had, so the scaled card keeps a crisp edge.
void RescaleCardImage(QImage &image, int32_t width, int32_t height);

class CardPictures {
public:
    // The picture to draw for `picture`: a card picture of the table (one of its faces, its back, a
    // foundation placeholder or the Amiga empty marker) at the card size, rescaled from the natural
    // picture when it was not drawn at that size before. Any other picture, a picture already at the
    // card size, and every picture while no card size is known come back as they are.
    const QImage &Ready(const TCardtable &table, const QImage &picture);

    // The rescaled picture kept for the card picture `picture` at the card size, without scaling
    // anything: null when it has not been drawn at that size since its natural picture was cut.
    const QImage *Kept(const TCardtable &table, const QImage &picture) const;

    // Rescales every card picture of the table to the card size now.
    void ScaleAll(const TCardtable &table);

private:
    struct Scaled {
        qint64 From = 0; // the cache key of the natural picture it was made from
        QImage Picture;
    };
    // One place for each card picture: the faces 1..52, the four placeholders, the back, the Amiga
    // empty marker.
    static constexpr size_t kPlaces = 53 + (kLastFoundation - kFirstFoundation + 1) + 2;
    // The place of `picture`, or kPlaces when it is no card picture of the table.
    static size_t PlaceOf(const TCardtable &table, const QImage &picture);

    std::array<Scaled, kPlaces> scaled_;
};

} // namespace tablino
