// Canfield and Agnes played to a win with the pointer on a headless window, in drag 'n drop and in
// click-select mode: hit testing, the real rules, the repaint and the win, from prepared tables a few
// moves from the end.
#include "Agnes.h"
#include "Canfield.h"
#include "GameRules.h"
#include "GamesSupport.h"
#include "PointerInput.h"
#include "Rendering.h"
#include "Sounds.h"

#include <algorithm>

using namespace tablino;
using namespace gamestest;

namespace {

// The parameter: drag 'n drop mode (true) or click-select mode.
class PlayedByPointer : public CardsetTest, public ::testing::WithParamInterface<bool> {
protected:
    void Start(const char *key)
    {
        table_.DragDrop = GetParam();
        table_.SourcePath = folder_.path(); // no sounds there: the window records what is asked
        Deal(table_, key);
        for (int32_t r = 1; r <= table_.RowCount; ++r)
            SetCards(table_, r, "");
        window_.SetTable(&table_);
        window_.SetWavePlayer([](const QString &) { return true; });
    }
    // The middle of card i of row r (its visible strip when cards lie on it).
    QPoint On(int32_t r, int32_t i) const
    {
        const TRow &row = table_.Rows[r];
        return {row.X + table_.CardWidth / 2, row.Y + (i - 1) * row.DY + std::min(row.DY, table_.CardHeight) / 2};
    }
    // The top card of row r, or the empty place.
    QPoint OnTop(int32_t r) const { return On(r, std::max(1, table_.Rows[r].Count)); }

    void Click(QPoint at)
    {
        FormMouseDown(table_, drag_, MouseButton::Left, at.x(), at.y(), rules_, window_);
        FormMouseUp(table_, drag_, at.x(), at.y(), rules_, window_);
        window_.Paint();
    }
    // One move as the mode makes it: a drag from one point to the other, or a click on each.
    void Move(QPoint from, QPoint to)
    {
        if (!table_.DragDrop) {
            Click(from);
            EXPECT_GT(table_.SourceRow, 0) << "the first click selects";
            Click(to);
            return;
        }
        FormMouseDown(table_, drag_, MouseButton::Left, from.x(), from.y(), rules_, window_);
        EXPECT_TRUE(drag_.Dragging) << "the press lifts the cards";
        FormMouseMove(table_, drag_, (from.x() + to.x()) / 2, (from.y() + to.y()) / 2, window_);
        window_.Paint();
        FormMouseMove(table_, drag_, to.x(), to.y(), window_);
        window_.Paint();
        FormMouseUp(table_, drag_, to.x(), to.y(), rules_, window_);
        window_.Paint();
    }
    int32_t Wins() const
    {
        return static_cast<int32_t>(
            std::count_if(window_.PlayedWaves.begin(), window_.PlayedWaves.end(),
                          [](const QString &wave) { return wave.endsWith(QLatin1String(kWinWave)); }));
    }
    // The window shows card `text` where card i of row r lies.
    void ExpectShown(int32_t r, int32_t i, const std::string &text)
    {
        const TRow &row = table_.Rows[r];
        const QImage shown =
            window_.BackBuffer().copy(row.X, row.Y + (i - 1) * row.DY, table_.CardWidth, table_.CardHeight);
        EXPECT_EQ(shown, *Card(table_, text).Image) << "row " << r << " card " << i << ": " << text;
    }

    HeadlessWindow window_{QSize(1000, 1000)};
    GameRules rules_;
    DragState drag_;
};

TEST_P(PlayedByPointer, CanfieldFromAQueenBaseToTheWin)
{
    using namespace canfield;
    Start("CANFIELD");
    // Every foundation started at a queen; clubs lack the ten and jack, spades the jack.
    SetCards(table_, kFirstFoundationRow, "QC KC AC 2C 3C 4C 5C 6C 7C 8C 9C");
    SetCards(table_, kFirstFoundationRow + 1, "QD KD AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD");
    SetCards(table_, kFirstFoundationRow + 2, "QH KH AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH");
    SetCards(table_, kFirstFoundationRow + 3, "QS KS AS 2S 3S 4S 5S 6S 7S 8S 9S TS");
    SetCards(table_, kFirstColumn, "TC");
    SetCards(table_, kReserve, "-JS JC");
    window_.InvalidateAll();
    window_.Paint();

    // The column's card home: the reserve refills the column at once and turns up its next card.
    Move(On(kFirstColumn, 1), OnTop(kFirstFoundationRow));
    EXPECT_EQ(Cards(table_, kFirstFoundationRow).substr(30), "9C TC");
    EXPECT_EQ(Cards(table_, kFirstColumn), "JC");
    EXPECT_EQ(Cards(table_, kReserve), "JS");
    ExpectShown(kFirstColumn, 1, "JC");
    ExpectShown(kReserve, 1, "JS");

    // The refilled card home: the column takes the reserve's last card.
    Move(On(kFirstColumn, 1), OnTop(kFirstFoundationRow));
    EXPECT_EQ(Cards(table_, kFirstColumn), "JS") << "refilled with the reserve's last card";
    EXPECT_EQ(Cards(table_, kReserve), "");
    EXPECT_EQ(Wins(), 0);
    Move(On(kFirstColumn, 1), OnTop(kFirstFoundationRow + 3));
    EXPECT_EQ(Cards(table_, kFirstColumn), "");
    EXPECT_EQ(Wins(), 1) << "the last card home wins";
    ExpectShown(kFirstFoundationRow + 3, 13, "JS");
    EXPECT_EQ(table_.SourceRow, 0);
}

TEST_P(PlayedByPointer, CanfieldStockClicksAndAColumnMovedWhole)
{
    using namespace canfield;
    Start("CANFIELD");
    SetCards(table_, kFirstFoundationRow, "5H");
    SetCards(table_, kFirstColumn, "9H 8S");
    SetCards(table_, kFirstColumn + 1, "TC");
    SetCards(table_, kFirstColumn + 2, "9D");
    SetCards(table_, kStock, "-4C -KD");
    window_.InvalidateAll();
    window_.Paint();

    Move(On(kFirstColumn, 2), OnTop(kFirstColumn + 2)); // the top card alone onto another column
    EXPECT_EQ(Cards(table_, kFirstColumn), "9H 8S");
    EXPECT_EQ(Cards(table_, kFirstColumn + 2), "9D");
    ExpectShown(kFirstColumn, 2, "8S");

    Move(On(kFirstColumn, 1), OnTop(kFirstColumn + 1)); // the whole column
    EXPECT_EQ(Cards(table_, kFirstColumn + 1), "TC 9H 8S");
    EXPECT_EQ(Cards(table_, kFirstColumn), "");
    ExpectShown(kFirstColumn + 1, 3, "8S");

    // Through the stock twice.
    for (int32_t pass = 1; pass <= 2; ++pass) {
        Click(On(kStock, 1));
        Click(On(kStock, 1));
        EXPECT_EQ(Cards(table_, kWaste), "KD 4C");
        EXPECT_EQ(table_.SourceRow, 0);
        Click(On(kStock, 1));
        EXPECT_EQ(Cards(table_, kStock), "-4C -KD");
    }
    EXPECT_TRUE(window_.PlayedWaves.filter(QString::fromLatin1(kErrorWave)).isEmpty()) << "no click was a fault";
}

TEST_P(PlayedByPointer, AgnesFromANineBaseToTheWin)
{
    using namespace agnes;
    Start("AGNES");
    SetCards(table_, kFirstFoundationRow, "9C TC JC QC KC AC 2C 3C 4C 5C 6C 7C 8C");
    SetCards(table_, kFirstFoundationRow + 1, "9D TD JD QD KD AD 2D 3D 4D 5D 6D 7D 8D");
    SetCards(table_, kFirstFoundationRow + 2, "9H TH JH QH KH AH 2H 3H 4H 5H 6H");
    SetCards(table_, kFirstFoundationRow + 3, "9S TS JS QS KS AS 2S 3S 4S 5S");
    SetCards(table_, kFirstColumn, "8S");
    SetCards(table_, kFirstColumn + 1, "7H 6S");
    SetCards(table_, kStock, "-8H -7S");
    window_.InvalidateAll();
    window_.Paint();

    Move(On(kFirstColumn + 1, 1), OnTop(kFirstColumn)); // a run onto a fitting card
    EXPECT_EQ(Cards(table_, kFirstColumn), "8S 7H 6S");
    EXPECT_EQ(Cards(table_, kFirstColumn + 1), "");
    ExpectShown(kFirstColumn, 3, "6S");

    Move(On(kFirstColumn, 3), OnTop(kFirstFoundationRow + 3));
    Move(On(kFirstColumn, 2), OnTop(kFirstFoundationRow + 2));
    Click(On(kStock, 1)); // one card onto each pile while the stock lasts
    EXPECT_EQ(Cards(table_, kFirstReserve), "7S");
    EXPECT_EQ(Cards(table_, kFirstReserve + 1), "8H");
    EXPECT_EQ(Cards(table_, kStock), "");
    ExpectShown(kFirstReserve, 1, "7S");

    Move(On(kFirstReserve + 1, 1), On(kFirstReserve, 1)); // a reserve pile is no target
    EXPECT_EQ(Cards(table_, kFirstReserve + 1), "8H");
    Move(On(kFirstReserve, 1), OnTop(kFirstFoundationRow + 3));
    Move(On(kFirstColumn, 1), OnTop(kFirstFoundationRow + 3));
    EXPECT_EQ(Wins(), 0);
    Move(On(kFirstReserve + 1, 1), OnTop(kFirstFoundationRow + 2));
    EXPECT_EQ(Wins(), 1) << "the last card home wins";
    ExpectShown(kFirstFoundationRow + 2, 1, "8H"); // the foundations do not fan: the top card shows
}

INSTANTIATE_TEST_SUITE_P(BothModes, PlayedByPointer, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? "DragAndDrop" : "ClickSelect";
                         });

} // namespace
