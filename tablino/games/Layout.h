// Fitting the cards to the window: the scale of the cards, the origin of the layout and the
// placement of the rows; the geometry symbols every game's row formulas are written in.
#pragma once

#include "Cardtable.h"
#include "TableWindow.h"

#include <QImage>

#include <cstdint>

namespace tablino {

class Game;
struct GameEntry;

// The smallest card side a fit may give: a tiny window still leaves cards that can be seen and hit.
constexpr int32_t kMinCardSide = 8;

// The smallest table (the window's client area above the status bar) the game lets its window be
// shrunk to: at this size every game still lays out cards at least kPlayableCardWidth wide, all of
// them inside the table.
constexpr int32_t kSmallestTableWidth = 480;
constexpr int32_t kSmallestTableHeight = 320;
constexpr int32_t kPlayableCardWidth = 40;

// The geometry of the table, recomputed from the current card size, fan and gap percentages and
// origin whenever it is used.
struct Geometry {
    int32_t W = 0, H = 0; // card width and height
    int32_t gx = 0, gy = 0; // horizontal and vertical gap: Nearest(W × g / 100), Nearest(H × g / 100)
    int32_t P = 0;          // column pitch W + gx
    int32_t F = 0;          // fan step Trunc(H × f / 100), the DY of a fanned column
    int32_t X0 = 0, Y0 = 0; // the layout origin
};

Geometry GeometryOf(const TCardtable &table);

// The scale in percent at which a game of `widthUnits` × `heightUnits` (percent of one card width and
// height) fits into `availableHeight` × `clientWidth`. Cardsets of 88 × 130 grow to 200 % at most,
// cardsets of 176 × 260 never grow; every cardset shrinks as far as the window needs, but never below
// the scale that keeps both card sides at least kMinCardSide pixels. 100 while no card size is known.
int32_t FitPercent(const TCardtable &table, int32_t widthUnits, int32_t heightUnits, int32_t availableHeight,
                   int32_t clientWidth);

// Re-cuts the card images from the current cardset, fits the card size to the window's client area
// less the status bar of `statusBarHeight` at its bottom (the pictures follow when drawn, see
// CardPictures), sets OriginX and OriginY, places the rows that exist of the game on the table and
// lets the game finish (Game::AfterLayout). A key that names no game leaves everything as it is.
void LayoutTable(TCardtable &table, int32_t statusBarHeight, TableWindow &window);

// The same for `game` as `entry` describes it, whatever key the table holds.
void LayoutTable(TCardtable &table, const GameEntry &entry, const Game &game, int32_t statusBarHeight,
                 TableWindow &window);

} // namespace tablino
