// The arithmetic of fitting cards to the window, and the frame of a rescaled card.
#include "CardPictures.h"
#include "GamesSupport.h"
#include "Layout.h"
#include "Numbers.h"

using namespace tablino;
using namespace gamestest;

namespace {

TEST(FitPercent, ScalesByTheTighterSideWithTheLimitsOfTheClassicSizes)
{
    struct Case {
        const char *what;
        // The card's pixel need is units × side / 100. For 88 × 130 at 400 height units that is
        // 520 against 519 available: 519 / 520 gives 99 %. The width likewise needs 637.12 against
        // 637.
        int32_t w, h, units, heightUnits, available, client, expected;
    } cases[] = {
        // Klondike: 7g + 710 = 724 wide, 18f + g + 200 = 400 high.
        {"88 x 130 grows to 200 % at most", 88, 130, 724, 400, 10000, 10000, 200},
        {"176 x 260 never grows", 176, 260, 724, 400, 10000, 10000, 100},
        {"other sizes grow without limit", 100, 100, 724, 400, 4000, 10000, 1000},
        {"the height decides, truncated", 88, 130, 724, 400, 519, 10000, 99},
        {"the width decides, truncated", 88, 130, 724, 400, 10000, 637, 99},
        {"a tie goes to the width and its 176 limit", 176, 130, 100, 100, 390, 528, 100},
        {"tiny windows keep cards 8 pixels wide", 88, 130, 724, 400, 10, 10000, 10},
        {"no room at all", 88, 130, 724, 400, -30, 0, 10},
        {"tiny cards are never shrunk further", 4, 6, 724, 400, 10, 10, 200},
        {"no cardset yet", 0, 0, 724, 400, 600, 800, 100},
    };
    for (const Case &c : cases) {
        TCardtable table;
        table.CardWidth = c.w;
        table.CardHeight = c.h;
        EXPECT_EQ(FitPercent(table, c.units, c.heightUnits, c.available, c.client), c.expected) << c.what;
    }
}

// Every size is tried in a 1 × 1 window, which forces the minimum. The result must be the smallest
// percentage that keeps both sides at kMinCardSide or more. For 88 × 130, 10 % gives 8 and 13,
// while 9 % gives a width of 7.
TEST(FitPercent, NeverGivesACardSideBelowEightPixels)
{
    for (int32_t w : {1, 7, 8, 9, 10, 11, 33, 88, 176, 500})
        for (int32_t h : {1, 8, 13, 130, 260, 999}) {
            TCardtable table;
            table.CardWidth = w;
            table.CardHeight = h;
            const int32_t p = FitPercent(table, 724, 400, 1, 1);
            EXPECT_GE(Trunc(p / 100.0 * w), kMinCardSide) << w << " x " << h;
            EXPECT_GE(Trunc(p / 100.0 * h), kMinCardSide) << w << " x " << h;
            EXPECT_TRUE(Trunc((p - 1) / 100.0 * w) < kMinCardSide || Trunc((p - 1) / 100.0 * h) < kMinCardSide)
                << w << " x " << h << ": the smallest such percentage";
        }
}

TEST(Geometry, GapsRoundHalvesToEvenAndTheFanStepTruncates)
{
    TCardtable table;
    table.CardWidth = 75;   // 75 × 2 / 100 = 1.5 → 2
    table.CardHeight = 125; // 125 × 2 / 100 = 2.5 → 2; 125 × 11 / 100 = 13.75 → 13
    table.GapPercent = 2;
    table.FanPercent = 11;
    table.OriginX = 7, table.OriginY = 9;
    const Geometry g = GeometryOf(table);
    EXPECT_EQ(g.gx, 2);
    EXPECT_EQ(g.gy, 2);
    // P is the card width plus gx: 75 + 2.
    EXPECT_EQ(g.P, 77);
    EXPECT_EQ(g.F, 13);
    EXPECT_EQ(g.X0, 7);
    EXPECT_EQ(g.Y0, 9);
    // Only the width changes; gx is computed again from it.
    table.CardWidth = 175; // 3.5 → 4
    EXPECT_EQ(GeometryOf(table).gx, 4);
}

// A blue card with one red top-left pixel is halved. Every border pixel must take that corner's
// colour, while the centre keeps the resampled blue.
TEST(Resample, ARescaledCardIsFramedInItsOwnCornerColour)
{
    QImage card(40, 60, QImage::Format_RGB32);
    card.fill(qRgb(0, 0, 255));
    card.setPixel(0, 0, qRgb(255, 0, 0));
    RescaleCardImage(card, 20, 30);
    ASSERT_EQ(card.size(), QSize(20, 30));
    for (int x = 0; x < 20; ++x) {
        EXPECT_EQ(card.pixel(x, 0), qRgb(255, 0, 0)) << x;
        EXPECT_EQ(card.pixel(x, 29), qRgb(255, 0, 0)) << x;
    }
    for (int y = 0; y < 30; ++y) {
        EXPECT_EQ(card.pixel(0, y), qRgb(255, 0, 0)) << y;
        EXPECT_EQ(card.pixel(19, y), qRgb(255, 0, 0)) << y;
    }
    EXPECT_EQ(card.pixel(10, 15), qRgb(0, 0, 255)) << "the inside is the resampled picture";
}

} // namespace
