/*
 * Drives a dealt Pyramid or Golf game for the tests: Start deals it, fits it to the headless
 * window and empties it, and Put fills rows. Select and Drop set the selection fields before
 * calling the rule entry points. Click and DragFromTo send pointer events, each ending with a
 * paint, and Sounds names the waves the window recorded.
 */
#include "PlayFixture.h"

#include "GameStart.h"
#include "Layout.h"
#include "Rules.h"
#include "Sounds.h"

using namespace tablino;

namespace pgtest {

void PlayFixture::Start(const char *key)
{
    table_.SourcePath = folder_.path(); // no wave files there: the window "plays" them anyway
    window_.SetTable(&table_);
    window_.SetWavePlayer([](const QString &) { return true; });
    ASSERT_TRUE(DealGame(table_, QString::fromLatin1(key), 0, window_));
    LayoutTable(table_, kStatusBar, window_);
    // Emptying, painting and then clearing PlayedWaves leave each test a blank, silent table.
    Put({});
    window_.InvalidateAll();
    window_.Paint();
    window_.PlayedWaves.clear();
}

void PlayFixture::Put(const Rows &rows)
{
    for (int32_t r = 1; r <= table_.RowCount; ++r)
        SetCards(table_, r, "");
    for (const auto &[r, cards] : rows)
        SetCards(table_, r, cards);
}

SelectResult PlayFixture::Select(int32_t r, int32_t s)
{
    // Select leaves SourceRow as set here unless the rule clears it: GolfTests expect 0 after an
    // acted press and r after a refused one.
    table_.SourceRow = r;
    table_.Rows[r].SelStart = s;
    return SelectRule(table_, r, window_);
}

bool PlayFixture::Drop(int32_t from, int32_t s, int32_t to, int32_t at)
{
    table_.SourceRow = from;
    table_.Rows[from].SelStart = s;
    table_.TargetRow = to;
    table_.Rows[to].SelStart = at < 0 ? table_.Rows[to].Count : at;
    const bool moved = DropRule(table_, to, window_);
    table_.ClearSelection();
    return moved;
}

QPoint PlayFixture::On(int32_t r, int32_t i) const
{
    const TRow &row = table_.Rows[r];
    // E.g. a card 200 high gives quarter 50; a row fanned down by 22 keeps 22 as its strip, so the
    // point lands 11 below the card's top, while an unfanned row gets 25.
    const int32_t quarter = table_.CardHeight / 4;
    const int32_t strip = row.DY > 0 && row.DY < quarter ? row.DY : quarter; // what a fan leaves in sight
    return {row.CardX(i) + table_.CardWidth / 2, row.CardY(i) + strip / 2};
}

void PlayFixture::Click(QPoint at)
{
    FormMouseDown(table_, drag_, MouseButton::Left, at.x(), at.y(), rules_, window_);
    FormMouseUp(table_, drag_, at.x(), at.y(), rules_, window_);
    window_.Paint();
}

void PlayFixture::DragFromTo(QPoint from, QPoint to)
{
    FormMouseDown(table_, drag_, MouseButton::Left, from.x(), from.y(), rules_, window_);
    FormMouseMove(table_, drag_, (from.x() + to.x()) / 2, (from.y() + to.y()) / 2, window_);
    window_.Paint();
    FormMouseMove(table_, drag_, to.x(), to.y(), window_);
    window_.Paint();
    FormMouseUp(table_, drag_, to.x(), to.y(), rules_, window_);
    window_.Paint();
}

std::vector<std::string> PlayFixture::Sounds() const
{
    std::vector<std::string> sounds;
    // Paths are matched by their ending, so the folder Start puts in SourcePath does not matter;
    // any other wave keeps its full path.
    for (const QString &wave : window_.PlayedWaves)
        sounds.push_back(wave.endsWith(QLatin1String(kWinWave))     ? "win"
                         : wave.endsWith(QLatin1String(kErrorWave)) ? "error"
                                                                    : wave.toStdString());
    return sounds;
}

} // namespace pgtest
