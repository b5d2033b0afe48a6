// The editor's ready symbol sets: the symbol sheets it stamps onto card faces and the
// "deckwerk.ini" sections that name them.
#pragma once

#include "Drawing.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

namespace assets {

inline const QColor kTransparent(255, 0, 255); // the editor leaves the card's pixel where a glyph has it

// A sheet of 4 rows (suits in slot order: clubs, diamonds, hearts, spades) of cells
// `cellWidth` x `cellHeight`. Single layout: 13 columns, ace to king, each a rank index above a
// small suit. Dual layout: 14 columns, column 0 the suit alone, columns 1..13 the rank alone.
struct SymbolSheet {
    QString file;
    int cardWidth;
    int cellWidth, cellHeight;
    bool dual;
};

QImage symbolSheet(const SymbolSheet &sheet, const Fonts &fonts);

// One entry of a card size's menu. Positions are glyph top-left corners from the card's top-left
// pixel (frame included); -1 leaves a position unused. In the dual layout positions 1 and 3 show
// the suit, 2 and 4 the rank.
struct SymbolSet {
    QString name;
    int cardWidth;
    const SymbolSheet *sheet;
    int x[4], y[4];
};

const std::vector<SymbolSheet> &symbolSheets();
const std::vector<SymbolSet> &symbolSets();

// deckwerk.ini: a "Menu-<width>" section per card size listing its sets, and a section
// "<k>-<width>" per set.
QByteArray editorIni();

} // namespace assets

namespace assets {

// A card as the editor saves it: a 1-pixel black frame around `picture` (scaled to the card's
// inside), with the glyphs of `set` for `rank` (0 = ace .. 12 = king) and `suit` stamped at its
// positions, the transparent colour left out.
QImage stampedCard(const QImage &picture, const SymbolSet &set, const QImage &sheet, int rank, Suit suit);

} // namespace assets
