// Starting a game: Restart and the game menu, the order of layout and deal in each, the menu state
// they leave, the seed of a numbered deal and the seconds counter.
#include "GameStart.h"
#include "GameTable.h"
#include "GamesSupport.h"
#include "Klondike.h"

using namespace tablino;
using namespace tablino::klondike;
using namespace gamestest;

namespace {

// The tests drive Restart, SwitchGame, SeedForDeal and TimerTick on the fixture's table_ together
// with a GameStartState holding the menu flags, the seed field and the timer text. They run in a
// headless 1000 × 493 window with a 20-pixel status bar. Restart fits the cards to the fan of the
// game already on the table and then deals, while SwitchGame deals first and then fits to the new
// game's fan; either one resets the timer and auto-finish and asks for a full repaint. A key with
// no game deals nothing, and a seed that is not a number stops the start before any card moves.
// The status bar height is passed to each start and is taken off the window height.
constexpr int32_t kStatusBar = 20;

class GameStart : public CardsetTest {
protected:
    void SetUp() override
    {
        CardsetTest::SetUp();
        // No rows exist yet, so Restart lays out with Klondike's starting fan of 9.
        table_.GamePlayed = QStringLiteral("KLONDIKE"); // as at start-up: fan 9, gap 2, no rows yet
    }
    // A key of the table whose game is not written yet, if there still is one.
    static const char *KeyWithoutGame()
    {
        // Returns the first table entry with no Make function, or nullptr once every entry has a
        // game; the test that uses it then skips that part.
        for (const GameEntry &entry : GameTable())
            if (entry.Make == nullptr)
                return entry.Key;
        return nullptr;
    }

    GameStartState state_;
    // 473 pixels high for the cards: 99 % of a game 364 units high, 90 % of one 400 units high.
    HeadlessWindow window_{QSize(1000, 493)};
};

TEST_F(GameStart, RestartLaysOutWithTheFanOfTheGameOnTheTableThenDeals)
{
    state_.TimerText = QStringLiteral("75");
    table_.AutoFinishAvailable = true;
    // The first Restart fits the card width (87) to fan 9 and only then deals, and the deal raises
    // the fan to 11. The second Restart, at fan 11, gives the narrower width of 79.
    ASSERT_TRUE(Restart(table_, state_, kStatusBar, window_));
    EXPECT_EQ(state_.TimerText, "0");
    EXPECT_FALSE(table_.AutoFinishAvailable);
    EXPECT_EQ(table_.CardWidth, 87) << "fitted for fan 9, before the deal set 11";
    EXPECT_EQ(table_.FanPercent, 11);
    ASSERT_EQ(table_.RowCount, 13) << "Klondike's rows";
    EXPECT_EQ(table_.Rows[kStock].Count, 24);
    EXPECT_TRUE(window_.ErasePending) << "the whole window is repainted";

    ASSERT_TRUE(Restart(table_, state_, kStatusBar, window_));
    EXPECT_EQ(table_.CardWidth, 79) << "now the fan of the dealt game counts";
}

TEST_F(GameStart, SwitchingDealsFirstAndThenFitsTheNewGame)
{
    // Switching deals first, so the layout already uses Klondike's fan of 11 and gives a width of
    // 79 at once.
    ASSERT_TRUE(SwitchGame(table_, state_, QStringLiteral("KLONDIKE"), kStatusBar, window_));
    EXPECT_EQ(table_.CardWidth, 79) << "fitted for fan 11";
    // The rows stand where the layout puts them for the fitted cards, not where the deal put them.
    const Geometry g = GeometryOf(table_);
    // The second row stands one pitch right of the origin; the stock lies below 18 fan steps and
    // one card height.
    EXPECT_EQ(table_.Rows[2].X, g.X0 + g.P);
    EXPECT_EQ(table_.Rows[kStock].Y, g.gy + g.Y0 + 18 * g.F + g.H);
    EXPECT_EQ(table_.Rows[1].DY, g.F);
    EXPECT_TRUE(window_.ErasePending);
}

TEST_F(GameStart, SwitchingSetsTheMenuStateOfTheChosenGame)
{
    struct Case {
        const char *key;
        bool level, selectGame;
    } cases[] = {
        {"SPIDER", true, false},   {"FREECEL", false, true}, {"KLONDIKE", true, false},
        {"HANOI", false, false},   {"FINDIT", false, false}, {"NOGAME", false, false},
    };
    for (const Case &c : cases) {
        // Timer and auto-finish are set anew in each case, so each case shows that the switch
        // resets them, even for the unknown key NOGAME.
        state_.TimerText = QStringLiteral("12");
        table_.AutoFinishAvailable = true;
        SwitchGame(table_, state_, QString::fromLatin1(c.key), kStatusBar, window_);
        EXPECT_EQ(state_.LevelEnabled, c.level) << c.key;
        EXPECT_EQ(state_.SelectGameEnabled, c.selectGame) << c.key;
        EXPECT_FALSE(table_.AutoFinishAvailable) << c.key;
        EXPECT_EQ(state_.TimerText, "0") << c.key;
    }
}

TEST_F(GameStart, AKeyWithoutAGameDealsNothingAndTheRowsStay)
{
    ASSERT_TRUE(Restart(table_, state_, kStatusBar, window_));
    const std::vector<std::pair<int32_t, int32_t>> before = CardsOnTable(table_);

    table_.GamePlayed = QStringLiteral("NOGAME"); // only an edited setting gives one
    // Painting first means the ErasePending checked below comes from this Restart.
    window_.Paint();
    EXPECT_TRUE(Restart(table_, state_, kStatusBar, window_));
    EXPECT_EQ(CardsOnTable(table_), before);
    EXPECT_EQ(table_.GamePlayed, "NOGAME");
    EXPECT_TRUE(window_.ErasePending);

    if (const char *key = KeyWithoutGame()) {
        table_.GamePlayed = QStringLiteral("KLONDIKE");
        EXPECT_TRUE(SwitchGame(table_, state_, QString::fromLatin1(key), kStatusBar, window_));
        EXPECT_EQ(CardsOnTable(table_), before) << key;
        // A key with no game leaves the cards as they were and keeps KLONDIKE as the game played.
        EXPECT_EQ(table_.GamePlayed, "KLONDIKE") << key << " deals nothing, so the game stays";
    }
}

TEST_F(GameStart, TheSeedOfANumberedDeal)
{
    struct Case {
        const char *key;
        bool on;
        const char *text;
        std::optional<int32_t> seed;
    } cases[] = {
        {"FREECEL", true, "17", 17},  {"FREECEL", true, " 5 ", 5}, {"FREECEL", true, "-3", -3},
        {"FREECEL", false, "17", 0},  {"KLONDIKE", true, "17", 0}, {"FREECEL", true, "abc", std::nullopt},
        {"FREECEL", true, "", std::nullopt},
    };
    for (const Case &c : cases) {
        state_.SeedOn = c.on;
        state_.SeedText = QString::fromLatin1(c.text);
        window_.Messages.clear();
        EXPECT_EQ(SeedForDeal(state_, QString::fromLatin1(c.key), window_), c.seed) << c.key << " " << c.text;
        // An optional that holds a value tests true even when the value is 0, so the cases with
        // seed 0 expect no message; only the unparsable texts give one each.
        EXPECT_EQ(window_.Messages.size(), c.seed ? 0 : 1) << c.key << " " << c.text;
    }
    // The message list was cleared before the last case, the empty text, so its message is the
    // only one left.
    EXPECT_EQ(window_.Messages.value(0), "Error: '' is not a valid integer value");
}

TEST_F(GameStart, ASeedThatIsNoNumberAbandonsTheStartAndKeepsTheCards)
{
    if (FindGame(QStringLiteral("FREECEL")) == nullptr)
        GTEST_SKIP() << "no game takes a seed yet";
    ASSERT_TRUE(Restart(table_, state_, kStatusBar, window_));
    const std::vector<std::pair<int32_t, int32_t>> before = CardsOnTable(table_);
    window_.Paint();
    state_.SeedOn = true;
    state_.SeedText = QStringLiteral("x1");
    // The start returns false, and the table and the game played stay as they were. The menu flags
    // were already set before the seed was read, and no repaint is requested.
    EXPECT_FALSE(SwitchGame(table_, state_, QStringLiteral("FREECEL"), kStatusBar, window_));
    EXPECT_EQ(CardsOnTable(table_), before);
    EXPECT_EQ(table_.GamePlayed, "KLONDIKE");
    EXPECT_TRUE(state_.SelectGameEnabled) << "the menu steps before the deal have run";
    EXPECT_FALSE(window_.ErasePending) << "no repaint of a start that did not happen";
    EXPECT_EQ(window_.Messages, QStringList{"Error: 'x1' is not a valid integer value"});
}

TEST_F(GameStart, TheSecondsCounterCountsOnUntilTheNextStart)
{
    // Each tick adds one to the number in the text, and 3599 simply goes on to 3600.
    TimerTick(state_);
    TimerTick(state_);
    EXPECT_EQ(state_.TimerText, "2");
    state_.TimerText = QStringLiteral("3599");
    TimerTick(state_);
    EXPECT_EQ(state_.TimerText, "3600");
    Restart(table_, state_, kStatusBar, window_);
    EXPECT_EQ(state_.TimerText, "0");
    TimerTick(state_);
    EXPECT_EQ(state_.TimerText, "1");
}

} // namespace
