// Saving the editor's work as a "PCDVP" cardset: the 57 cards exactly as the strip shows them (frame
// in the border colour, picture, symbols). Big cards become JPEG streams after their lengths, Small
// cards 24-bit BMP file images of 34,374 bytes each. Needs no window, so that a program without one
// can make cardsets from a model as well.
#pragma once

#include "FileHeader.h"
#include "Result.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

namespace deckwerk {

class EditorModel;

// The 57 saved cards, cut from the strip as it is now: the caller refreshes it after every change.
std::vector<QImage> SavedCards(const EditorModel &model);

// CreateCardset: the cardset of the model's strip written to `path` (".dvp" appended when it has
// another extension), JPEG pictures at `quality` (0..100), `texts` in the header, each cut to its
// field. The file is written whole or not at all: an existing file stays as it was on failure.
common::Status CreateCardset(const EditorModel &model, const QString &path, int32_t quality,
                             const cardsetfile::CardsetTexts &texts = {});

} // namespace deckwerk
