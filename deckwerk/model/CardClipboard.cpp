/*
 * Copy Card hands out a detached copy of the selected slot's picture. Paste Card checks the
 * clipboard, then the selection, then the size. It writes only an exactly sized picture, and
 * refreshes the strip in every case that gets past the first two checks.
 */
#include "CardClipboard.h"

#include "EditorModel.h"
#include "FileMessages.h"

namespace deckwerk {

std::variant<QImage, EditorMessage> CardToCopy(const EditorModel &model)
{
    if (model.SelectedCard() < 0)
        return SelectCardMessage();
    return model.Slot(model.SelectedCard()).Image.copy();
}

Outcome PasteCard(EditorModel &model, const QImage &clipboard)
{
    if (clipboard.isNull())
        return EditorMessage{kNoClipboardCardText, Caption::Message};
    if (model.SelectedCard() < 0)
        return SelectCardMessage();
    Outcome outcome;
    if (clipboard.size() == model.Geometry().PictureSize())
        model.Slot(model.SelectedCard()).Image = clipboard.convertToFormat(QImage::Format_RGB32);
    else
        outcome = EditorMessage{kClipboardCardSizeText, Caption::Warning};
    const Outcome refreshed = FromStatus(model.RefreshCards());
    // A size warning outranks a refresh failure; without a warning, any stamping error is returned
    // instead.
    return outcome ? outcome : refreshed;
}

} // namespace deckwerk
