/*
 * Writes a picture into one slot or a run of neighbouring slots. FitPictureToSlot takes an exactly
 * sized picture unchanged and otherwise hands it to LoadScaledCard. LoadScaledCard fits the
 * picture to one to four pieces side by side and cuts them into consecutive slots. Neither redraws
 * the strip.
 */
#include "CardFitting.h"

#include "EditorModel.h"

#include <algorithm>

namespace deckwerk {
namespace {

bool IsSlot(int32_t slot) { return slot >= 0 && slot < kSlotCount; }

} // namespace

void LoadScaledCard(EditorModel &model, const QImage &picture, int32_t slot, const FitOptions &options,
                    const QString &sourceFile)
{
    if (!IsSlot(slot))
        return;
    const QSize piece = model.Geometry().PictureSize();
    // A PieceCount outside 1..4 is clamped: 0 gives one piece, 7 gives four.
    const int32_t pieces = std::clamp(options.PieceCount, 1, 4);
    const QImage fitted =
        FitPicture(picture, QSize(pieces * piece.width(), piece.height()), options.Crop, options.Align);
    // Slot 56 is the last one: pieces beyond it have nowhere to go.
    const int32_t kept = std::min(pieces, kSlotCount - slot);
    // Example: slot 55 with four pieces keeps min(4, 57 - 55) = 2, so pieces 0 and 1 land in slots
    // 55 and 56 and the rest are dropped.
    for (int32_t k = 0; k < kept; ++k) {
        TCard &card = model.Slot(slot + k);
        card.Image = fitted.copy(k * piece.width(), 0, piece.width(), piece.height());
        card.SourceFile = sourceFile;
    }
    if (options.Sharpen)
        model.SharpenSlot(slot);
}

common::Status FitPictureToSlot(EditorModel &model, const QImage &picture, int32_t slot, const FitOptions &options,
                                const QString &sourceFile)
{
    if (!IsSlot(slot))
        return common::Failure{QStringLiteral("there is no card slot %1 (slots are 0 to 56)").arg(slot)};
    if (picture.isNull())
        return common::Failure{QStringLiteral("there is no picture")};
    if (picture.size() == model.Geometry().PictureSize()) {
        // Already a card's picture: taken as it is.
        TCard &card = model.Slot(slot);
        card.Image = picture.convertToFormat(QImage::Format_RGB32);
        card.SourceFile = sourceFile;
        return common::Done();
    }
    LoadScaledCard(model, picture, slot, options, sourceFile);
    return common::Done();
}

} // namespace deckwerk
