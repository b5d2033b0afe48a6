// The cardset in the game: loading it through the cardset library, cutting the card sheet into the
// table's images, the two generated markers, and the browser's preview.
#pragma once

#include "Cardtable.h"
#include "Result.h"

#include <QImage>
#include <QString>

namespace tablino {

// Loads the cardset at `path` (also one inside a zip archive) or, for the path already loaded, cuts
// the kept sheet again; then cuts the faces, placeholders, back and markers at the natural card size.
// Fails, with the reason ("no such file", "not a cardset", the zip archive's), when the library gives
// no usable sheet, or one on which not a single face could be painted: the table then keeps the
// cardset it had (with no cardset before, CardsetPath stays empty). MissingPictures tells how many
// pictures a loaded cardset lacks.
common::Status LoadCardset(TCardtable &table, DovaWindow owner, const QString &path);

// The card pictures every cardset has: the 52 faces and the back.
constexpr int32_t kCardsetPictures = 53;

// How many of the 52 faces and the back are missing from `sheet` of w × h cells: a cell the
// library could not paint stays wholly black (or lies outside a short sheet).
int32_t CountMissingPictures(const QImage &sheet, int32_t w, int32_t h);

// A card sheet read from a cardset file and not yet cut: the first half of loading a cardset.
// Reading needs no table, so it may run on another thread (the game reads its first cardset while
// its window is being built).
struct CardSheet {
    QString Path;
    QImage Sheet;
    SheetInfo Info{};
    // Why there is no usable sheet, in words for the player; empty when there is one.
    QString Reason;
    // Whether there is a sheet with a card size that can be cut.
    bool Usable() const;
};
CardSheet ReadCardSheet(const DovaApi &dova, DovaWindow owner, const QString &path);

// LoadCardset with a sheet read before: it stands in for reading `path` when it was read from
// that same path, otherwise it is dropped and the file is read as usual.
common::Status LoadCardset(TCardtable &table, DovaWindow owner, const QString &path, CardSheet readBefore);

// The preview picture and the description of a cardset for the browser, read with `dova`.
void LoadPreview(const DovaApi &dova, DovaWindow owner, QImage &bitmap, CardsetInfo &info, const QString &path);

// (Re)make the two generated markers at the current card size.
void MakeEmptyImage(TCardtable &table);
void MakeBlockedImage(TCardtable &table);

// A bitmap of the library copied into a picture of its own (the handle is not freed here).
QImage CopyDovaBitmap(DovaBitmap bitmap);

// A read-only picture of the library's bitmap itself, without a copy: the handle is handed to
// `free` exactly once, when the picture and every picture sharing its pixels are gone (at once when
// there is no picture to be had). The sheet is kept this way: copying 11 MB of pixels would only
// delay the first sight of the cards.
QImage KeepDovaBitmap(DovaBitmap bitmap, int32_t (*free)(DovaBitmap));

} // namespace tablino
