/*
 * Implements the shared game-test helpers. Card texts are parsed into copies of the table's Deck
 * entries and written back from card numbers. SetCards and AddRow build rows through the table's
 * own NewRow and AddCard, and Deal runs DealGame on a fresh 800 × 600 headless window. FixedClock
 * points the random source's clock at a function that reads one file-level tick value, and puts
 * the previous clock back on destruction. CardsetTest writes a sample cardset into a temporary
 * folder and loads it into its table before each test.
 */
#include "GamesSupport.h"

#include "Cardset.h"
#include "GameStart.h"

#include <sstream>

using namespace tablino;

namespace gamestest {

namespace {

// The tick lives at file scope so that ReadFixedClock, a plain function with no captures, can
// serve as the random clock. Every FixedClock shares this one value.
uint32_t fixedTicks = 0;
uint32_t ReadFixedClock() { return fixedTicks; }

// A card's index in kRanks is its rank minus 1, and its index in kColumns is its sheet column.
const std::string kRanks = "A23456789TJQK";
const std::string kColumns = "CDHS";

} // namespace

TPlayingCard Card(const TCardtable &table, const std::string &text)
{
    const bool faceDown = !text.empty() && text[0] == '-';
    const std::string body = faceDown ? text.substr(1) : text;
    // The body must be exactly two characters. Anything else gives npos, records a failure and
    // returns a default card.
    const size_t rank = body.size() == 2 ? kRanks.find(body[0]) : std::string::npos;
    const size_t column = body.size() == 2 ? kColumns.find(body[1]) : std::string::npos;
    EXPECT_TRUE(rank != std::string::npos && column != std::string::npos) << "card text " << text;
    if (rank == std::string::npos || column == std::string::npos)
        return {};
    // The Deck is 1-based with four cards per rank, in column order. For "5H": 4 × 4 + 2 + 1 = 19.
    TPlayingCard card = table.Deck[4 * static_cast<int32_t>(rank) + static_cast<int32_t>(column) + 1];
    card.FaceDown = faceDown;
    return card;
}

char SuitLetter(int32_t suit) { return kColumns[static_cast<size_t>(SuitOfColumn(suit))]; }

std::string Describe(const TRow &row)
{
    std::string text;
    for (int32_t i = 1; i <= row.Count; ++i) {
        const TPlayingCard &card = row.Cards[i];
        const int32_t n = card.Number;
        if (!text.empty())
            text += ' ';
        if (card.FaceDown)
            text += '-';
        if (n >= 1 && n <= 52)
            text += std::string{kRanks[static_cast<size_t>(RankOfCard(n) - 1)],
                                kColumns[static_cast<size_t>(SheetColumnOfCard(n))]};
        else
            text += "??";
    }
    return text;
}

std::string Cards(const TCardtable &table, int32_t r) { return Describe(table.Rows[r]); }

void SetCards(TCardtable &table, int32_t r, const std::string &cards)
{
    TRow &row = table.Rows[r];
    // Count is reset first so that the row is replaced, not appended to. Each card's FaceDown flag
    // is passed on to AddCard.
    row.Count = 0;
    std::istringstream words(cards);
    std::string word;
    while (words >> word) {
        const TPlayingCard card = Card(table, word);
        table.AddCard(row, card, card.FaceDown);
    }
}

int32_t AddRow(TCardtable &table, int32_t kind, const std::string &cards, int32_t dy)
{
    // Kind and DY are set before the cards are added.
    const int32_t r = table.NewRow();
    table.Rows[r].Kind = kind;
    table.Rows[r].DY = dy;
    SetCards(table, r, cards);
    return r;
}

void Deal(TCardtable &table, const char *key, int32_t seed)
{
    // A failed deal records a fatal failure, but it returns only from this helper.
    HeadlessWindow window(QSize(800, 600));
    ASSERT_TRUE(DealGame(table, QString::fromLatin1(key), seed, window)) << key;
}

std::vector<std::pair<int32_t, int32_t>> CardsOnTable(const TCardtable &table)
{
    std::vector<std::pair<int32_t, int32_t>> cards;
    for (int32_t r = 1; r <= table.RowCount; ++r)
        for (int32_t i = 1; i <= table.Rows[r].Count; ++i)
            cards.emplace_back(table.Rows[r].Cards[i].Rank, table.Rows[r].Cards[i].Suit);
    return cards;
}

std::vector<int32_t> CountCardNumbers(const TCardtable &table)
{
    // There are 53 slots so that card numbers index directly. Slot 0 gathers every card numbered
    // outside 1..52.
    std::vector<int32_t> counts(53, 0);
    for (int32_t r = 1; r <= table.RowCount; ++r)
        for (int32_t i = 1; i <= table.Rows[r].Count; ++i) {
            const int32_t n = table.Rows[r].Cards[i].Number;
            ++counts[static_cast<size_t>(n >= 1 && n <= 52 ? n : 0)];
        }
    return counts;
}

// The old clock is saved in the initializer, before it is replaced, so the destructor can restore
// it.
FixedClock::FixedClock(uint32_t ticks) : previous_(Random().Clock)
{
    fixedTicks = ticks;
    Random().Clock = ReadFixedClock;
}
FixedClock::~FixedClock() { Random().Clock = previous_; }
// Set is static and changes the shared tick without making a new object.
void FixedClock::Set(uint32_t ticks) { fixedTicks = ticks; }

void CardsetTest::SetUp()
{
    ASSERT_TRUE(folder_.isValid());
    cardsetPath_ = folder_.filePath(QStringLiteral("cards.dvp"));
    ASSERT_TRUE(writers::writeFile(cardsetPath_.toStdString(), writers::samplePcDvpBmp(88, 130, 24, 57)));
    ASSERT_TRUE(LoadCardset(table_, nullptr, cardsetPath_));
}

} // namespace gamestest
