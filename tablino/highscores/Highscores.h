// The highscore list: the statistics of every game kind (a row for each level of a game with levels),
// one game's or all of them, and a button that resets what is shown after asking first.
#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;
class QTreeWidget;

namespace tablino {

class Statistics;

class TfrmHighscores : public QDialog {
    Q_OBJECT
public:
    explicit TfrmHighscores(QWidget *parent = nullptr);

    // The statistics shown and reset; they stay the caller's. Shows them at once.
    void SetStatistics(Statistics *statistics);
    // Shows the statistics as they are now (the list follows the chosen game).
    void Refresh();
    // The game chosen in cbGame: its key, or an empty text for "All games".
    QString ChosenGame() const;

    // The columns of lvStatistics.
    enum Column { kGameColumn, kPlayed, kWon, kWinRate, kStreak, kLongestStreak, kFastestWin, kBestScore, kColumns };

    QComboBox *cbGame = nullptr;
    QTreeWidget *lvStatistics = nullptr;
    QPushButton *btnReset = nullptr;
    QPushButton *btnClose = nullptr;

signals:
    // After the player has agreed to a reset and it is done: the statistics want saving.
    void StatisticsReset();

public slots:
    void cbGameChange();
    void btnResetClick();
    void btnCloseClick() { accept(); }

private:
    Statistics *statistics_ = nullptr;
};

} // namespace tablino
