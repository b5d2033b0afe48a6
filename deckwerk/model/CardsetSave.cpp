#include "CardsetSave.h"

#include "CardsetFile.h"
#include "EditorModel.h"
#include "FileNames.h"

namespace deckwerk {

std::vector<QImage> SavedCards(const EditorModel &model)
{
    std::vector<QImage> cards;
    cards.reserve(kSlotCount);
    for (int32_t i = 0; i < kSlotCount; ++i)
        cards.push_back(model.SavedCard(i));
    return cards;
}

namespace {

// The saved cards as pictures that read the strip's own pixels, without copies: they live only as
// long as the strip stays as it is, which CreateCardset's writing does not change.
std::vector<QImage> CardsOnStrip(const EditorModel &model)
{
    const QImage &strip = model.Strip();
    if (strip.format() != QImage::Format_RGB32)
        return SavedCards(model);
    std::vector<QImage> cards;
    cards.reserve(kSlotCount);
    for (int32_t i = 0; i < kSlotCount; ++i) {
        const QRect frame = model.Geometry().FrameRect(i);
        cards.emplace_back(strip.constScanLine(frame.top()) + static_cast<qsizetype>(frame.left()) * 4, frame.width(),
                           frame.height(), strip.bytesPerLine(), QImage::Format_RGB32);
    }
    return cards;
}

} // namespace

common::Status CreateCardset(const EditorModel &model, const QString &path, int32_t quality,
                             const cardsetfile::CardsetTexts &texts)
{
    return cardsetfile::writePcDvp(WithExtension(path, kCardsetExtension), CardsOnStrip(model), texts, quality);
}

} // namespace deckwerk
