// Golf played with the pointer on a headless window, in drag 'n drop and in click-select mode: all 35
// column cards go onto the waste by single clicks, and the last one wins.
#include "PlayFixture.h"

#include "Golf.h"

#include <array>
#include <set>
#include <string>
#include <vector>

using namespace tablino;
using namespace pgtest;

namespace {

constexpr int32_t kStock = golf::kStock;
constexpr int32_t kWaste = golf::kWaste;
constexpr int32_t kColumn = golf::kFirstColumn;

const std::string kRanks = "A23456789TJQK";
const std::string kSuits = "CDHS";

// A whole game that can be cleared: from the ace of clubs on the waste the 35 column cards climb to a
// king, fall to an ace and climb to a queen again, each one rank from the one before. Column c holds
// the cards played 5c + 1 to 5c + 5, the first of them on top. The stock holds the other 16, the ace
// of diamonds on top, face down.
struct ChainDeal {
    std::string waste = "AC";
    std::array<std::string, 7> columns;
    std::string stock;

    ChainDeal()
    {
        std::vector<int32_t> ranks; // 1..13
        for (int32_t r = 2; r <= 13; ++r)
            ranks.push_back(r);
        for (int32_t r = 12; r >= 1; --r)
            ranks.push_back(r);
        for (int32_t r = 2; r <= 12; ++r)
            ranks.push_back(r);
        std::set<std::string> used{"AC", "AD"};
        std::vector<std::string> played;
        for (int32_t rank : ranks)
            for (char suit : kSuits) {
                const std::string card{kRanks[static_cast<size_t>(rank - 1)], suit};
                if (used.insert(card).second) {
                    played.push_back(card);
                    break;
                }
            }
        for (size_t c = 0; c < columns.size(); ++c)
            for (size_t k = 5; k-- > 0;)
                columns[c] += played[5 * c + k] + (k > 0 ? " " : "");
        for (char rank : kRanks)
            for (char suit : kSuits) {
                const std::string card{rank, suit};
                if (!used.count(card))
                    stock += "-" + card + " ";
            }
        stock += "-AD";
    }
};

class GolfByPointer : public PlayFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        PlayFixture::SetUp();
        Start("GOLF");
        table_.DragDrop = GetParam();
    }

    // A click on row r; nothing is ever lifted, so nothing is left selected or dragged.
    void Press(int32_t r)
    {
        Click(On(r));
        EXPECT_EQ(table_.SourceRow, 0);
        EXPECT_FALSE(drag_.Dragging);
    }
};

TEST_P(GolfByPointer, ThirtyFiveClicksOnTheColumnsClearThemAndTheLastOneWins)
{
    const ChainDeal deal;
    ASSERT_EQ(deal.stock.size(), 16 * 4 - 1) << deal.stock;
    Put({{kWaste, deal.waste.c_str()}, {kStock, deal.stock.c_str()}});
    for (int32_t c = 0; c < 7; ++c)
        SetCards(table_, kColumn + c, deal.columns[static_cast<size_t>(c)]);
    std::vector<int32_t> counts;
    for (int32_t r = 1; r <= 9; ++r)
        counts.push_back(table_.Rows[r].Count);
    ASSERT_EQ(counts, (std::vector<int32_t>{16, 1, 5, 5, 5, 5, 5, 5, 5}));

    Press(kColumn + 1); // a seven on an ace
    EXPECT_EQ(Sounds(), std::vector<std::string>{"error"});
    Press(kStock); // another ace: the chain goes on from it
    EXPECT_EQ(Cards(table_, kWaste), "AC AD");

    int32_t played = 0;
    for (int32_t c = 0; c < 7; ++c)
        for (int32_t k = 0; k < 5; ++k) {
            SCOPED_TRACE(played + 1);
            EXPECT_EQ(Sounds().size(), 1u) << "no win before the last card";
            Press(kColumn + c);
            ++played;
            EXPECT_EQ(table_.Rows[kColumn + c].Count, 4 - k);
        }
    EXPECT_EQ(played, 35);
    EXPECT_EQ(table_.Rows[kWaste].Count, 37);
    EXPECT_EQ(table_.Rows[kStock].Count, 15);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"error", "win"}));
}

INSTANTIATE_TEST_SUITE_P(BothModes, GolfByPointer, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return info.param ? "DragAndDrop" : "ClickSelect";
                         });

} // namespace
