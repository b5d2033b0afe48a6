/*
 * Converts between card texts such as "5H" or "-KD" and the table's deck prototypes, and fills or
 * reads rows with such texts. A card's number n (1..52) is its deck index, rank index × 4 + column
 * index + 1, so Card, Cards and CardNumberOf share one numbering. CardNumberOf recovers a number
 * by matching the card's Image against the deck's. The fixture fills the deck with FillDeck and
 * then drives the drop and select rules by setting SourceRow, TargetRow and SelStart before each
 * call.
 */
#include "TestCards.h"

#include "Rules.h"

#include <sstream>

using namespace tablino;

namespace fstest {

namespace {

const std::string kRanks = "A23456789TJQK";
const std::string kColumns = "CDHS";

} // namespace

TPlayingCard Card(const TCardtable &table, const std::string &text)
{
    const bool faceDown = !text.empty() && text[0] == '-';
    const std::string body = faceDown ? text.substr(1) : text;
    // Anything but exactly two characters after the optional '-' is no card, so "10H" is refused;
    // a ten is written "T".
    const size_t rank = body.size() == 2 ? kRanks.find(body[0]) : std::string::npos;
    const size_t column = body.size() == 2 ? kColumns.find(body[1]) : std::string::npos;
    EXPECT_TRUE(rank != std::string::npos && column != std::string::npos) << "card text " << text;
    // A bad text has already failed the test; a default card is returned so the caller can go on.
    if (rank == std::string::npos || column == std::string::npos)
        return {};
    // For "5H", rank index 4 and column index 2 give Deck[4 * 4 + 2 + 1] = Deck[19].
    TPlayingCard card = table.Deck[4 * static_cast<int32_t>(rank) + static_cast<int32_t>(column) + 1];
    card.FaceDown = faceDown;
    return card;
}

std::string Cards(const TCardtable &table, int32_t r)
{
    std::string text;
    const TRow &row = table.Rows[r];
    for (int32_t i = 1; i <= row.Count; ++i) {
        const int32_t n = CardNumberOf(table, row.Cards[i]);
        if (!text.empty())
            text += ' ';
        if (row.Cards[i].FaceDown)
            text += '-';
        text += n == 0 ? std::string("??") : std::string{kRanks[(n - 1) / 4], kColumns[(n - 1) % 4]};
    }
    return text;
}

void SetCards(TCardtable &table, int32_t r, const std::string &cards)
{
    TRow &row = table.Rows[r];
    // Zeroing Count first leaves only the given cards in the row, and an empty text empties the
    // row.
    row.Count = 0;
    std::istringstream words(cards);
    std::string word;
    while (words >> word) {
        const TPlayingCard card = Card(table, word);
        table.AddCard(row, card, card.FaceDown);
    }
}

int32_t CardNumberOf(const TCardtable &table, const TPlayingCard &card)
{
    for (int32_t n = 1; n <= 52; ++n)
        if (card.Image == table.Deck[n].Image)
            return n;
    return 0;
}

std::vector<int32_t> CountCardNumbers(const TCardtable &table)
{
    // There are 53 slots because index 0 collects cards whose image matches no deck prototype.
    std::vector<int32_t> counts(53, 0);
    for (int32_t r = 1; r <= table.RowCount; ++r)
        for (int32_t i = 1; i <= table.Rows[r].Count; ++i)
            ++counts[static_cast<size_t>(CardNumberOf(table, table.Rows[r].Cards[i]))];
    return counts;
}

void FillDeck(TCardtable &table)
{
    for (int32_t n = 1; n <= 52; ++n) {
        table.Deck[n].Rank = RankOfCard(n);
        table.Deck[n].Suit = SuitOfCard(n);
        table.Deck[n].Color = ColorOfSuit(table.Deck[n].Suit);
    }
}

TableFixture::TableFixture() : window_(QSize(1000, 800))
{
    FillDeck(table_);
    window_.SetTable(&table_);
    window_.SetWavePlayer([](const QString &) { return true; });
}

bool TableFixture::Drop(int32_t from, int32_t s, int32_t to, int32_t at)
{
    table_.SourceRow = from;
    table_.Rows[from].SelStart = s;
    table_.TargetRow = to;
    table_.Rows[to].SelStart = at < 0 ? table_.Rows[to].Count : at;
    const bool moved = DropRule(table_, to, window_);
    // The selection is cleared whatever the outcome, so the next drop or select starts from
    // nothing selected.
    table_.ClearSelection();
    return moved;
}

void TableFixture::ExpectDrop(const DropCase &c)
{
    EXPECT_EQ(Drop(c.from, c.s, c.to, c.at), c.moved);
    EXPECT_EQ(Cards(table_, c.from), c.fromAfter);
    EXPECT_EQ(Cards(table_, c.to), c.toAfter);
}

int32_t TableFixture::Select(int32_t r, int32_t s)
{
    table_.SourceRow = r;
    table_.Rows[r].SelStart = s;
    return SelectRule(table_, r, window_);
}

} // namespace fstest
