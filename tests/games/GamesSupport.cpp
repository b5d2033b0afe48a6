#include "GamesSupport.h"

#include "Cardset.h"

#include <sstream>

using namespace tablino;

namespace gamestest {

namespace {

uint32_t fixedTicks = 0;
uint32_t ReadFixedClock() { return fixedTicks; }

const std::string kRanks = "A23456789TJQK";

} // namespace

TPlayingCard Card(const TCardtable &table, const std::string &text)
{
    const bool faceDown = !text.empty() && text[0] == '-';
    const std::string body = faceDown ? text.substr(1) : text;
    EXPECT_EQ(body.size(), 2u) << "card text " << text;
    const size_t rank = body.empty() ? std::string::npos : kRanks.find(body[0]);
    EXPECT_NE(rank, std::string::npos) << "card text " << text;
    const int32_t suit = body.size() > 1 ? body[1] - '0' : 0;
    EXPECT_TRUE(suit >= 0 && suit <= 3) << "card text " << text;
    TPlayingCard card;
    card.Rank = static_cast<int32_t>(rank) + 1;
    card.Suit = suit;
    card.Color = ColorOfSuit(suit);
    card.Image = table.Deck[CardNumber(card.Rank, suit)].Image;
    card.FaceDown = faceDown;
    return card;
}

std::string Describe(const TRow &row)
{
    std::string text;
    for (int32_t i = 1; i <= row.Count; ++i) {
        const TPlayingCard &card = row.Cards[i];
        if (!text.empty())
            text += ' ';
        if (card.FaceDown)
            text += '-';
        text += card.Rank >= 1 && card.Rank <= 13 ? kRanks[static_cast<size_t>(card.Rank - 1)] : '?';
        text += static_cast<char>('0' + card.Suit);
    }
    return text;
}

void SetCards(TCardtable &table, int32_t r, const std::string &cards)
{
    TRow &row = table.Rows[r];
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
    const int32_t r = table.NewRow();
    table.Rows[r].Kind = kind;
    table.Rows[r].DY = dy;
    SetCards(table, r, cards);
    return r;
}

void FillDeck(TCardtable &table)
{
    for (int32_t n = 1; n <= 52; ++n) {
        table.Deck[n].Rank = RankOfCard(n);
        table.Deck[n].Suit = SuitOfCard(n);
        table.Deck[n].Color = ColorOfSuit(table.Deck[n].Suit);
    }
}

std::vector<std::pair<int32_t, int32_t>> CardsOnTable(const TCardtable &table)
{
    std::vector<std::pair<int32_t, int32_t>> cards;
    for (int32_t r = 1; r <= table.RowCount; ++r)
        for (int32_t i = 1; i <= table.Rows[r].Count; ++i)
            cards.emplace_back(table.Rows[r].Cards[i].Rank, table.Rows[r].Cards[i].Suit);
    return cards;
}

FixedClock::FixedClock(uint32_t ticks) : previous_(SetRandomClock(ReadFixedClock)) { fixedTicks = ticks; }
FixedClock::~FixedClock() { SetRandomClock(previous_); }
void FixedClock::Set(uint32_t ticks) { fixedTicks = ticks; }

void CardsetTest::SetUp()
{
    ASSERT_TRUE(folder_.isValid());
    cardsetPath_ = folder_.filePath(QStringLiteral("cards.dvp"));
    ASSERT_TRUE(writers::writeFile(cardsetPath_.toStdString(), writers::samplePcDvpBmp(88, 130, 24, 57)));
    ASSERT_TRUE(LoadCardset(table_, nullptr, cardsetPath_));
}

} // namespace gamestest
