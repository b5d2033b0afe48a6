// Fitting a picture into the slots of the editor's model: the picture fitted to one to four cards
// (PictureFit.h), spread over the slots from the first one on, each slot naming the picture's file.
// These write slots only; whoever calls them calls RefreshCards afterwards (once for many pictures).
#pragma once

#include "PictureFit.h"
#include "Result.h"

#include <QImage>
#include <QString>

#include <cstdint>

namespace deckwerk {

class EditorModel;

// LoadScaledCard: `picture` fitted to options.PieceCount cards side by side (crop mode as
// options.Crop says, aligned by options.Align); piece k goes into slot `slot` + k with `sourceFile`
// as its source. Pieces that would fall beyond slot 56 are dropped. With options.Sharpen the first
// slot is sharpened afterwards, replacing the undo information. A slot outside 0..56 changes nothing.
void LoadScaledCard(EditorModel &model, const QImage &picture, int32_t slot, const FitOptions &options,
                    const QString &sourceFile);

// One picture into slot `slot` as OpenToCard(s) cuts each of its files: a picture of exactly the
// slot's picture size is copied 1:1 (nothing fitted, nothing sharpened); any other goes through
// LoadScaledCard. The defaults are those of a fresh editor: one card, crop, centred, no sharpen.
// The slot takes `sourceFile` as its source. Refused for a slot outside 0..56 or a null picture.
// The strip is not redrawn: call RefreshCards when all pictures are in.
common::Status FitPictureToSlot(EditorModel &model, const QImage &picture, int32_t slot, const FitOptions &options = {},
                                const QString &sourceFile = {});

} // namespace deckwerk
