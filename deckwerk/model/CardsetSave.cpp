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

common::Status CreateCardset(const EditorModel &model, const QString &path, int32_t quality,
                             const cardsetfile::CardsetTexts &texts)
{
    return cardsetfile::writePcDvp(WithExtension(path, kCardsetExtension), SavedCards(model), texts, quality);
}

} // namespace deckwerk
