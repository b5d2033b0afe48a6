// The main window on the offscreen platform: start-up with and without saved settings, the command
// line, "Save settings" read back by a new window, the game menu's enabled items, a real drag.
#include "CardsetWriters.h"
#include "GameTable.h"
#include "HelpWindow.h"
#include "MainWindow.h"
#include "ProgramFixture.h"
#include "SettingsKey.h"
#include "StartCardset.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <future>
#include <vector>

using namespace tablino;

namespace {

class MainWindowTest : public programtest::ProgramTest {
protected:
    // The raw text of the settings file, to see how names were spelt.
    QString SettingsText() const
    {
        // Returns an empty string when the file cannot be opened. The raw text shows the exact
        // spelling of the key names written.
        QFile file(settings_);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

TEST_F(MainWindowTest, TheFirstRunStartsKlondikeWithTheDefaults)
{
    auto window = Start();
    ASSERT_TRUE(window->Started());
    TCardtable &table = *window->Table();
    EXPECT_EQ(window->windowTitle(), "Tablino PC");
    EXPECT_EQ(table.GamePlayed, "KLONDIKE");
    EXPECT_EQ(table.Level, "C");
    // Hard goes with level "C". The other tests pair Medium with "B" and Easy with "A".
    EXPECT_TRUE(window->Item("Hard1")->isChecked());
    EXPECT_TRUE(table.DragDrop && table.Sound && !table.AmigaColors);
    // Colours are held as integers. The background test below reads 0x804010 as red 0x10, green
    // 0x40, blue 0x80.
    EXPECT_EQ(table.BackgroundColor, 0x804010u);
    EXPECT_EQ(table.SelectColor, 0xFFFFFFu);
    EXPECT_EQ(table.CardsetPath, QDir(install_).filePath("olvacards1.dvp"));
    EXPECT_EQ(table.CardsetDir, install_);
    // Klondike's deal has 13 rows.
    EXPECT_EQ(table.RowCount, 13) << "Klondike is dealt";
    EXPECT_EQ(window->TimerText(), "0");
    EXPECT_FALSE(window->Item("Autofinish1")->isEnabled());
    EXPECT_TRUE(window->Item("Level1")->isEnabled());
    EXPECT_FALSE(window->Item("Selectgame1")->isEnabled());
    EXPECT_TRUE(window->Item("Highscorelist1")->isEnabled()) << "the highscore list is offered from the start";
    EXPECT_TRUE(window->Item("Score1")->isEnabled());
    EXPECT_EQ(window->PanelText(3), "0");
    EXPECT_FALSE(window->Item("Undo1")->isEnabled());
    EXPECT_FALSE(window->Item("Redo1")->isEnabled());
    EXPECT_TRUE(QDir(window->AppDataPath()).exists());
    EXPECT_TRUE(window->AppDataPath().endsWith("DOVA Zizarevavez/Tablino"));
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("\n").toStdString();
}

TEST_F(MainWindowTest, WithoutAnInstallationFolderTheProgramEnds)
{
    // With the settings file gone, the start fails with the reinstall message and nothing more.
    QFile::remove(settings_);
    auto window = Start();
    EXPECT_FALSE(window->Started());
    EXPECT_EQ(messages_, QStringList{"Error: Error reading source path. Please reinstall game"});
}

TEST_F(MainWindowTest, TheCommandLineNamesTheCardsetAndTheOtherSettingsStay)
{
    const QString spaced = folder_.filePath("My Cards");
    QDir().mkpath(spaced);
    writers::writeFile(QDir(spaced).filePath("set.dvp").toStdString(), writers::samplePc(true, 57));
    {
        SettingsKey key(settings_);
        key.WriteString("GamePlayed", "KLONDIKE");
        key.WriteString("Cardset", QDir(install_).filePath("olvacards1.dvp"));
        key.WriteString("Level", "B");
        key.WriteInteger("Backgroundcolor", 0x102030);
        key.WriteInteger("Selectcolor", 0x00FF00);
        key.WriteBool("Sound", false);
        key.WriteBool("Dragndrop", false);
        key.WriteBool("Amigacolors", true);
        key.WriteBool("Music", false);
        ASSERT_TRUE(key.Flush());
    }
    auto window = Start({folder_.filePath("My"), "Cards/set.dvp"});
    ASSERT_TRUE(window->Started());
    const TCardtable &table = *window->Table();
    EXPECT_EQ(table.CardsetPath, folder_.filePath("My") + " Cards/set.dvp");
    // The command-line cardset is loaded, while every other value still comes from the settings
    // file.
    EXPECT_EQ(table.LoadInfo.Kind, DOVA_KIND_PC);
    EXPECT_EQ(table.Level, "B");
    EXPECT_TRUE(window->Item("Medium1")->isChecked());
    EXPECT_EQ(table.BackgroundColor, 0x102030u);
    EXPECT_EQ(table.SelectColor, 0x00FF00u);
    EXPECT_FALSE(table.Sound);
    EXPECT_FALSE(table.DragDrop);
    EXPECT_TRUE(table.AmigaColors);
    EXPECT_TRUE(window->Item("Amigacolors1")->isChecked());
    EXPECT_FALSE(window->Item("Draganddrop1")->isChecked());
    EXPECT_FALSE(window->Item("Soundon1")->isChecked());
    EXPECT_FALSE(window->Item("Musicon1")->isChecked());
}

TEST_F(MainWindowTest, TheStartCardsetIsReadEarlyFromWhatTheSettingsName)
{
    const QString standard = QDir(install_).filePath("olvacards1.dvp");
    const QString saved = folder_.filePath("saved.dova");
    writers::writeFile(saved.toStdString(), writers::samplePc(true, 57));

    // Without a settings file the result is empty. Without a saved game the result is the cardset
    // in the installation folder. A path given by the caller comes before either.
    EXPECT_EQ(StartCardsetFile(folder_.filePath("none.ini"), QString()), QString()) << "no settings key yet";
    EXPECT_EQ(StartCardsetFile(settings_, QString()), standard) << "no game played yet: the default cardset";
    EXPECT_EQ(StartCardsetFile(settings_, "/x/y.dvp"), "/x/y.dvp");
    {
        SettingsKey key(settings_);
        key.WriteString("GamePlayed", "SPIDER");
        key.WriteString("Cardset", saved);
        ASSERT_TRUE(key.Flush());
    }
    EXPECT_EQ(StartCardsetFile(settings_, QString()), saved);
    EXPECT_EQ(StartCardsetFile(settings_, "/x/y.dvp"), "/x/y.dvp");

    // The window cuts the sheet read on the other thread: the file has been replaced by another
    // kind of cardset since, and the table still shows what was read before.
    std::future<CardSheet> early = std::async(std::launch::async, [&] {
        return ReadCardSheet(DovaApi(), nullptr, StartCardsetFile(settings_, QString()));
    });
    early.wait();
    writers::writeFile(saved.toStdString(), writers::samplePcDvpBmp(88, 130, 24, 57));
    int asked = 0;
    // The window takes the early sheet through this provider. A std::future gives its value only
    // once, so the count must be exactly 1.
    TfrmMain window({}, settings_, nullptr, [&] {
        ++asked;
        return early.get();
    });
    ASSERT_TRUE(window.Started());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(window.Table()->CardsetPath, saved);
    // The kind is still PC, the kind of the early read. The window used the sheet it was given and
    // did not read the replaced file.
    EXPECT_EQ(window.Table()->LoadInfo.Kind, DOVA_KIND_PC);
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("\n").toStdString();
}

TEST_F(MainWindowTest, SavedSettingsComeBackInANewWindow)
{
    {
        auto window = Start();
        ASSERT_TRUE(window->Started());
        window->Item("Easy1")->trigger();
        window->Item("Amigacolors1")->trigger();
        window->Item("Draganddrop1")->trigger();
        window->Item("Soundon1")->trigger();
        window->Item("Musicon1")->trigger();
        window->Table()->BackgroundColor = 0x123456;
        window->Table()->SelectColor = 0x0000FF;
        // Spider is chosen last before saving, so "SPIDER" is the game written.
        window->Item("SPider1")->trigger();
        window->Item("Savesettings1")->trigger();
    }
    const QString text = SettingsText();
    // These keys must appear with exactly this capitalisation in the file.
    for (const char *written : {"BackgroundPic", "Dragndrop", "Amigacolors", "Backgroundcolor", "GamePlayed"})
        EXPECT_TRUE(text.contains(QLatin1String(written))) << written << " in\n" << text.toStdString();

    auto window = Start();
    ASSERT_TRUE(window->Started());
    const TCardtable &table = *window->Table();
    EXPECT_EQ(table.GamePlayed, "SPIDER");
    // Easy is stored as level "A".
    EXPECT_EQ(table.Level, "A");
    EXPECT_TRUE(window->Item("Easy1")->isChecked());
    EXPECT_TRUE(table.AmigaColors);
    EXPECT_FALSE(table.DragDrop);
    EXPECT_FALSE(table.Sound);
    EXPECT_FALSE(window->Item("Musicon1")->isChecked());
    EXPECT_EQ(table.BackgroundColor, 0x123456u);
    EXPECT_EQ(table.SelectColor, 0x0000FFu);
    EXPECT_EQ(table.CardsetPath, QDir(install_).filePath("olvacards1.dvp"));
}

TEST_F(MainWindowTest, TheGameMenuSetsWhatEachGameOffers)
{
    auto window = Start();
    ASSERT_TRUE(window->Started());
    struct Case {
        const char *item, *key;
        bool level, seed;
    };
    std::vector<Case> cases{{"SPider1", "SPIDER", true, false}, {"Freecell1", "FREECEL", false, true}};
    // A game not written yet is in the menu, disabled; every written one is enabled.
    for (const GameEntry &entry : GameTable())
        EXPECT_EQ(window->Item(entry.MenuName)->isEnabled(), entry.Make != nullptr) << entry.MenuName;
    cases.push_back({"Klondike1", "KLONDIKE", true, false});
    for (const Case &c : cases) {
        // More than a second passes first. If the counter were not reset on changing games, it
        // would show more than "0".
        QTest::qWait(1100); // let the seconds counter move
        window->Item(c.item)->trigger();
        EXPECT_EQ(window->Table()->GamePlayed, c.key);
        EXPECT_EQ(window->Item("Level1")->isEnabled(), c.level) << c.item;
        EXPECT_EQ(window->Item("Selectgame1")->isEnabled(), c.seed) << c.item;
        EXPECT_FALSE(window->Item("Autofinish1")->isEnabled());
        EXPECT_EQ(window->TimerText(), "0") << c.item;
    }
}

TEST_F(MainWindowTest, ARealDragMovesAnAceToAFoundation)
{
    auto window = Start();
    ASSERT_TRUE(window->Started());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    TCardtable &table = *window->Table();
    ASSERT_EQ(table.RowCount, 13);
    // An ace on top of the first column, face up.
    TRow &column = table.Row(1);
    // Puts Deck[1], an ace, face up on top of the first column.
    table.AddCard(column, table.Deck[1], false);
    window->Surface()->InvalidateAll();
    QTest::qWait(20);

    // The centre of the top card. It lies (Count - 1) * DY below the column's Y; with Count 2,
    // that is one DY below.
    const QPoint from(column.X + table.CardWidth / 2, column.Y + (column.Count - 1) * column.DY + table.CardHeight / 2);
    const TRow &foundation = table.Row(10);
    const QPoint to(foundation.X + table.CardWidth / 2, foundation.Y + table.CardHeight / 2);
    QWidget *surface = window->Surface();
    QTest::mousePress(surface, Qt::LeftButton, {}, from);
    // Passing through the midpoint gives the surface movement while the button is held, before the
    // release over the foundation.
    QTest::mouseMove(surface, (from + to) / 2);
    QTest::mouseMove(surface, to);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, to);
    ASSERT_EQ(foundation.Count, 1);
    EXPECT_EQ(foundation.Cards[1].Rank, 1);
    // SourceRow returns to 0 once the drop is done.
    EXPECT_EQ(table.SourceRow, 0);
}

} // namespace

namespace {

TEST_F(MainWindowTest, HelpShowsTheInstalledPageInItsOwnWindow)
{
    auto window = Start();
    ASSERT_TRUE(window->Started());
    window->Item("Help2")->trigger();
    // Without the page, Help gives one message that starts with "Error: The help page".
    EXPECT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_.value(0).startsWith("Error: The help page")) << messages_.join("\n").toStdString();

    const QString page = QDir(install_).filePath("tablino.html");
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><body><h1>Klondike</h1></body></html>");
    file.close();
    window->Item("Help2")->trigger();
    ASSERT_NE(window->HelpWindow(), nullptr);
    EXPECT_TRUE(window->HelpWindow()->isVisible());
    // Once the page exists, Help shows it in its own visible window, and no further message is
    // added.
    EXPECT_EQ(window->HelpWindow()->Source(), page);
    EXPECT_EQ(messages_.size(), 1);
}

} // namespace

namespace {

TEST_F(MainWindowTest, ABackgroundPictureThatCannotBeLoadedLeavesThePlainColour)
{
    {
        SettingsKey key(settings_);
        key.WriteString("GamePlayed", "KLONDIKE");
        key.WriteString("Cardset", QDir(install_).filePath("olvacards1.dvp"));
        key.WriteString("Level", "A");
        key.WriteString("BackgroundPic", folder_.filePath("gone.jpg"));
        key.WriteInteger("Backgroundcolor", 0x804010);
        key.WriteBool("Dragndrop", true);
        ASSERT_TRUE(key.Flush());
    }
    auto window = Start();
    ASSERT_TRUE(window->Started());
    // The missing picture gives one message and an empty BackgroundPic, and the deal still
    // happens.
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].startsWith("Error: The picture")) << messages_[0].toStdString();
    EXPECT_TRUE(window->Table()->BackgroundPic.isEmpty());
    EXPECT_EQ(window->Table()->RowCount, 13) << "the game is dealt all the same";

    // A picture chosen later replaces the colour; "Clear" brings the colour back.
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(QColor(200, 10, 10));
    const QString path = folder_.filePath("red.bmp");
    ASSERT_TRUE(picture.save(path));
    window->Table()->BackgroundPic = path;
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->Item("Clear1")->trigger();
    QTest::qWait(50);
    // After Clear, the pixel shows the colour 0x804010 taken as 0xBBGGRR: red 0x10, green 0x40,
    // blue 0x80.
    EXPECT_EQ(window->Surface()->BackBuffer().pixel(2, 2), QColor(0x10, 0x40, 0x80).rgb());
}

} // namespace

namespace {

TEST_F(MainWindowTest, WithoutSettingsTheProgramFindsItsInstallationBesideItself)
{
    // An installation for all users: the data lies in ../share/tablino beside the program.
    const QString beside = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../share/tablino");
    // Remembered so that cleanup removes the folder only if this test made it.
    const bool existed = QDir(beside).exists();
    ASSERT_TRUE(QDir().mkpath(beside));
    const QString cardset = QDir(beside).filePath("olvacards1.dvp");
    ASSERT_FALSE(QFile::exists(cardset)) << "the test would disturb a real installation";
    writers::writeFile(cardset.toStdString(), writers::samplePcDvpBmp(88, 130, 24, 57));
    // Without a settings file, the program has to look beside itself.
    QFile::remove(settings_);

    auto window = Start();
    EXPECT_TRUE(window->Started());
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("\n").toStdString();
    // canonicalPath resolves the "../" in `beside`, so the two paths can be compared.
    EXPECT_EQ(QDir(SettingsKey(settings_).DefaultValue()).canonicalPath(), QDir(beside).canonicalPath());
    EXPECT_EQ(QDir(window->Table()->CardsetPath).canonicalPath(), QFileInfo(cardset).canonicalFilePath());

    // The window goes first, before its cardset file is deleted.
    window.reset();
    QFile::remove(cardset);
    // rmpath also removes each parent it leaves empty.
    if (!existed)
        QDir().rmpath(beside);
}

} // namespace

namespace {

// The cards of every row with their face states.
std::vector<std::pair<int32_t, bool>> Cards(const TCardtable &table)
{
    std::vector<std::pair<int32_t, bool>> cards;
    for (int32_t r = 1; r <= table.RowCount; ++r) {
        // A marker (-r, false) starts each row. A card moved to another row then changes the list
        // even when the flat order of cards would stay the same.
        cards.emplace_back(-r, false);
        for (int32_t i = 1; i <= table.Rows[r].Count; ++i)
            cards.emplace_back(table.Rows[r].Cards[i].Number, table.Rows[r].Cards[i].FaceDown);
    }
    return cards;
}

TEST_F(MainWindowTest, SaveGameAndLoadGameBringTheCardsBack)
{
    auto window = Start();
    ASSERT_TRUE(window->Started());
    TCardtable &table = *window->Table();
    const auto dealt = Cards(table);
    window->Item("SaveGame1")->trigger();
    // The game is saved under the game's name in the app data folder.
    EXPECT_TRUE(QFile::exists(QDir(window->AppDataPath()).filePath("KLONDIKE.ini")));
    window->Item("Restart1")->trigger();
    // Restart must give a different deal, or the load below would prove nothing.
    ASSERT_NE(Cards(table), dealt);
    QTest::qWait(1100);
    const QString counter = window->TimerText();
    window->Item("LoadGame1")->trigger();
    EXPECT_EQ(Cards(table), dealt);
    // Loading restores the cards but not the counter, which keeps counting.
    EXPECT_EQ(window->TimerText(), counter) << "the seconds counter goes on";
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("\n").toStdString();

    // A file edited into nonsense is refused, and the cards on the table stay.
    QFile file(QDir(window->AppDataPath()).filePath("KLONDIKE.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file now holds a card with suit 9. Loading it refuses the whole file, leaves the table
    // as it was, and names the row and the reason at the end of the message.
    file.write("[Rows]\r\nRow2=[1,9,0]\r\n");
    file.close();
    window->Item("LoadGame1")->trigger();
    EXPECT_EQ(Cards(table), dealt);
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].startsWith("Error: The saved game ")) << messages_[0].toStdString();
    EXPECT_TRUE(messages_[0].endsWith("Row2: the suit 9 is not 0 to 3")) << messages_[0].toStdString();
}

} // namespace
