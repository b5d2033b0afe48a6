// One of the editor's 57 card slots.
#pragma once

#include <QImage>
#include <QString>

namespace deckwerk {

struct TCard {
    // The card's picture without frame and symbols, (CardWidth - 2) x (CardHeight - 2), RGB32; a
    // fresh slot's picture is all white. Whoever replaces it keeps that size.
    QImage Image;
    // The picture file the slot was cut from; empty when there is none.
    QString SourceFile;
};

} // namespace deckwerk
