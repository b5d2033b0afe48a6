#include "CardPictures.h"

#include "Cardtable.h"
#include "Resample.h"

#include <algorithm>

namespace tablino {

namespace {

bool AtCardSize(const TCardtable &table, const QImage &image)
{
    return image.width() == table.CardWidth && image.height() == table.CardHeight;
}

} // namespace

void RescaleCardImage(QImage &image, int32_t width, int32_t height)
{
    if (image.isNull())
        return;
    const QRgb corner = image.pixel(0, 0);
    image = imaging::ResampleBilinear(image, width, height);
    const int32_t w = image.width(), h = image.height();
    auto *top = reinterpret_cast<QRgb *>(image.scanLine(0));
    auto *bottom = reinterpret_cast<QRgb *>(image.scanLine(h - 1));
    std::fill(top, top + w, corner);
    std::fill(bottom, bottom + w, corner);
    for (int32_t y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        line[0] = corner;
        line[w - 1] = corner;
    }
}

size_t CardPictures::PlaceOf(const TCardtable &table, const QImage &picture)
{
    // Card pictures are told apart by where the table keeps them: the cards in the rows refer to them so.
    const QImage *at = &picture;
    if (at >= &table.DeckImages[1] && at <= &table.DeckImages[52])
        return static_cast<size_t>(at - table.DeckImages.data());
    for (int32_t kind = kFirstFoundation; kind <= kLastFoundation; ++kind)
        if (at == &table.FoundationImages[kind])
            return static_cast<size_t>(53 + kind - kFirstFoundation);
    if (at == &table.BackImage)
        return kPlaces - 2;
    if (at == &table.EmptyImageAmiga)
        return kPlaces - 1;
    return kPlaces;
}

const QImage *CardPictures::Kept(const TCardtable &table, const QImage &picture) const
{
    const size_t place = PlaceOf(table, picture);
    if (place == kPlaces || picture.isNull())
        return nullptr;
    const Scaled &kept = scaled_[place];
    return kept.From == picture.cacheKey() && AtCardSize(table, kept.Picture) ? &kept.Picture : nullptr;
}

const QImage &CardPictures::Ready(const TCardtable &table, const QImage &picture)
{
    if (picture.isNull() || AtCardSize(table, picture) || table.CardWidth <= 0 || table.CardHeight <= 0)
        return picture;
    const size_t place = PlaceOf(table, picture);
    if (place == kPlaces)
        return picture;
    Scaled &kept = scaled_[place];
    // A new cut of the cardset (or a change to the natural picture) gives the picture a new cache key.
    if (kept.From != picture.cacheKey() || !AtCardSize(table, kept.Picture)) {
        // From the natural picture every time, so repeated fitting never scales scaled cards.
        kept.Picture = picture;
        RescaleCardImage(kept.Picture, table.CardWidth, table.CardHeight);
        kept.From = picture.cacheKey();
    }
    return kept.Picture;
}

void CardPictures::ScaleAll(const TCardtable &table)
{
    for (int32_t n = 1; n <= 52; ++n)
        Ready(table, table.DeckImages[n]);
    for (int32_t kind = kFirstFoundation; kind <= kLastFoundation; ++kind)
        Ready(table, table.FoundationImages[kind]);
    Ready(table, table.BackImage);
    Ready(table, table.EmptyImageAmiga);
}

} // namespace tablino
