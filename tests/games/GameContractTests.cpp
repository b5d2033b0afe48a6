// The contract every game is written to (Game.h): what the deal and the layout do around a game's own
// steps, and the defaults a game may keep. A small game of three rows stands in for the real ones.
#include "GameStart.h"
#include "GameTable.h"
#include "GamesSupport.h"
#include "Layout.h"
#include "Numbers.h"

#include <array>
#include <vector>

using namespace tablino;
using namespace gamestest;

namespace {

// Row 1 a stock, rows 2 and 3 columns side by side; it records what the table held when its own
// steps ran.
class ThreeRows final : public Game {
public:
    int32_t KindOf(int32_t i) const override { return i == 1 ? kStockRow : kTableauRow; }
    void PlaceRow(TRow &row, int32_t i, const Geometry &g) const override
    {
        row.X = g.X0 + (i - 1) * g.P;
        row.Y = g.Y0 + g.gy;
        row.DX = 0;
        row.DY = i == 1 ? 0 : g.F;
    }
    void Deal(TCardtable &table, int32_t seed, TableWindow &) const override
    {
        atDeal = Rows(table);
        keyAtDeal = table.GamePlayed;
        table.AddCard(table.Rows[2], table.Deck[seed], false);
    }
    SelectResult Select(TCardtable &, int32_t, TableWindow &) const override { return kPicked; }
    bool Drop(TCardtable &, int32_t, TableWindow &) const override { return false; }
    int32_t Columns() const override { return 3; }
    int64_t UsedHeight(const Geometry &g) const override { return g.H; }
    void AfterLayout(TCardtable &table) const override
    {
        atAfterLayout = Rows(table);
        if (table.RowCount >= 3)
            table.Rows[3].Kind = kCellRow; // as Quatro marks its court places anew
    }

    // X, Y, DX, DY, Kind and Count of each row.
    static std::vector<std::array<int32_t, 6>> Rows(const TCardtable &table)
    {
        std::vector<std::array<int32_t, 6>> rows;
        for (int32_t r = 1; r <= table.RowCount; ++r) {
            const TRow &row = table.Rows[r];
            rows.push_back({row.X, row.Y, row.DX, row.DY, row.Kind, row.Count});
        }
        return rows;
    }

    mutable std::vector<std::array<int32_t, 6>> atDeal, atAfterLayout;
    mutable QString keyAtDeal;
};

const GameEntry kEntry{.Key = "THREE ROWS", .MenuName = "Threerows1", .Caption = "Three rows", .FanPercent = 10,
                       .GapPercent = 5, .WidthUnits = [](int32_t, int32_t g) { return 3 * g + 300; },
                       .HeightUnits = [](int32_t f, int32_t g) { return f + g + 100; }, .Rows = 3};

class GameContract : public ::testing::Test {
protected:
    ThreeRows game_;
    TCardtable table_;
    HeadlessWindow window_{QSize(800, 600)};
};

TEST_F(GameContract, TheDealGivesTheGameItsRowsEachOfItsKindAtItsPlaceBeforeItLaysTheCards)
{
    // Whatever lay on the table before goes: rows, cards and the selection.
    for (int32_t r = 1; r <= 5; ++r)
        AddRow(table_, kCellRow, "KD QS", 20);
    table_.SourceRow = 4, table_.Rows[4].SelStart = 2;
    table_.CardWidth = 100, table_.CardHeight = 150; // fan 10: F 15; gap 5: gx 5, gy 8 (7.5 to even)
    table_.OriginX = 10, table_.OriginY = 20;

    DealGame(table_, kEntry, game_, 7, window_);
    EXPECT_EQ(game_.keyAtDeal, "THREE ROWS");
    EXPECT_EQ(table_.FanPercent, 10);
    EXPECT_EQ(table_.GapPercent, 5);
    const std::vector<std::array<int32_t, 6>> expected{
        {10, 28, 0, 0, kStockRow, 0}, {115, 28, 0, 15, kTableauRow, 0}, {220, 28, 0, 15, kTableauRow, 0}};
    EXPECT_EQ(game_.atDeal, expected);
    EXPECT_EQ(table_.SourceRow, 0);
    EXPECT_EQ(Cards(table_, 2), "2H") << "then the game's own deal: card 7, seed 7";
}

TEST_F(GameContract, TheLayoutPlacesTheGamesRowsAndThenLetsTheGameFinish)
{
    table_.CardWidth = 100, table_.CardHeight = 150;
    DealGame(table_, kEntry, game_, 1, window_);
    const int32_t extra = AddRow(table_, kWasteRow, "AC"); // a row past the game's own three
    table_.Rows[extra].X = 3, table_.Rows[extra].Y = 4;

    // No cardset: the card size stays, the origin centres 3 × 105 across and 150 down.
    LayoutTable(table_, kEntry, game_, 20, window_);
    EXPECT_EQ(table_.CardWidth, 100);
    EXPECT_EQ(table_.OriginX, Nearest((800 - 3 * 105) / 2.0));
    EXPECT_EQ(table_.OriginY, Nearest((600 - 20 - 150) / 2.0));
    const int32_t x0 = table_.OriginX, y = table_.OriginY + 8;
    const std::vector<std::array<int32_t, 6>> placed{{x0, y, 0, 0, kStockRow, 0},
                                                     {x0 + 105, y, 0, 15, kTableauRow, 1},
                                                     {x0 + 210, y, 0, 15, kTableauRow, 0},
                                                     {3, 4, 0, 0, kWasteRow, 1}};
    EXPECT_EQ(game_.atAfterLayout, placed) << "the last step, after every row is placed";
    EXPECT_EQ(table_.Rows[3].Kind, kCellRow) << "what the last step changes stays";
    EXPECT_EQ(table_.Rows[3].X, x0 + 210);

    // Before the first deal there are no rows, and the last step still runs.
    TCardtable empty;
    game_.atAfterLayout = placed;
    LayoutTable(empty, kEntry, game_, 20, window_);
    EXPECT_TRUE(game_.atAfterLayout.empty());
}

// The win test a game keeps by default: every card on a foundation, none in a column, the stock, the
// waste or a cell; rows of other kinds are the game's own business.
TEST_F(GameContract, ByDefaultAGameIsWonWhenNoCardIsLeftOutsideTheFoundations)
{
    const struct {
        int32_t kind;
        bool won;
    } cases[] = {{kTableauRow, false}, {kStockRow, false}, {kWasteRow, false}, {kCellRow, false},
                 {kFirstFoundation, true}, {kLastFoundation, true}, {kPyramidRow, true}};
    for (const auto &c : cases) {
        TCardtable table;
        AddRow(table, kFirstFoundation, "AC 2C");
        AddRow(table, kTableauRow, "");
        AddRow(table, c.kind, "3C");
        EXPECT_EQ(game_.IsWon(table), c.won) << "a card in a row of kind " << c.kind;
    }
}

} // namespace
