/*
 * Backs the Memory and Find it tests: it binds the table to the headless window with a wave player
 * that reports every sound as played, deals a game and empties every row, then lays out only the
 * cards a test needs. Clicks go straight through SelectRule or, as a pointer would, press and
 * release at a row's middle. The played sounds are counted by file name, and the back buffer is
 * compared with card pictures.
 */
#include "ClickTable.h"

#include "GameStart.h"
#include "Rules.h"
#include "Sounds.h"

#include <QFileInfo>

using namespace tablino;

namespace mftest {

namespace {

int32_t Count(const QStringList &waves, const char *file)
{
    int32_t n = 0;
    for (const QString &wave : waves)
        n += QFileInfo(wave).fileName() == QLatin1String(file) ? 1 : 0;
    return n;
}

} // namespace

void ClickTable::SetUp()
{
    CardsetTest::SetUp();
    table_.SourcePath = folder_.path();
    window_.SetTable(&table_);
    window_.SetWavePlayer([](const QString &) { return true; });
}

void ClickTable::Start(const char *key)
{
    table_.OriginX = 10, table_.OriginY = 20;
    // A failed deal returns from Start here, before any row is emptied.
    ASSERT_TRUE(DealGame(table_, QString::fromLatin1(key), 0, window_)) << key;
    for (int32_t r = 1; r <= table_.RowCount; ++r)
        SetCards(table_, r, "");
}

void ClickTable::Put(const Layout &rows)
{
    for (const auto &[r, cards] : rows)
        SetCards(table_, r, cards);
}

SelectResult ClickTable::Click(int32_t r)
{
    table_.SourceRow = r;
    table_.Rows[r].SelStart = table_.Rows[r].Count;
    return SelectRule(table_, r, window_);
}

QPoint ClickTable::Middle(int32_t r) const
{
    const TRow &row = table_.Rows[r];
    return {row.X + table_.CardWidth / 2, row.Y + table_.CardHeight / 2};
}

void ClickTable::PointerClick(int32_t r)
{
    const QPoint at = Middle(r);
    FormMouseDown(table_, drag_, MouseButton::Left, at.x(), at.y(), rules_, window_);
    FormMouseUp(table_, drag_, at.x(), at.y(), rules_, window_);
}

std::string ClickTable::Snapshot() const
{
    std::string all;
    for (int32_t r = 1; r <= table_.RowCount; ++r)
        all += Cards(table_, r) + "|";
    return all;
}

int32_t ClickTable::ErrorSounds() const { return Count(window_.PlayedWaves, kErrorWave); }
int32_t ClickTable::WinSounds() const { return Count(window_.PlayedWaves, kWinWave); }

bool ClickTable::Shows(int32_t r, const QImage &picture)
{
    const TRow &row = table_.Rows[r];
    const QImage shown = window_.BackBuffer().copy(row.X, row.Y, table_.CardWidth, table_.CardHeight);
    // Both images are converted to RGB32 so that a format difference alone cannot fail the
    // comparison.
    return shown.convertToFormat(QImage::Format_RGB32) == picture.convertToFormat(QImage::Format_RGB32);
}

const QImage &ClickTable::FaceOf(const char *card) const { return *Card(table_, card).Image; }

} // namespace mftest
