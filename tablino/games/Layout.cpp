#include "Layout.h"

#include "Cardset.h"
#include "GameTable.h"
#include "Numbers.h"

#include <algorithm>
#include <cmath>

namespace tablino {

namespace {

// Trunc of a quotient that an absurd window or card size could push past the 32-bit range.
int32_t TruncPercent(double value) { return Trunc(std::clamp(value, -1.0e9, 1.0e9)); }

// A side of a card scaled to p percent, exactly as the rescale computes it.
int32_t ScaledSide(int32_t p, int32_t side) { return Trunc(p / 100.0 * side); }

// The smallest percentage that keeps both card sides at least kMinCardSide pixels.
int32_t SmallestPercent(int32_t w, int32_t h)
{
    int32_t p = std::max(1, kMinCardSide * 100 / std::min(w, h) - 1);
    while (ScaledSide(p, w) < kMinCardSide || ScaledSide(p, h) < kMinCardSide)
        ++p;
    return p;
}

} // namespace

Geometry GeometryOf(const TCardtable &table)
{
    Geometry g;
    g.W = table.CardWidth;
    g.H = table.CardHeight;
    g.gx = Nearest(static_cast<double>(g.W) * table.GapPercent / 100.0);
    g.gy = Nearest(static_cast<double>(g.H) * table.GapPercent / 100.0);
    g.P = g.W + g.gx;
    g.F = Trunc(static_cast<double>(g.H) * table.FanPercent / 100.0);
    g.X0 = table.OriginX;
    g.Y0 = table.OriginY;
    return g;
}

int32_t FitPercent(const TCardtable &table, int32_t widthUnits, int32_t heightUnits, int32_t availableHeight,
                   int32_t clientWidth)
{
    const int32_t w = table.CardWidth, h = table.CardHeight;
    if (w <= 0 || h <= 0 || widthUnits <= 0 || heightUnits <= 0)
        return 100; // no cards to fit
    const int32_t ph = TruncPercent(availableHeight / (heightUnits / 100.0 * h) * 100.0);
    const int32_t pw = TruncPercent(clientWidth / (widthUnits / 100.0 * w) * 100.0);
    int32_t p;
    if (pw > ph) {
        p = ph;
        if (p > 100 && h == 260)
            p = 100;
        if (p > 200 && h == 130)
            p = 200;
    } else {
        p = pw;
        if (p > 100 && w == 176)
            p = 100;
        if (p > 200 && w == 88)
            p = 200;
    }
    // A window too small for the game still gets cards that can be seen, never empty or negative ones.
    return std::max(p, SmallestPercent(w, h));
}

void LayoutTable(TCardtable &table, int32_t statusBarHeight, TableWindow &window)
{
    const GameEntry *entry = FindGameEntry(table.GamePlayed);
    const Game *game = entry == nullptr ? nullptr : GameOf(*entry);
    if (game != nullptr)
        LayoutTable(table, *entry, *game, statusBarHeight, window);
}

void LayoutTable(TCardtable &table, const GameEntry &entry, const Game &game, int32_t statusBarHeight,
                 TableWindow &window)
{
    // Always from the natural pictures, so repeated fitting never scales scaled cards. Without any
    // cardset there are no pictures, and the card size is kept as it is for the same reason.
    const bool cut = LoadCardset(table, nullptr, table.CardsetPath).Ok();

    const QSize client = window.ClientSize();
    const int32_t f = table.FanPercent, g = table.GapPercent;
    const int32_t p = FitPercent(table, entry.WidthUnits(f, g), entry.HeightUnits(f, g),
                                 client.height() - statusBarHeight, client.width());
    if (cut && p != 100) {
        // The pictures themselves are scaled when they are first drawn at the new size (CardPictures):
        // a table shows only some of them, and a start or a resize need not wait for the others.
        table.CardWidth = ScaledSide(p, table.CardWidth);
        table.CardHeight = ScaledSide(p, table.CardHeight);
        MakeEmptyImage(table);
        MakeBlockedImage(table);
    }

    Geometry geometry = GeometryOf(table);
    const int64_t across = int64_t(client.width()) - int64_t(game.Columns()) * geometry.P - game.ExtraWidth(geometry);
    const int64_t down = int64_t(client.height()) - statusBarHeight - game.UsedHeight(geometry);
    table.OriginX = Nearest(static_cast<double>(across) / 2.0);
    table.OriginY = Nearest(static_cast<double>(down) / 2.0);
    geometry.X0 = table.OriginX;
    geometry.Y0 = table.OriginY;
    // Before the first deal there are no rows to place yet; rows past the game's own are left alone.
    for (int32_t i = 1; i <= std::min(table.RowCount, entry.Rows); ++i)
        game.PlaceRow(table.Rows[i], i, geometry);
    game.AfterLayout(table);
}

} // namespace tablino
