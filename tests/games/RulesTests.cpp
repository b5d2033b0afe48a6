// The rule entry points: dispatch by the game key, the defaults and the order of effects around the
// game's rule, the win test, and "Auto finish".
#include "GamesSupport.h"
#include "Klondike.h"
#include "Rules.h"

#include <QDir>

using namespace tablino;
using namespace tablino::klondike;
using namespace gamestest;

namespace {

class Rules : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        table_.SourcePath = folder_.path(); // no win picture, no sounds: the window records what is asked
        table_.CardWidth = 70;
        table_.CardHeight = 100;
        table_.DragDrop = true;
        Deal(table_, "KLONDIKE");
        for (int32_t r = 1; r <= table_.RowCount; ++r)
            SetCards(table_, r, "");
    }
    int32_t WinsShown() const { return static_cast<int32_t>(window_.PlayedWaves.count(WinWave())); }
    // The whole window has been repainted by now, not merely scheduled for a repaint.
    bool WholeWindowPainted()
    {
        const QRegion whole(QRect(QPoint(0, 0), window_.ClientSize()));
        return window_.Pending().isEmpty() && whole.subtracted(window_.ShownSinceLastCheck()).isEmpty();
    }
    QString WinWave() const { return QDir(folder_.path()).filePath(QStringLiteral("tablino_2.wav")); }
    std::string Cards(int32_t r) const { return Describe(table_.Rows[r]); }
    // All four foundations complete but for the kings, which lie on columns 1 to 4.
    void AllButTheKings()
    {
        for (int32_t suit = 0; suit < 4; ++suit) {
            std::string cards;
            for (const char *rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q"})
                cards += std::string(cards.empty() ? "" : " ") + rank + SuitLetter(suit);
            SetCards(table_, kFirstFoundationRow + suit, cards);
            SetCards(table_, 1 + suit, std::string("K") + SuitLetter(suit));
        }
    }

    QTemporaryDir folder_;
    TCardtable table_;
    HeadlessWindow window_{QSize(800, 600)};
};

TEST_F(Rules, AKeyOfNoGameKeepsTheDefaultsAndChangesNothing)
{
    SetCards(table_, 1, "-5C QD");
    SetCards(table_, 2, "KC");
    SetCards(table_, kStock, "-AS");
    for (const char *key : {"NOGAME", "klondike", "", "NO SUCH GAME"}) {
        table_.GamePlayed = QString::fromLatin1(key);
        table_.SourceRow = kStock;
        table_.Rows[kStock].SelStart = 1;
        EXPECT_EQ(SelectRule(table_, kStock, window_), kPicked) << key;
        EXPECT_EQ(Cards(kStock), "-AS") << key << ": no stock turned";
        table_.SourceRow = 1;
        table_.Rows[1].SelStart = 2;
        table_.Rows[2].SelStart = 1;
        EXPECT_FALSE(DropRule(table_, 2, window_)) << key;
        EXPECT_EQ(Cards(2), "KC") << key;
        EXPECT_FALSE(CheckWin(table_, window_)) << key;
        AutoFinish(table_, window_);
        EXPECT_TRUE(window_.Pending().isEmpty()) << key << ": auto finish does not even repaint";
        table_.ClearSelection();
    }
    EXPECT_TRUE(window_.PlayedWaves.isEmpty());
}

TEST_F(Rules, ADropIsJudgedOnlyWhenACardIsPicked)
{
    table_.GamePlayed = QStringLiteral("KLONDIKE");
    struct Case {
        const char *what;
        int32_t source, selStart;
    } cases[] = {
        {"no source row", 0, 0},
        {"a source row past the table", 14, 1},
        {"a selection of no card", 1, 0},
        {"a selection above the top card", 1, 3},
    };
    for (const Case &c : cases) {
        SetCards(table_, 1, "-5C KD");
        table_.SourceRow = c.source;
        table_.Rows[1].SelStart = c.selStart;
        table_.Rows[3].SelStart = 0;
        EXPECT_FALSE(DropRule(table_, 3, window_)) << c.what;
        EXPECT_EQ(Cards(1), "-5C KD") << c.what;
        EXPECT_EQ(table_.Rows[3].Count, 0) << c.what;
    }
    table_.SourceRow = 1;
    table_.Rows[1].SelStart = 2;
    EXPECT_TRUE(DropRule(table_, 3, window_)) << "the same king, picked, goes into the empty column";
}

TEST_F(Rules, EverySelectAndDropEndsWithTheWinTestWhichHasNoMemory)
{
    table_.GamePlayed = QStringLiteral("KLONDIKE");
    AllButTheKings();
    for (int32_t suit = 0; suit < 3; ++suit) {
        table_.SourceRow = 1 + suit;
        table_.Rows[1 + suit].SelStart = 1;
        table_.Rows[kFirstFoundationRow + suit].SelStart = 12;
        ASSERT_TRUE(DropRule(table_, kFirstFoundationRow + suit, window_));
    }
    EXPECT_EQ(WinsShown(), 0) << "one king is left";

    table_.SourceRow = 4;
    table_.Rows[4].SelStart = 1;
    table_.Rows[13].SelStart = 12;
    EXPECT_TRUE(DropRule(table_, 13, window_));
    EXPECT_EQ(WinsShown(), 1) << "the last card on its foundation wins";
    EXPECT_TRUE(CheckWin(table_, window_));
    EXPECT_EQ(WinsShown(), 2);

    table_.SourceRow = 13;
    table_.Rows[13].SelStart = 13;
    EXPECT_EQ(SelectRule(table_, 13, window_), kRefused);
    EXPECT_EQ(WinsShown(), 3) << "a refused select on a won table shows the win again";
    table_.ClearSelection();
    EXPECT_FALSE(DropRule(table_, 1, window_));
    EXPECT_EQ(WinsShown(), 4) << "so does a drop that picks nothing";
}

TEST_F(Rules, AutoFinishFillsTheFoundationsInRowOrderAndThenCelebrates)
{
    table_.GamePlayed = QStringLiteral("KLONDIKE");
    // Each column holds one suit from the king down to the ace on top; the suits are not in the
    // order of the foundations.
    const int32_t suits[] = {2, 0, 3, 1};
    for (int32_t c = 0; c < 4; ++c) {
        std::string cards;
        for (const char *rank : {"K", "Q", "J", "T", "9", "8", "7", "6", "5", "4", "3", "2", "A"})
            cards += std::string(cards.empty() ? "" : " ") + rank + SuitLetter(suits[c]);
        SetCards(table_, 1 + c, cards);
    }
    AutoFinish(table_, window_);
    for (int32_t c = 0; c < 4; ++c) {
        EXPECT_EQ(table_.Rows[1 + c].Count, 0) << "column " << 1 + c;
        const TRow &foundation = table_.Rows[kFirstFoundationRow + c];
        ASSERT_EQ(foundation.Count, 13) << "foundation " << kFirstFoundationRow + c;
        EXPECT_EQ(foundation.Cards[1].Suit, suits[c]) << "the first ace found takes the first empty foundation";
        EXPECT_EQ(foundation.Cards[13].Rank, 13);
    }
    EXPECT_TRUE(WholeWindowPainted());
    EXPECT_EQ(WinsShown(), 1);
}

TEST_F(Rules, AutoFinishStopsWhenAPassMovesNothing)
{
    table_.GamePlayed = QStringLiteral("KLONDIKE");
    // The twos lie under nines of the other suit: after the aces nothing can move.
    SetCards(table_, 1, "2C 9D");
    SetCards(table_, 2, "2D 9C");
    SetCards(table_, 3, "AD");
    SetCards(table_, 4, "AC");
    AutoFinish(table_, window_); // must come back
    EXPECT_TRUE(WholeWindowPainted());
    EXPECT_EQ(Cards(1), "2C 9D");
    EXPECT_EQ(Cards(2), "2D 9C");
    EXPECT_EQ(Cards(kFirstFoundationRow), "AD");
    EXPECT_EQ(Cards(kFirstFoundationRow + 1), "AC");
    EXPECT_EQ(WinsShown(), 0);

    // A run dropped whole on a foundation leaves its foundation out of order; finishing still ends.
    SetCards(table_, 1, "");
    SetCards(table_, 2, "3D");
    SetCards(table_, kFirstFoundationRow, "AD 2D 3C");
    AutoFinish(table_, window_);
    EXPECT_EQ(Cards(2), "3D");
}

TEST_F(Rules, AutoFinishMovesFromFreeCellsToo)
{
    // Freecell's cells have kind 3; the shared passes take their cards as well.
    table_.GamePlayed = QStringLiteral("KLONDIKE");
    table_.Rows[5].Kind = kCellRow;
    SetCards(table_, 5, "AH");
    SetCards(table_, 6, "2H");
    AutoFinish(table_, window_);
    EXPECT_EQ(Cards(kFirstFoundationRow), "AH 2H");
}

} // namespace
