// The main window's undo, redo and score: the menu items and their keys, the recorder wired around
// each press and release on the table, and the score in status bar panel 3. The steps and the score
// rules themselves live in tablino/play, without a window.
#include "MainWindow.h"

#include <QActionGroup>
#include <QMenu>

namespace tablino {

void TfrmMain::CreateUndoItems(QMenu *game)
{
    QAction *undo = AddItem(game, "Undo1", QStringLiteral("Undo"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    undo->setEnabled(false);
    connect(undo, &QAction::triggered, this, &TfrmMain::Undo1Click);
    QAction *redo = AddItem(game, "Redo1", QStringLiteral("Redo"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    redo->setEnabled(false);
    connect(redo, &QAction::triggered, this, &TfrmMain::Redo1Click);
    game->addSeparator();
}

void TfrmMain::CreateScoreMenu(QMenu *options)
{
    QMenu *score = options->addMenu(QStringLiteral("Score"));
    score->menuAction()->setObjectName(QStringLiteral("Score1"));
    items_.insert(QStringLiteral("Score1"), score->menuAction());
    scoreGroup_ = new QActionGroup(this);
    for (ScoreMode mode : {ScoreMode::Normal, ScoreMode::Vegas, ScoreMode::None}) {
        const QString caption = ScoreModeName(mode);
        QAction *item = AddItem(score, (caption + QLatin1Char('1')).toLatin1().constData(), caption);
        item->setCheckable(true);
        item->setChecked(mode == ScoreMode::Normal);
        scoreGroup_->addAction(item);
        connect(item, &QAction::triggered, this, [this, mode] { SetScoreMode(mode); });
    }
    score->addSeparator();
    QAction *timed = AddItem(score, "Timed1", QStringLiteral("Timed"));
    timed->setCheckable(true);
    connect(timed, &QAction::triggered, this, &TfrmMain::Timed1Click);
}

void TfrmMain::ConnectPlay()
{
    connect(surface_, &TableSurface::PointerAboutToBeHandled, this, [this] { play_->BeginAction(*table_); });
    connect(surface_, &TableSurface::PointerHandled, this, &TfrmMain::PointerHandled);
    connect(play_, &PlayRecorder::Changed, this, &TfrmMain::SyncMenu);
}

void TfrmMain::PointerHandled()
{
    play_->EndAction(*table_, SecondsPlayed());
    SyncMenu();
}

int32_t TfrmMain::SecondsPlayed() const { return state_.TimerText.toInt(); }

void TfrmMain::Undo1Click()
{
    // A drag under way holds cards lifted from the table as it is; they are dropped first.
    if (table_ && !surface_->Drag().Dragging)
        play_->Undo(*table_, *surface_);
    SyncMenu();
}

void TfrmMain::Redo1Click()
{
    if (table_ && !surface_->Drag().Dragging)
        play_->Redo(*table_, *surface_);
    SyncMenu();
}

void TfrmMain::SetScoreMode(ScoreMode mode)
{
    play_->Score().SetMode(mode);
    Restart1Click();
}

void TfrmMain::Timed1Click()
{
    play_->Score().SetTimed(Item("Timed1")->isChecked());
    Restart1Click();
}

} // namespace tablino
