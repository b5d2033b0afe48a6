/*
 * Helpers the play tests share. RuleState writes each row and the table's rule fields into one
 * string, so two states compare with a single equality, and NothingSelected reads the selection
 * fields. Player deals one game, hands the dealt table to its recorder, and then drives play
 * through the rule entry points. Press, DropOn and AutoFinish each run between
 * recorder.BeginAction and recorder.EndAction at the current seconds. Move is a Press followed by
 * a DropOn, and the drop happens only when the press picked cards up.
 */
#include "PlaySupport.h"

#include "GameStart.h"
#include "Rules.h"

#include <sstream>

using namespace tablino;

namespace playtest {

// Rows are read from 1 to RowCount. Equal strings mean equal counts, covers, cards and listed
// fields, which is what the undo tests compare.
std::string RuleState(const TCardtable &table)
{
    std::ostringstream text;
    for (int32_t r = 1; r <= table.RowCount; ++r) {
        const TRow &row = table.Rows[r];
        text << r << ": " << row.Count << " [" << row.Cover1 << ',' << row.Cover2 << "] " << gamestest::Describe(row)
             << '\n';
    }
    text << "redeals " << table.RedealCount << ", memory " << table.MemoryFirst << ',' << table.MemorySecond
         << ", quatro full " << table.QuatroFull << ", auto finish " << table.AutoFinishAvailable;
    return text.str();
}

// Every row's SelStart must be 0, as well as SourceRow and TargetRow. One stray SelStart makes the
// answer false.
bool NothingSelected(const TCardtable &table)
{
    for (int32_t r = 1; r <= table.RowCount; ++r)
        if (table.Rows[r].SelStart != 0)
            return false;
    return table.SourceRow == 0 && table.TargetRow == 0;
}

// A failed deal is reported with its key through EXPECT rather than ASSERT, so the constructor
// still finishes. NewDeal is given the table only after the deal.
Player::Player(const char *key, const char *level)
{
    table.CardWidth = 70;
    table.CardHeight = 100;
    table.DragDrop = true;
    table.Level = QString::fromLatin1(level);
    EXPECT_TRUE(DealGame(table, QString::fromLatin1(key), 0, window)) << key;
    recorder.NewDeal(table);
}

// Every row up to RowCount is set, so a row the position leaves out is emptied. For example, {{1,
// "KH"}} leaves row 1 as the only row holding a card.
void Player::Lay(const Position &position)
{
    for (int32_t r = 1; r <= table.RowCount; ++r) {
        const auto found = position.find(r);
        gamestest::SetCards(table, r, found == position.end() ? "" : found->second);
    }
}

// BeginAction comes before SourceRow and SelStart are written, and EndAction comes after any
// clearing, so the recorder brackets the whole press. Only kPicked and kActed keep the selection.
SelectResult Player::Press(int32_t r, int32_t s)
{
    recorder.BeginAction(table);
    table.SourceRow = r;
    table.Rows[r].SelStart = s;
    const SelectResult result = SelectRule(table, r, window);
    if (result != kPicked && result != kActed)
        table.ClearSelection();
    recorder.EndAction(table, seconds);
    return result;
}

// The source row is read first, because the selection is cleared before AfterDrop, which still
// takes it. The target's SelStart is its card count, which is its top card.
bool Player::DropOn(int32_t t)
{
    recorder.BeginAction(table);
    const int32_t source = table.SourceRow;
    table.TargetRow = t;
    table.Rows[t].SelStart = table.Rows[t].Count;
    const bool moved = DropRule(table, t, window);
    table.ClearSelection();
    if (moved)
        AfterDrop(table, source, t, window);
    recorder.EndAction(table, seconds);
    return moved;
}

// A press that acts by itself, such as a stock press, makes Move answer false with nothing
// dropped.
bool Player::Move(int32_t from, int32_t s, int32_t to)
{
    if (Press(from, s) != kPicked)
        return false;
    return DropOn(to);
}

void Player::AutoFinish()
{
    recorder.BeginAction(table);
    tablino::AutoFinish(table, window);
    recorder.EndAction(table, seconds);
}

} // namespace playtest
