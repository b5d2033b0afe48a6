// The cardset in the game: loading it through the cardset library, cutting the card sheet into the
// table's images, the two generated markers, and the browser's preview.
#pragma once

#include "Cardtable.h"

#include <QImage>
#include <QString>

namespace tablino {

// Loads the cardset at `path` (also one inside a zip archive) or, for the path already loaded, cuts
// the kept sheet again; then cuts the faces, placeholders, back and markers at the natural card size.
// False when the library gives no usable sheet: the table then keeps the cardset it had (with no
// cardset before, CardsetPath stays empty).
bool LoadCardset(TCardtable &table, DovaWindow owner, const QString &path);

// The preview picture and the description of a cardset for the browser.
void LoadPreview(TCardtable &table, DovaWindow owner, QImage &bitmap, CardsetInfo &info, const QString &path);

// (Re)make the two generated markers at the current card size.
void MakeEmptyImage(TCardtable &table);
void MakeBlockedImage(TCardtable &table);

// A bitmap of the library copied into a picture of its own (the handle is not freed here).
QImage CopyDovaBitmap(DovaBitmap bitmap);

} // namespace tablino
