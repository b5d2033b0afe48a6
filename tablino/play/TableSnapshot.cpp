/*
 * Records the state of a card table that the rules read, before an action, and compares it with
 * the table afterwards. It can then write either side of that difference back for undo and redo.
 * Take copies each row's count, covers and cards into two flat buffers, with each row's Head
 * pointing into cards_. StepTo compares the live rows with these buffers and makes a RowChange
 * only for rows that differ, along with the rule fields and the won flag before and after.
 * ApplyStep goes the other way: it checks every change against the table before it writes
 * anything. Take must run before StepTo, which reads the buffers Take filled.
 */
#include "TableSnapshot.h"

#include "Game.h"

#include <algorithm>

namespace tablino {

namespace {

// Extra stays empty with no game; with no game, ApplyStep does not restore it either.
RuleFields FieldsOf(const TCardtable &table, const Game *game)
{
    RuleFields fields;
    fields.RedealCount = table.RedealCount;
    fields.MemoryFirst = table.MemoryFirst;
    fields.MemorySecond = table.MemorySecond;
    fields.QuatroFull = table.QuatroFull;
    fields.AutoFinishAvailable = table.AutoFinishAvailable;
    if (game != nullptr)
        fields.Extra = game->ExtraState(table);
    return fields;
}

RowState StateOfRow(const TRow &row)
{
    // Table rows keep cards from index 1, so cards 1..Count are copied; an empty row and a marked
    // place get none.
    RowState state{row.Count, row.Cover1, row.Cover2, {}};
    if (row.Count > 0)
        state.Cards.assign(row.Cards.begin() + 1, row.Cards.begin() + 1 + row.Count);
    return state;
}

bool Fits(const RowState &state)
{
    // The card list must match the count: an empty row and a marked place both carry none, and a
    // row of 3 carries exactly 3.
    return state.Count >= -1 && state.Count <= kMaxCardsInRow && state.Cards.size() == size_t(std::max(state.Count, 0));
}

} // namespace

bool SameCard(const TPlayingCard &a, const TPlayingCard &b)
{
    // Every field is compared, FaceDown included, so turning a card over counts as a change.
    return a.Number == b.Number && a.Rank == b.Rank && a.Suit == b.Suit && a.Color == b.Color &&
           a.FaceDown == b.FaceDown && a.Image == b.Image;
}

void TableSnapshot::Take(const TCardtable &table, const Game *game)
{
    // The buffers are kept from one action to the next: taking a snapshot allocates nothing then.
    rows_.clear();
    cards_.clear();
    // A negative RowCount keeps no rows. Past kMaxRows only kMaxRows are kept, so RowCount() then
    // differs from table.RowCount and StepTo gives nothing.
    const int32_t rowCount = std::clamp(table.RowCount, 0, kMaxRows);
    for (int32_t r = 1; r <= rowCount; ++r) {
        const TRow &row = table.Rows[r];
        const int32_t count = std::min(row.Count, kMaxCardsInRow); // no row holds more
        // First records where this row's cards will begin in cards_, before they are appended.
        rows_.push_back({count, row.Cover1, row.Cover2, static_cast<int32_t>(cards_.size())});
        if (count > 0)
            cards_.insert(cards_.end(), row.Cards.begin() + 1, row.Cards.begin() + 1 + count);
    }
    fields_ = FieldsOf(table, game);
    // False with no game; it becomes the step's WonBefore.
    won_ = game != nullptr && game->IsWon(table);
}

bool TableSnapshot::RowDiffers(const TRow &row, const Head &head) const
{
    // Counts and covers are compared first, so the card loop runs only over rows of equal length.
    if (row.Count != head.Count || row.Cover1 != head.Cover1 || row.Cover2 != head.Cover2)
        return true;
    // Table rows count from 1 and cards_ from 0, hence the − 1.
    for (int32_t i = 1; i <= row.Count; ++i)
        if (!SameCard(row.Cards[i], cards_[size_t(head.First + i - 1)]))
            return true;
    return false;
}

RowState TableSnapshot::StateOf(const Head &head) const
{
    RowState state{head.Count, head.Cover1, head.Cover2, {}};
    if (head.Count > 0)
        state.Cards.assign(cards_.begin() + head.First, cards_.begin() + head.First + head.Count);
    return state;
}

std::optional<TableStep> TableSnapshot::StepTo(const TCardtable &table, const Game *game) const
{
    // A deal that changed the number of rows since Take gives no step.
    if (table.RowCount != RowCount())
        return std::nullopt;
    TableStep step;
    for (int32_t r = 1; r <= table.RowCount; ++r) {
        const TRow &row = table.Rows[r];
        const Head &head = rows_[size_t(r - 1)];
        // A row holding more than kMaxCardsInRow is skipped and never enters the step.
        if (row.Count > kMaxCardsInRow || !RowDiffers(row, head))
            continue;
        // With no game, every row counts as in play.
        step.Rows.push_back(
            {r, row.Kind, game == nullptr || game->HoldsCardsInPlay(row, r), StateOf(head), StateOfRow(row)});
    }
    step.Before = fields_;
    step.After = FieldsOf(table, game);
    // A refused drop may still offer "Auto finish" (the rule looks at the table either way); that
    // alone is no step.
    RuleFields offered = step.Before;
    // If only AutoFinishAvailable changed, offered equals After; with no rows changed, nothing is
    // returned.
    offered.AutoFinishAvailable = step.After.AutoFinishAvailable;
    if (step.Rows.empty() && offered == step.After)
        return std::nullopt;
    step.WonBefore = won_;
    step.WonAfter = game != nullptr && game->IsWon(table);
    return step;
}

bool ApplyStep(TCardtable &table, const Game *game, const TableStep &step, bool undo)
{
    // Every change is checked before any is written, so a refused step leaves the table as it was.
    for (const RowChange &change : step.Rows)
        if (change.Row < 1 || change.Row > table.RowCount || change.Row > kMaxRows ||
            !Fits(undo ? change.Before : change.After))
            return false;
    // The selection goes first: its SelStart may point past the cards the row gets back.
    table.ClearSelection();
    // Every row's SelStart is reset, not only the rows the step changed.
    for (int32_t r = 1; r <= std::min(table.RowCount, kMaxRows); ++r)
        table.Rows[r].SelStart = 0;
    table.SourceRow = 0;
    table.TargetRow = 0;
    for (const RowChange &change : step.Rows) {
        const RowState &state = undo ? change.Before : change.After;
        TRow &row = table.Rows[change.Row];
        row.Count = state.Count;
        row.Cover1 = state.Cover1;
        row.Cover2 = state.Cover2;
        // Cards go from index 1, like the table's rows; Fits ensured the list holds exactly Count
        // cards.
        std::copy(state.Cards.begin(), state.Cards.end(), row.Cards.begin() + 1);
    }
    const RuleFields &fields = undo ? step.Before : step.After;
    table.RedealCount = fields.RedealCount;
    table.MemoryFirst = fields.MemoryFirst;
    table.MemorySecond = fields.MemorySecond;
    table.QuatroFull = fields.QuatroFull;
    table.AutoFinishAvailable = fields.AutoFinishAvailable;
    // The game's own state is restored after the rows and table fields are in place.
    if (game != nullptr)
        game->RestoreExtraState(table, fields.Extra);
    return true;
}

} // namespace tablino
