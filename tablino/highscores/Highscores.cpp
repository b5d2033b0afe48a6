/*
 * Lists the statistics of each game kind and resets them after asking first. SetStatistics hands
 * in the store and fills the list, and Refresh rebuilds every row from scratch; changing the combo
 * box refreshes too. The combo box's first entry carries an empty key meaning all games, and each
 * later one carries a game table entry's key. Both the filter and the reset go by that key. After
 * a reset the list is rebuilt and StatisticsReset is emitted.
 */
#include "Highscores.h"

#include "GameTable.h"
#include "Statistics.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tablino {

namespace {

QString Count(int32_t value) { return QString::number(value); }

// A missing value shows as a dash; a present one gets the unit appended, e.g. 42 with " s" gives
// "42 s".
QString Optional(const std::optional<int32_t> &value, const QString &unit = QString())
{
    return value ? QString::number(*value) + unit : QStringLiteral("-");
}

} // namespace

TfrmHighscores::TfrmHighscores(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmHighscores"));
    setWindowTitle(QStringLiteral("Highscore list"));
    resize(760, 420);

    auto *label = new QLabel(QStringLiteral("Game"), this);
    label->setObjectName(QStringLiteral("Label1"));
    cbGame = new QComboBox(this);
    cbGame->setObjectName(QStringLiteral("cbGame"));
    // The empty key stands for all games: ChosenGame returns it, and Refresh and btnResetClick
    // both read empty as no filter.
    cbGame->addItem(QStringLiteral("All games"), QString());
    for (const GameEntry &entry : GameTable())
        cbGame->addItem(QString::fromLatin1(entry.Caption), QString::fromLatin1(entry.Key));
    label->setBuddy(cbGame);
    connect(cbGame, &QComboBox::currentIndexChanged, this, &TfrmHighscores::cbGameChange);

    lvStatistics = new QTreeWidget(this);
    lvStatistics->setObjectName(QStringLiteral("lvStatistics"));
    lvStatistics->setRootIsDecorated(false);
    // The rows are only read, never picked.
    lvStatistics->setSelectionMode(QAbstractItemView::NoSelection);
    lvStatistics->setHeaderLabels({QStringLiteral("Game"), QStringLiteral("Played"), QStringLiteral("Won"),
                                   QStringLiteral("Win rate"), QStringLiteral("Streak"),
                                   QStringLiteral("Longest streak"), QStringLiteral("Fastest win"),
                                   QStringLiteral("Best score")});
    lvStatistics->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    btnReset = new QPushButton(QStringLiteral("Reset"), this);
    btnReset->setObjectName(QStringLiteral("btnReset"));
    // Only Close answers Enter; Reset never fires as the default button.
    btnReset->setAutoDefault(false);
    connect(btnReset, &QPushButton::clicked, this, &TfrmHighscores::btnResetClick);
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setDefault(true);
    connect(btnClose, &QPushButton::clicked, this, &TfrmHighscores::btnCloseClick);

    auto *choice = new QHBoxLayout;
    choice->addWidget(label);
    choice->addWidget(cbGame, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnReset);
    buttons->addStretch(1);
    buttons->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addWidget(lvStatistics, 1);
    layout->addLayout(buttons);
}

void TfrmHighscores::SetStatistics(Statistics *statistics)
{
    statistics_ = statistics;
    Refresh();
}

QString TfrmHighscores::ChosenGame() const { return cbGame->currentData().toString(); }

void TfrmHighscores::Refresh()
{
    lvStatistics->clear();
    // Without statistics there is nothing to reset, and the list stays empty.
    btnReset->setEnabled(statistics_ != nullptr);
    if (statistics_ == nullptr)
        return;
    const QString game = ChosenGame();
    // Kinds and records share one index: the record of kind i is Record(i).
    for (size_t i = 0; i < statistics_->Kinds().size(); ++i) {
        const StatisticsKind &kind = statistics_->Kinds()[i];
        // A kind passes when its Game equals the chosen key; a game with levels has several kinds,
        // so several rows pass.
        if (!game.isEmpty() && kind.Game != game)
            continue;
        const GameRecord &record = statistics_->Record(int(i));
        auto *item = new QTreeWidgetItem(lvStatistics);
        item->setText(kGameColumn, kind.Caption);
        item->setText(kPlayed, Count(record.Played));
        item->setText(kWon, Count(record.Won));
        item->setText(kWinRate, Optional(record.WinRate(), QStringLiteral(" %")));
        item->setText(kStreak, Count(record.Streak));
        item->setText(kLongestStreak, Count(record.LongestStreak));
        item->setText(kFastestWin, Optional(record.FastestWin, QStringLiteral(" s")));
        item->setText(kBestScore, Optional(record.BestScore));
        // Every column after the caption holds a number or a dash, so all of them are
        // right-aligned.
        for (int column = kPlayed; column < kColumns; ++column)
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void TfrmHighscores::cbGameChange() { Refresh(); }

void TfrmHighscores::btnResetClick()
{
    if (statistics_ == nullptr)
        return;
    const QString game = ChosenGame();
    // The question names the chosen game by its shown caption, not by its key.
    const QString text = game.isEmpty() ? QStringLiteral("Reset the statistics of all games?")
                                        : QStringLiteral("Reset the statistics of %1?").arg(cbGame->currentText());
    QMessageBox ask(QMessageBox::Question, QStringLiteral("Highscore list"), text, QMessageBox::Yes | QMessageBox::No,
                    this);
    ask.setObjectName(QStringLiteral("msgReset"));
    // No is the default button, so Enter alone resets nothing.
    ask.setDefaultButton(QMessageBox::No);
    if (ask.exec() != QMessageBox::Yes)
        return;
    // An empty key resets every game; otherwise only the kinds of the chosen game are reset.
    if (game.isEmpty())
        statistics_->ResetAll();
    else
        statistics_->Reset(game);
    Refresh();
    emit StatisticsReset();
}

} // namespace tablino
