// What the main window does with the statistics: it reads them at start-up, tells them of new deals, of the
// first step of a deal and of wins, saves them when they change and opens the highscore list.
#include "MainWindow.h"

#include "Highscores.h"
#include "StatisticsStore.h"

namespace tablino {

namespace {

// The cards of every row with their face states: what a step of any game changes.
QByteArray CardsOnTable(const TCardtable &table)
{
    QByteArray cards;
    for (int32_t r = 1; r <= table.RowCount; ++r) {
        const TRow &row = table.Rows[r];
        cards += char(row.Count);
        for (int32_t i = 1; i <= row.Count && i <= kMaxCardsInRow; ++i) {
            const TPlayingCard &card = row.Cards[i];
            cards += char(card.Rank);
            cards += char(card.Suit);
            cards += char(card.FaceDown ? 1 : 0);
        }
    }
    return cards;
}

} // namespace

void TfrmMain::OpenStatistics()
{
    statistics_ = std::make_unique<StatisticsStore>(appDataPath_);
    const QString damaged = statistics_->Open();
    if (!damaged.isEmpty())
        surface_->MessageBox(damaged, QStringLiteral("Warning"));
}

void TfrmMain::SaveStatistics()
{
    if (!statistics_)
        return;
    const QString failed = statistics_->Save();
    if (!failed.isEmpty())
        surface_->MessageBox(failed, QStringLiteral("Error"));
}

void TfrmMain::DealStarted()
{
    if (!statistics_ || !table_)
        return;
    statistics_->Data().DealStarted(table_->GamePlayed, table_->Level);
    cardsAtDeal_ = CardsOnTable(*table_);
    SaveStatistics();
}

// The one place a step of the deal is noticed: after a user action on the table (a press or release,
// "Auto finish"), the cards differ from the deal as dealt. Only the first step counts (the deal is
// then played), so the cards are compared only until then. An undo recorder's "step recorded" hook
// can take this place and call StepMade for every step.
void TfrmMain::StepMadeIfTableChanged()
{
    if (!statistics_ || !table_ || !statistics_->Data().WaitsForFirstStep())
        return;
    if (CardsOnTable(*table_) == cardsAtDeal_)
        return;
    if (statistics_->Data().StepMade())
        SaveStatistics();
}

void TfrmMain::GameWon()
{
    if (!statistics_ || !table_)
        return;
    // A table won as it was dealt or loaded (a saved game of a won table) was not won by playing it.
    if (statistics_->Data().WaitsForFirstStep() && CardsOnTable(*table_) == cardsAtDeal_)
        return;
    // The "Normal" score is not kept yet: a win brings no score to the best one.
    if (statistics_->Data().Won(state_.TimerText.toLongLong(), std::nullopt))
        SaveStatistics();
}

TfrmHighscores *TfrmMain::HighscoresDialog()
{
    if (frmHighscores_ == nullptr && started_) {
        frmHighscores_ = new TfrmHighscores(this);
        connect(frmHighscores_, &TfrmHighscores::StatisticsReset, this, &TfrmMain::SaveStatistics);
    }
    return frmHighscores_;
}

void TfrmMain::Highscorelist1Click()
{
    TfrmHighscores *highscores = HighscoresDialog();
    if (highscores == nullptr || !statistics_)
        return;
    highscores->SetStatistics(&statistics_->Data());
    RunDialog(*highscores);
}

} // namespace tablino
