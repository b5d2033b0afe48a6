// Stamping rank and suit symbols onto the 52 faces of the card strip.
//
// A symbol sheet is a BMP picture of cells SymbolWidth x SymbolHeight; row r holds suit r (in slot
// order). Single layout: column c holds rank c. Dual layout: column 0 holds the suit's symbol and
// column c (1..13) rank c - 1. Pixels of the colour RGB (255, 0, 255) are transparent.
//
// The glyphs go onto the strip, never into a slot's picture: every RefreshCards draws the pictures
// and stamps them again, and the saved cards, copied from the strip, carry them.
#pragma once

#include "CardGeometry.h"
#include "Result.h"
#include "SymbolSet.h"

#include <QImage>
#include <QString>

namespace deckwerk {

inline constexpr QRgb kTransparentGlyph = 0xFF00FF; // without alpha

// Sheets larger than this are refused unread.
constexpr qint64 kMaxSheetBytes = 32ll * 1024 * 1024;
constexpr int32_t kMaxSheetSide = 16384;

// The sheet at `path`, RGB32: a BMP picture of 8, 24 or 32 bits (as cardsets hold them), checked
// against its bytes before it is decoded. The reason names the file and what is wrong with it.
common::Result<QImage> LoadSymbolSheet(const QString &path);

// Stamps the glyphs of `set` from `sheet` onto faces 1..52 of `strip`: in the dual layout the suit at
// positions 1 and 3, then the rank at 2 and 4; in the single layout the glyph at 1, 3, 2 and 4.
// A glyph's parts outside the sheet are transparent, and a glyph is cut at its own card's frame
// rectangle: a position too near the edge never paints a neighbouring card.
void StampCardSymbols(QImage &strip, const CardGeometry &geometry, const TSymbolSet &set, const QImage &sheet);

// AddCardSymbols: reads `section` from the symbol set file `iniPath` (missing file or section: all
// defaults), and when any position is in use loads the sheet from `symbolsFolder` and stamps it.
// A set without positions stamps nothing and needs no sheet. Fails, with nothing stamped, when the
// set file or the sheet cannot be read.
common::Status AddCardSymbols(QImage &strip, const CardGeometry &geometry, const QString &iniPath,
                              const QString &symbolsFolder, const QString &section);

} // namespace deckwerk
