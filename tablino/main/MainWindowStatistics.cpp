// What the main window does with the statistics: it reads them at start-up, tells them of new deals, of the
// first step of a deal and of wins, saves them when they change and opens the highscore list.
#include "MainWindow.h"

#include "Highscores.h"
#include "PlayRecorder.h"
#include "StatisticsStore.h"

namespace tablino {

void TfrmMain::OpenStatistics()
{
    statistics_ = std::make_unique<StatisticsStore>(appDataPath_);
    const QString damaged = statistics_->Open();
    if (!damaged.isEmpty())
        surface_->MessageBox(damaged, QStringLiteral("Warning"));
    connect(play_, &PlayRecorder::StepRecorded, this, &TfrmMain::StepRecorded);
    connect(play_, &PlayRecorder::WinRecorded, this, &TfrmMain::WinRecorded);
}

void TfrmMain::SaveStatistics()
{
    if (!statistics_)
        return;
    // The Vegas total is the score keeper's and carries from deal to deal while the program runs (a new
    // run starts again from 0); the statistics keep the latest one.
    statistics_->Data().SetVegas(play_->Score().VegasTotal());
    const QString failed = statistics_->Save();
    if (!failed.isEmpty())
        surface_->MessageBox(failed, QStringLiteral("Error"));
}

void TfrmMain::DealStarted()
{
    if (!statistics_ || !table_)
        return;
    statistics_->Data().DealStarted(table_->GamePlayed, table_->Level);
    SaveStatistics();
}

// The deal's first step makes it a deal played.
void TfrmMain::StepRecorded(bool)
{
    if (statistics_ && statistics_->Data().StepMade())
        SaveStatistics();
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // The Vegas total moves with every card a Vegas deal brings home; it is written with the other
    // statistics, and once more as the program ends, rather than after every step.
    SaveStatistics();
    QMainWindow::closeEvent(event);
}

// A win by a step of the player (never one redone, never a table won as dealt or loaded); only the
// "Normal" score may become the best one.
void TfrmMain::WinRecorded(int32_t score, int32_t seconds, bool)
{
    if (!statistics_)
        return;
    const std::optional<int32_t> normal =
        play_->Score().Mode() == ScoreMode::Normal ? std::optional<int32_t>(score) : std::nullopt;
    if (statistics_->Data().Won(seconds, normal))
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
