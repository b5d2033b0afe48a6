// The statistics on the real window: a deal counts as played at its first step made with the mouse,
// a win once however often it is celebrated, every new deal (Restart, another game, Load Game) ends
// the one before; a damaged statistics file is said once and kept; the highscore list resets only
// after the player has agreed.
#include "Highscores.h"
#include "Klondike.h"
#include "Spider.h"
#include "MainWindow.h"
#include "PlayRecorder.h"
#include "ProgramFixture.h"
#include "StatisticsFile.h"
#include "StatisticsStore.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace tablino;
using namespace tablino::klondike;

namespace {

class StatisticsWindowTest : public programtest::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // A player's folder of this test's own: other tests write their statistics meanwhile.
        home_ = qgetenv("HOME");
        ASSERT_TRUE(QDir().mkpath(folder_.filePath("home")));
        qputenv("HOME", QFile::encodeName(folder_.filePath("home")));
        appData_ = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                       .filePath("DOVA Zizarevavez/Tablino");
    }
    void TearDown() override
    {
        qputenv("HOME", home_);
        ProgramTest::TearDown();
    }

    std::unique_ptr<TfrmMain> StartShown()
    {
        auto window = Start();
        EXPECT_TRUE(window->Started());
        EXPECT_EQ(window->AppDataPath(), appData_);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    QString StatisticsPath() const { return QDir(appData_).filePath("statistics.ini"); }

    static const GameRecord &Record(TfrmMain &window, const char *game, const char *level = "C")
    {
        const Statistics &statistics = window.StatisticsKeeper()->Data();
        return statistics.Record(statistics.KindOf(QString::fromLatin1(game), QString::fromLatin1(level)));
    }
    // The record as the file on disk holds it.
    GameRecord RecordOnDisk(const char *game, const char *level = "C") const
    {
        QFile file(StatisticsPath());
        if (!file.open(QIODevice::ReadOnly))
            return GameRecord();
        const StatisticsRead read = ParseStatistics(file.readAll());
        EXPECT_TRUE(read.Problems.isEmpty()) << read.Problems.join('\n').toStdString();
        return read.Value.Record(read.Value.KindOf(QString::fromLatin1(game), QString::fromLatin1(level)));
    }
    QStringList StatisticsMessages() const { return messages_.filter("statistics"); }

    // A click with the left button in the middle of row `r`.
    static void ClickRow(TfrmMain &window, int32_t r)
    {
        const TCardtable &table = *window.Table();
        const TRow &row = table.Rows[r];
        QTest::mouseClick(window.Surface(), Qt::LeftButton, {},
                          QPoint(row.X + table.CardWidth / 2, row.Y + table.CardHeight / 2));
    }

    static const TPlayingCard &CardOf(const TCardtable &table, int32_t rank, int32_t suit)
    {
        for (int32_t n = 1; n <= 52; ++n)
            if (table.Deck[n].Rank == rank && table.Deck[n].Suit == suit)
                return table.Deck[n];
        ADD_FAILURE() << "no card " << rank << "/" << suit;
        return table.Deck[1];
    }

    // Klondike one move from its end: the foundations up to the queens, the kings on columns 1 to 4.
    static void AllButTheKings(TfrmMain &window)
    {
        TCardtable &table = *window.Table();
        for (int32_t r = 1; r <= table.RowCount; ++r)
            table.RemoveCards(table.Row(r), table.Row(r).Count);
        for (int32_t suit = 0; suit < 4; ++suit) {
            for (int32_t rank = 1; rank <= 12; ++rank)
                table.AddCard(table.Row(kFirstFoundationRow + suit), CardOf(table, rank, suit), false);
            table.AddCard(table.Row(kFirstColumn + suit), CardOf(table, 13, suit), false);
        }
        window.Surface()->InvalidateAll();
    }

    QByteArray home_;
    QString appData_;
};

// The running Vegas total is written with the statistics at a new deal, and as the program ends with
// whatever the deal's cards brought home since.
TEST_F(StatisticsWindowTest, TheVegasTotalIsWrittenAtEachDealAndAtTheEnd)
{
    auto window = StartShown();
    window->Item("Vegas1")->trigger(); // deals again, for 52
    const auto vegasOnDisk = [this] {
        QFile file(StatisticsPath());
        return file.open(QIODevice::ReadOnly) ? ParseStatistics(file.readAll()).Value.Vegas() : 0;
    };
    EXPECT_EQ(vegasOnDisk(), -52);
    window->Play()->Score().SetVegasTotal(-42); // as two cards brought home would
    EXPECT_EQ(vegasOnDisk(), -52);
    window->close();
    EXPECT_EQ(vegasOnDisk(), -42);
}

TEST_F(StatisticsWindowTest, ADealCountsAsPlayedAtItsFirstStepWithTheMouse)
{
    auto window = StartShown();
    ClickRow(*window, kFirstFoundationRow); // an empty foundation: refused, no step
    window->Item("Restart1")->trigger();
    EXPECT_EQ(Record(*window, "KLONDIKE").Played, 0);
    EXPECT_FALSE(QFile::exists(StatisticsPath())) << "nothing counted, nothing written";

    ClickRow(*window, kStock); // turns the stock: the first step
    EXPECT_EQ(Record(*window, "KLONDIKE").Played, 1);
    EXPECT_EQ(RecordOnDisk("KLONDIKE").Played, 1) << "written at once, so ending the program loses nothing";
    ClickRow(*window, kStock);
    ClickRow(*window, kStock);
    EXPECT_EQ(Record(*window, "KLONDIKE").Played, 1);

    // Each new deal counts again from its own first step: a level change, another game, a loaded game.
    window->Item("Easy1")->trigger();
    ClickRow(*window, kStock);
    EXPECT_EQ(Record(*window, "KLONDIKE", "A").Played, 1);
    EXPECT_EQ(Record(*window, "KLONDIKE", "C").Played, 1);
    window->Item("SaveGame1")->trigger();
    window->Item("LoadGame1")->trigger();
    EXPECT_EQ(Record(*window, "KLONDIKE", "A").Played, 1);
    ClickRow(*window, kStock);
    EXPECT_EQ(Record(*window, "KLONDIKE", "A").Played, 2);

    window->Item("SPider1")->trigger();
    ASSERT_EQ(window->Table()->GamePlayed, "SPIDER");
    ClickRow(*window, spider::kStock); // deals a round
    EXPECT_EQ(Record(*window, "SPIDER", "A").Played, 1);
    EXPECT_EQ(RecordOnDisk("SPIDER", "A").Played, 1);
    EXPECT_EQ(RecordOnDisk("KLONDIKE", "A").Played, 2);
    EXPECT_TRUE(StatisticsMessages().isEmpty()) << messages_.join("\n").toStdString();
}

TEST_F(StatisticsWindowTest, AnAutoFinishThatMovesCardsIsAStep)
{
    auto window = StartShown();
    AllButTheKings(*window);
    // The last king lies on its own queen: "Auto finish" brings three kings home and stops.
    TCardtable &table = *window->Table();
    table.RemoveCards(table.Row(kFirstFoundationRow + 3), 1);
    table.RemoveCards(table.Row(kFirstColumn + 3), 1);
    table.AddCard(table.Row(kFirstColumn + 3), CardOf(table, 12, 3), false);
    table.AddCard(table.Row(kFirstColumn + 3), CardOf(table, 13, 3), false);
    window->Autofinish1Click();
    ASSERT_EQ(table.Row(kFirstFoundationRow).Count, 13);
    ASSERT_EQ(table.Row(kFirstColumn + 3).Count, 2);
    EXPECT_EQ(Record(*window, "KLONDIKE").Played, 1);
    EXPECT_EQ(Record(*window, "KLONDIKE").Won, 0);
    window->Autofinish1Click(); // nothing more moves
    EXPECT_EQ(Record(*window, "KLONDIKE").Played, 1);
}

TEST_F(StatisticsWindowTest, AWinCountsOnceWithItsSecondsHoweverOftenItIsCelebrated)
{
    auto window = StartShown();
    AllButTheKings(*window);
    QTest::qWait(1100); // the seconds counter is past 0
    const QString seconds = window->TimerText();
    window->Autofinish1Click();
    ASSERT_EQ(window->Table()->Row(kLastFoundationRow).Count, 13);
    GameRecord expected;
    expected.Played = expected.Won = expected.Streak = expected.LongestStreak = 1;
    expected.FastestWin = seconds.toInt();
    EXPECT_GE(*expected.FastestWin, 1);
    // The counter may have ticked since it was read.
    const GameRecord won = Record(*window, "KLONDIKE");
    EXPECT_TRUE(won.FastestWin == expected.FastestWin || won.FastestWin == *expected.FastestWin + 1);
    expected.FastestWin = won.FastestWin;
    // The four kings brought home by "Auto finish", 10 points each under "Normal" scoring.
    EXPECT_EQ(window->PanelText(3), "40");
    expected.BestScore = 40;
    EXPECT_EQ(won, expected) << "a win without a step before it counts the deal as played";
    EXPECT_EQ(RecordOnDisk("KLONDIKE"), expected);

    // The winning move taken back and made again (as an undo would), and clicks on the won table,
    // which celebrate it again: still one deal, won once.
    TCardtable &table = *window->Table();
    for (int32_t suit = 0; suit < 4; ++suit) {
        table.RemoveCards(table.Row(kFirstFoundationRow + suit), 1);
        table.AddCard(table.Row(kFirstColumn + suit), CardOf(table, 13, suit), false);
    }
    QTest::qWait(1100);
    window->Autofinish1Click();
    ClickRow(*window, kFirstFoundationRow);
    ClickRow(*window, kStock);
    EXPECT_EQ(Record(*window, "KLONDIKE"), expected);
    EXPECT_EQ(RecordOnDisk("KLONDIKE"), expected);

    // A won deal left for a new one keeps the streak; a played one left unwon breaks it.
    window->Item("Restart1")->trigger();
    EXPECT_EQ(Record(*window, "KLONDIKE").Streak, 1);
    ClickRow(*window, kStock);
    window->Item("Restart1")->trigger();
    EXPECT_EQ(Record(*window, "KLONDIKE").Streak, 0);
    EXPECT_EQ(Record(*window, "KLONDIKE").LongestStreak, 1);
    EXPECT_EQ(RecordOnDisk("KLONDIKE").Played, 2);
    EXPECT_EQ(RecordOnDisk("KLONDIKE").Streak, 0);
    EXPECT_TRUE(StatisticsMessages().isEmpty()) << messages_.join("\n").toStdString();
}

TEST_F(StatisticsWindowTest, ALoadedGameThatIsWonAlreadyCountsNothing)
{
    auto window = StartShown();
    AllButTheKings(*window);
    window->Autofinish1Click();
    window->Item("SaveGame1")->trigger(); // the won table
    const GameRecord once = Record(*window, "KLONDIKE");
    ASSERT_EQ(once.Won, 1);
    for (int i = 0; i < 2; ++i) {
        window->Item("LoadGame1")->trigger();
        ClickRow(*window, kFirstFoundationRow); // celebrated again
    }
    EXPECT_EQ(Record(*window, "KLONDIKE"), once);
}

TEST_F(StatisticsWindowTest, ADealLeftByEndingTheProgramBreaksTheStreakAtTheNextStart)
{
    {
        auto window = StartShown();
        AllButTheKings(*window);
        window->Autofinish1Click();
        window->Item("Restart1")->trigger();
        ClickRow(*window, kStock);
        EXPECT_EQ(Record(*window, "KLONDIKE").Streak, 1);
    }
    auto window = StartShown();
    EXPECT_EQ(Record(*window, "KLONDIKE").Played, 2);
    EXPECT_EQ(Record(*window, "KLONDIKE").Streak, 0);
    EXPECT_EQ(RecordOnDisk("KLONDIKE").Streak, 0);
}

TEST_F(StatisticsWindowTest, ADamagedFileIsSaidOnceKeptBesideAndReadAsFarAsItCanBe)
{
    ASSERT_TRUE(QDir().mkpath(appData_));
    Statistics played;
    played.DealStarted("KLONDIKE", "C");
    played.Won(77, std::nullopt);
    played.DealStarted("GOLF", "");
    played.StepMade();
    QByteArray damaged = StatisticsBytes(played);
    damaged.replace("[GOLF]\r\nPlayed=1\r\nWon=0", "[GOLF]\r\nPlayed=1\r\nWon=6");
    damaged.chop(30);
    QFile file(StatisticsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(damaged), damaged.size());
    file.close();

    {
        auto window = StartShown();
        const QStringList said = StatisticsMessages();
        ASSERT_EQ(said.size(), 1) << messages_.join("\n").toStdString();
        EXPECT_TRUE(said[0].startsWith("Warning: The statistics file ")) << said[0].toStdString();
        EXPECT_TRUE(said[0].contains("[GOLF] has more deals won (6) than played (1)")) << said[0].toStdString();
        EXPECT_TRUE(said[0].contains("statistics.ini.bad")) << said[0].toStdString();
        QFile bad(StatisticsPath() + ".bad");
        ASSERT_TRUE(bad.open(QIODevice::ReadOnly));
        EXPECT_EQ(bad.readAll(), damaged);
        EXPECT_EQ(Record(*window, "KLONDIKE").FastestWin, 77) << "what could be read is kept";
        EXPECT_EQ(Record(*window, "GOLF").Won, 1);
        EXPECT_EQ(RecordOnDisk("KLONDIKE").Won, 1) << "the first deal wrote the file again, whole";
        window->Item("Restart1")->trigger();
        ClickRow(*window, kStock);
        EXPECT_EQ(StatisticsMessages().size(), 1);
    }
    auto window = StartShown();
    EXPECT_EQ(StatisticsMessages().size(), 1) << "the file written since is whole";
    EXPECT_EQ(Record(*window, "KLONDIKE").Played, 2);
}

// Answers the question box the next click opens, as the player would, and keeps its text.
void AnswerTheQuestion(QMessageBox::StandardButton answer, QString &question)
{
    QTimer::singleShot(0, [answer, &question] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr) {
            ADD_FAILURE() << "no question was asked";
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
            return;
        }
        question = box->text();
        QTest::mouseClick(box->button(answer), Qt::LeftButton);
    });
}

QStringList Column(const QTreeWidget &list, int column)
{
    QStringList texts;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        texts << list.topLevelItem(i)->text(column);
    return texts;
}

TEST_F(StatisticsWindowTest, TheHighscoreListResetsTheShownGameOrAllOnlyAfterAsking)
{
    auto window = StartShown();
    Statistics &statistics = window->StatisticsKeeper()->Data();
    statistics.DealStarted("KLONDIKE", "A");
    statistics.StepMade();
    statistics.Won(42, 1300);
    statistics.DealStarted("KLONDIKE", "C");
    statistics.StepMade();
    statistics.DealStarted("SPIDER", "B");
    statistics.Won(610, std::nullopt);
    window->Item("Restart1")->trigger(); // a new deal saves them
    const GameRecord klondikeEasy = Record(*window, "KLONDIKE", "A");
    ASSERT_EQ(RecordOnDisk("KLONDIKE", "A"), klondikeEasy);

    ASSERT_TRUE(window->Item("Highscorelist1")->isEnabled());
    int shown = 0;
    window->SetDialogRunner([&](QDialog &dialog) {
        ++shown;
        auto &list = static_cast<TfrmHighscores &>(dialog);
        QTreeWidget &rows = *list.lvStatistics;
        EXPECT_EQ(list.cbGame->currentText(), "All games");
        EXPECT_EQ(rows.topLevelItemCount(), int(statistics.Kinds().size()));
        EXPECT_EQ(rows.topLevelItem(0)->text(TfrmHighscores::kGameColumn), "Klondike, Easy");
        const QStringList easy = {"Klondike, Easy", "1", "1", "100 %", "1", "1", "42 s", "1300"};
        for (int column = 0; column < TfrmHighscores::kColumns; ++column)
            EXPECT_EQ(rows.topLevelItem(0)->text(column), easy[column]) << column;
        EXPECT_EQ(rows.topLevelItem(2)->text(TfrmHighscores::kWinRate), "0 %");
        EXPECT_EQ(rows.topLevelItem(2)->text(TfrmHighscores::kFastestWin), "-");
        EXPECT_EQ(rows.topLevelItem(1)->text(TfrmHighscores::kWinRate), "-") << "no deal played";

        // Klondike alone, chosen with the keyboard: its three levels.
        list.cbGame->setFocus();
        QTest::keyClick(list.cbGame, Qt::Key_Down);
        EXPECT_EQ(list.cbGame->currentText(), "Klondike");
        EXPECT_EQ(Column(rows, TfrmHighscores::kGameColumn),
                  QStringList({"Klondike, Easy", "Klondike, Medium", "Klondike, Hard"}));

        QString question;
        AnswerTheQuestion(QMessageBox::No, question);
        QTest::mouseClick(list.btnReset, Qt::LeftButton);
        EXPECT_EQ(question, "Reset the statistics of Klondike?");
        EXPECT_EQ(Record(*window, "KLONDIKE", "A"), klondikeEasy) << "No resets nothing";
        EXPECT_EQ(Column(rows, TfrmHighscores::kPlayed), QStringList({"1", "0", "1"}));

        AnswerTheQuestion(QMessageBox::Yes, question);
        QTest::mouseClick(list.btnReset, Qt::LeftButton);
        EXPECT_EQ(Column(rows, TfrmHighscores::kPlayed), QStringList({"0", "0", "0"}));
        EXPECT_EQ(Record(*window, "KLONDIKE", "A"), GameRecord());
        EXPECT_EQ(RecordOnDisk("KLONDIKE", "A"), GameRecord()) << "saved at once";
        EXPECT_EQ(Record(*window, "SPIDER", "B").Won, 1) << "the other games stay";

        QTest::keyClick(list.cbGame, Qt::Key_Up);
        EXPECT_EQ(list.cbGame->currentText(), "All games");
        AnswerTheQuestion(QMessageBox::Yes, question);
        QTest::mouseClick(list.btnReset, Qt::LeftButton);
        EXPECT_EQ(question, "Reset the statistics of all games?");
        EXPECT_EQ(Record(*window, "SPIDER", "B"), GameRecord());
        EXPECT_EQ(RecordOnDisk("SPIDER", "B"), GameRecord());
        EXPECT_EQ(Column(rows, TfrmHighscores::kWon), QStringList(int(statistics.Kinds().size()), "0"));

        QTest::mouseClick(list.btnClose, Qt::LeftButton);
        return dialog.result();
    });
    window->Item("Highscorelist1")->trigger();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(StatisticsMessages().isEmpty()) << messages_.join("\n").toStdString();
}

} // namespace
