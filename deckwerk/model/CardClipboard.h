// Copy Card and Paste Card: a slot's picture, without frame and symbols, to and from the clipboard.
// The model decides; the window moves the picture to and from the platform's clipboard.
#pragma once

#include "EditorMessages.h"

#include <QImage>

#include <variant>

namespace deckwerk {

class EditorModel;

// Copy Card: the selected slot's picture, or "Please select a card!".
std::variant<QImage, EditorMessage> CardToCopy(const EditorModel &model);

// Paste Card of the clipboard's picture (null when the clipboard holds none): refused with "Wrong or
// no date in clipboard!" or "Please select a card!"; a picture of exactly the slot's size becomes
// the selected slot's picture, any other size is answered with the size warning. Both of the last
// two refresh the strip.
Outcome PasteCard(EditorModel &model, const QImage &clipboard);

} // namespace deckwerk
