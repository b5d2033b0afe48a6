/*
 * Builds the two test fixtures, one that drives the rule functions directly and one that drives
 * the mouse handlers. RuleFixture sets SourceRow, TargetRow and each row's SelStart the way a hit
 * test would, then calls SelectRule or DropRule. PointerFixture sends down, move and up events
 * through the Form handlers and paints the headless window after each step. Both deal first and
 * then empty every row, so tests place their own cards, and both count wins and errors from the
 * wave paths the window recorded.
 */
#include "PlayFixture.h"

#include "GameStart.h"
#include "Layout.h"
#include "Rules.h"
#include "Sounds.h"

#include <algorithm>

using namespace tablino;

namespace qhtest {

namespace {

// Counts how often the window recorded exactly folder/wave. The counts only grow, so tests compare
// them before and after a move.
int32_t Played(const HeadlessWindow &window, const QString &folder, const char *wave)
{
    return static_cast<int32_t>(window.PlayedWaves.count(QDir(folder).filePath(QString::fromLatin1(wave))));
}

} // namespace

// The 71 × 96 card size is set before the deal and used by the layout numbers in the Hanoi tests.
// The wave player accepts any path, so no sound file has to exist.
RuleFixture::RuleFixture(const char *key)
{
    table_.SourcePath = folder_.path(); // no win picture: the window records the sounds asked for
    table_.CardWidth = 71;
    table_.CardHeight = 96;
    table_.DragDrop = true;
    window_.SetWavePlayer([](const QString &) { return true; });
    Deal(table_, key);
    for (int32_t r = 1; r <= table_.RowCount; ++r)
        SetCards(table_, r, "");
}

// Nothing is cleared here: the selection stays on the table until the test clears it.
SelectResult RuleFixture::Select(int32_t r, int32_t s)
{
    table_.SourceRow = r;
    table_.Rows[r].SelStart = s;
    return SelectRule(table_, r, window_);
}

SelectResult RuleFixture::Select(int32_t r) { return Select(r, table_.Rows[r].Count); }

// With at < 0, the target's SelStart becomes its Count, which is its top card. For example, "2S
// 7S" gives 2. The selection is cleared afterwards whether or not the card moved.
bool RuleFixture::Drop(int32_t from, int32_t s, int32_t to, int32_t at)
{
    table_.SourceRow = from;
    table_.Rows[from].SelStart = s;
    table_.TargetRow = to;
    table_.Rows[to].SelStart = at < 0 ? table_.Rows[to].Count : at;
    const bool moved = DropRule(table_, to, window_);
    table_.ClearSelection();
    return moved;
}

int32_t RuleFixture::Wins() const { return Played(window_, folder_.path(), kWinWave); }

// The window gets the table before the deal, and the layout runs before the rows are emptied. The
// final full invalidate and paint make the back buffer show the emptied table.
void PointerFixture::Start(const char *key, bool dragDrop)
{
    table_.DragDrop = dragDrop;
    table_.SourcePath = folder_.path();
    window_.SetWavePlayer([](const QString &) { return true; });
    window_.SetTable(&table_);
    ASSERT_TRUE(DealGame(table_, QString::fromLatin1(key), 0, window_));
    LayoutTable(table_, 20, window_);
    for (int32_t r = 1; r <= table_.RowCount; ++r)
        SetCards(table_, r, "");
    window_.InvalidateAll();
    window_.Paint();
}

// A card covered by a later one is hit in the middle of its visible strip of DY. The top card, or
// any card in an unfanned row, is hit in the middle of the full card height. For example, with DY
// 19 and three cards, card 2 gives Y + 19 + 9.
QPoint PointerFixture::On(int32_t r, int32_t i) const
{
    const TRow &row = table_.Rows[r];
    const int32_t strip = row.DY > 0 && i < row.Count ? row.DY : table_.CardHeight;
    return {row.X + table_.CardWidth / 2, row.Y + (i - 1) * row.DY + strip / 2};
}

// Rows with Count 0 or -1 are aimed at card 1, which lands on the row's marker.
QPoint PointerFixture::OnTop(int32_t r) const { return On(r, std::max(table_.Rows[r].Count, 1)); }

void PointerFixture::Click(QPoint at)
{
    FormMouseDown(table_, drag_, MouseButton::Left, at.x(), at.y(), rules_, window_);
    FormMouseUp(table_, drag_, at.x(), at.y(), rules_, window_);
    window_.Paint();
}

// The pointer passes through the midpoint before reaching the target.
void PointerFixture::DragFromTo(QPoint from, QPoint to)
{
    FormMouseDown(table_, drag_, MouseButton::Left, from.x(), from.y(), rules_, window_);
    FormMouseMove(table_, drag_, (from.x() + to.x()) / 2, (from.y() + to.y()) / 2, window_);
    window_.Paint();
    FormMouseMove(table_, drag_, to.x(), to.y(), window_);
    window_.Paint();
    FormMouseUp(table_, drag_, to.x(), to.y(), rules_, window_);
    window_.Paint();
}

void PointerFixture::Move(int32_t from, int32_t to)
{
    if (table_.DragDrop) {
        DragFromTo(OnTop(from), OnTop(to));
    } else {
        Click(OnTop(from));
        Click(OnTop(to));
    }
}

int32_t PointerFixture::Wins() const { return Played(window_, folder_.path(), kWinWave); }

int32_t PointerFixture::ErrorSounds() const { return Played(window_, folder_.path(), kErrorWave); }

// Copies one card-sized area at the row's X and Y. In a fanned row, that is where the bottom card
// lies.
QImage PointerFixture::Shown(int32_t r)
{
    const TRow &row = table_.Rows[r];
    return window_.BackBuffer().copy(row.X, row.Y, table_.CardWidth, table_.CardHeight);
}

} // namespace qhtest
