/*
 * Puts the fixture's table on a 1000 × 800 headless window, then drives the drop and select rule
 * entry points as a pointer would: it sets the source row, the target row and their SelStart
 * before each rule call.
 */
#include "TableFixture.h"

#include "Rules.h"

using namespace tablino;

namespace fstest {

TableFixture::TableFixture() : window_(QSize(1000, 800))
{
    window_.SetTable(&table_);
    window_.SetWavePlayer([](const QString &) { return true; });
}

bool TableFixture::Drop(int32_t from, int32_t s, int32_t to, int32_t at)
{
    table_.SourceRow = from;
    table_.Rows[from].SelStart = s;
    table_.TargetRow = to;
    // A negative `at` aims at the target's top card, index Count.
    table_.Rows[to].SelStart = at < 0 ? table_.Rows[to].Count : at;
    const bool moved = DropRule(table_, to, window_);
    table_.ClearSelection();
    return moved;
}

void TableFixture::ExpectDrop(const DropCase &c)
{
    EXPECT_EQ(Drop(c.from, c.s, c.to, c.at), c.moved);
    EXPECT_EQ(Cards(table_, c.from), c.fromAfter);
    EXPECT_EQ(Cards(table_, c.to), c.toAfter);
}

SelectResult TableFixture::Select(int32_t r, int32_t s)
{
    table_.SourceRow = r;
    table_.Rows[r].SelStart = s;
    return SelectRule(table_, r, window_);
}

} // namespace fstest
