/*
 * Implements the shared fixture. The constructor ties the table to the headless window and to a
 * wave player that always reports success, deals the keyed game, and then empties every row with
 * Put of an empty list, so each test sees only its own cards. Drop and Select fill in the
 * selection fields by hand before they call the rule entry points.
 */
#include "RuleFixture.h"

#include "Rules.h"
#include "Sounds.h"

using namespace tablino;

namespace catest {

RuleFixture::RuleFixture(const char *key) : window_(QSize(1000, 800))
{
    window_.SetTable(&table_);
    window_.SetWavePlayer([](const QString &) { return true; });
    Deal(table_, key);
    Put({});
}

void RuleFixture::Put(const RowCards &rows)
{
    for (int32_t r = 1; r <= table_.RowCount; ++r)
        SetCards(table_, r, "");
    for (const auto &[r, cards] : rows)
        SetCards(table_, r, cards);
}

void RuleFixture::ExpectRows(const RowCards &rows)
{
    for (const auto &[r, cards] : rows)
        EXPECT_EQ(Cards(table_, r), cards) << "row " << r;
}

bool RuleFixture::Drop(int32_t from, int32_t s, int32_t to, int32_t at)
{
    table_.SourceRow = from;
    table_.Rows[from].SelStart = s;
    table_.TargetRow = to;
    // A negative `at` aims at the target's top card: with three cards on the target, its SelStart
    // becomes 3.
    table_.Rows[to].SelStart = at < 0 ? table_.Rows[to].Count : at;
    const bool moved = DropRule(table_, to, window_);
    // Clearing here lets the next Drop or Select start with no stale source or target row.
    table_.ClearSelection();
    return moved;
}

void RuleFixture::ExpectDrop(const DropCase &c)
{
    SCOPED_TRACE(c.name);
    Put(c.rows);
    EXPECT_EQ(Drop(c.from, c.s, c.to, c.at), c.moved);
    ExpectRows(c.after);
}

SelectResult RuleFixture::Select(int32_t r, int32_t s)
{
    table_.SourceRow = r;
    table_.Rows[r].SelStart = s;
    return SelectRule(table_, r, window_);
}

int32_t RuleFixture::Wins() const
{
    int32_t wins = 0;
    for (const QString &wave : window_.PlayedWaves)
        if (wave.endsWith(QLatin1String(kWinWave)))
            ++wins;
    return wins;
}

} // namespace catest
