// What a player meets at start and at once after: the layout the same at start as after Restart, the
// menu of the saved game, settings of the wrong type, a start cardset that cannot be loaded or lacks
// pictures, the smallest window, the window captions and the check mark of "Scale".
#include "Application.h"
#include "CardsetWriters.h"
#include "GameTable.h"
#include "Layout.h"
#include "MainWindow.h"
#include "Numbers.h"
#include "MustReturn.h"
#include "ProgramFixture.h"
#include "SettingsKey.h"
#include "StartCardset.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QStatusBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

#include <sys/stat.h>

using namespace tablino;

namespace {

class StartUpTest : public programtest::ProgramTest {
protected:
    // Each test finds the installed cardset at this path; the fixture writes it there before every
    // test, and one test deletes it to leave nothing loadable.
    QString DefaultCardset() const { return QDir(install_).filePath("olvacards1.dvp"); }
    // Writes each name and value pair into the settings ini and flushes it. The ASSERT on the
    // flush ends only this helper, so a test that goes on after a failed write reads stale
    // settings.
    void SaveSettings(const std::vector<std::pair<QString, QString>> &values)
    {
        SettingsKey key(settings_);
        for (const auto &[name, value] : values)
            key.WriteString(name, value);
        ASSERT_TRUE(key.Flush());
    }
    // The cards and where the layout starts.
    static std::array<int32_t, 4> Fit(const TCardtable &table)
    {
        // Restart is compared to the start through these four values, so any change to card size
        // or layout origin shows up as a difference.
        return {table.CardWidth, table.CardHeight, table.OriginX, table.OriginY};
    }
};

TEST_F(StartUpTest, TheCardsFitTheTableAboveTheStatusBarAtStartAndAfterRestart)
{
    // Each game goes through the whole check: a fresh window, then the same numbers worked out by
    // hand.
    for (const char *game : {"KLONDIKE", "FREECEL", "SPIDER"}) {
        SaveSettings({{"GamePlayed", game}, {"Cardset", DefaultCardset()}, {"Level", "C"}});
        auto window = Start();
        ASSERT_TRUE(window->Started());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Gives the show and resize events time to lay the table out before its geometry is read.
        QTest::qWait(20);
        const TCardtable &table = *window->Table();
        const std::array<int32_t, 4> atStart = Fit(table);
        window->Restart1Click();
        EXPECT_EQ(Fit(table), atStart) << game << ": Restart lays the table out as the start did";

        // By hand: the 88 × 130 cards fit the table widget, which ends where the status bar begins.
        const QSize area = window->Surface()->size();
        // The status bar must begin on the row after the surface, or the area used below would not
        // be all the table has.
        ASSERT_EQ(window->Surface()->geometry().bottom() + 1, window->statusBar()->geometry().top());
        const GameEntry *entry = FindGameEntry(game);
        // Only a game with a Make function has rules; for any other, rules stays null and the
        // assert stops the loop.
        const Game *rules = entry->Make != nullptr ? FindGame(game) : nullptr;
        ASSERT_NE(rules, nullptr);
        const int32_t f = table.FanPercent, g = table.GapPercent;
        // The largest percent at which the game's height fits. For example, an area 650 high and
        // 500 height units give 650 / (5 × 130) × 100 = 100.
        const int32_t ph = int32_t(area.height() / (entry->HeightUnits(f, g) / 100.0 * 130) * 100);
        const int32_t pw = int32_t(area.width() / (entry->WidthUnits(f, g) / 100.0 * 88) * 100);
        // The smaller of the two fits is used, and cards never grow past 200 percent.
        const int32_t p = std::min(std::min(ph, pw), 200);
        EXPECT_EQ(table.CardWidth, int32_t(p / 100.0 * 88)) << game;
        EXPECT_EQ(table.CardHeight, int32_t(p / 100.0 * 130)) << game;
        const Geometry geometry = GeometryOf(table);
        // The layout is centred vertically: half of the height left over beside what the game
        // uses, rounded by Nearest.
        EXPECT_EQ(table.OriginY, Nearest((area.height() - rules->UsedHeight(geometry)) / 2.0)) << game;
    }
}

TEST_F(StartUpTest, StartingInAGameOffersItsMenuAsChoosingItDoes)
{
    // Each tuple gives the game, whether the Level menu should be enabled, and whether Selectgame
    // should be enabled.
    for (const auto &[game, level, seed] :
         {std::tuple{"FREECEL", false, true}, std::tuple{"SPIDER", true, false}, std::tuple{"KLONDIKE", true, false}}) {
        SaveSettings({{"GamePlayed", game}, {"Cardset", DefaultCardset()}, {"Level", "C"}});
        auto window = Start();
        ASSERT_TRUE(window->Started());
        EXPECT_EQ(window->Table()->GamePlayed, game);
        EXPECT_EQ(window->Item("Level1")->isEnabled(), level) << game;
        EXPECT_EQ(window->Item("Selectgame1")->isEnabled(), seed) << game;
    }
}

TEST_F(StartUpTest, SettingsOfTheWrongTypeFallBackToTheirDefaults)
{
    // Every value but the game and cardset is malformed, so each must be replaced by its default
    // rather than read partly or rejected.
    SaveSettings({{"GamePlayed", "KLONDIKE"},
                  {"Cardset", DefaultCardset()},
                  {"Level", "Z"},
                  {"Backgroundcolor", "abc"},
                  {"Selectcolor", "-5"},
                  {"Sound", "loud"},
                  {"dragndrop", ""},
                  {"amigacolors", "yes please"},
                  {"Music", "?"}});
    auto window = Start();
    ASSERT_TRUE(window->Started());
    const TCardtable &table = *window->Table();
    EXPECT_EQ(table.Level, "C");
    EXPECT_TRUE(window->Item("Hard1")->isChecked());
    // The background and select colours the test expects after "abc" and "-5" are refused.
    EXPECT_EQ(table.BackgroundColor, 0x804010u);
    EXPECT_EQ(table.SelectColor, 0xFFFFFFu);
    EXPECT_TRUE(table.Sound);
    EXPECT_TRUE(table.DragDrop);
    EXPECT_FALSE(table.AmigaColors);
    EXPECT_TRUE(window->Item("Musicon1")->isChecked());
    EXPECT_EQ(table.RowCount, 13) << "Klondike is dealt";

    // A game this program does not have (or not yet) deals Klondike.
    std::vector<const char *> games{"CHESS", "klondike"};
    // Adds the first menu game that has no Make function, if the table has one; with none, only
    // the two fixed names are tried.
    for (const GameEntry &entry : GameTable())
        if (entry.Make == nullptr) {
            games.push_back(entry.Key); // the first game of the menu that is not written yet
            break;
        }
    for (const char *game : games) {
        // The lowercase "klondike" is here too, so matching of game names is shown to be
        // case-sensitive.
        SaveSettings({{"GamePlayed", game}, {"Level", "A"}});
        auto other = Start();
        ASSERT_TRUE(other->Started());
        EXPECT_EQ(other->Table()->GamePlayed, "KLONDIKE") << game;
        EXPECT_EQ(other->Table()->RowCount, 13) << game;
        EXPECT_EQ(other->Table()->Level, "A") << game;
    }
    // Falling back from bad values or unknown games should make the player see no message at all.
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("\n").toStdString();
}

TEST_F(StartUpTest, ACardsetThatCannotBeLoadedGivesWayToTheInstalledOne)
{
    const QString notACardset = folder_.filePath("notes.dvp");
    writers::writeFile(notACardset.toStdString(), writers::Bytes(3000, 'x'));
    const QString gone = folder_.filePath("gone.dvp");
    struct Case {
        const char *what;
        QStringList arguments;
        QString saved;
        // The message path is compared after QDir::toNativeSeparators, so the test holds on any
        // platform separator.
        QString named; // the file the message names; empty: no message
        QString reason; // the message's last line
    } cases[] = {
        {"a file that is no cardset on the command line",
         {notACardset},
         DefaultCardset(),
         notACardset,
         "not a cardset"},
        {"a saved cardset that has gone", {}, gone, gone, "no such file"},
        {"an empty saved cardset", {}, "", "", ""},
    };
    for (const Case &c : cases) {
        messages_.clear();
        // The saved cardset is replaced on each pass, so no case sees the value left by the one
        // before.
        SaveSettings({{"GamePlayed", "KLONDIKE"}, {"Cardset", c.saved}});
        auto window = Start(c.arguments);
        ASSERT_TRUE(window->Started()) << c.what;
        const TCardtable &table = *window->Table();
        EXPECT_EQ(table.CardsetPath, DefaultCardset()) << c.what;
        EXPECT_EQ(table.LoadInfo.CardWidth, 88) << c.what;
        EXPECT_EQ(table.RowCount, 13) << c.what;
        // A positive rank shows the cards were really dealt from the fallback cardset and are not
        // empty slots.
        EXPECT_GE(table.Row(1).Cards[1].Rank, 1) << c.what << ": the cards are real cards";
        if (c.named.isEmpty()) {
            EXPECT_TRUE(messages_.isEmpty()) << c.what << ": " << messages_.join("\n").toStdString();
        } else {
            ASSERT_EQ(messages_.size(), 1) << c.what << ": " << messages_.join("\n").toStdString();
            EXPECT_TRUE(messages_[0].startsWith("Error: ")) << c.what;
            EXPECT_TRUE(messages_[0].contains(QDir::toNativeSeparators(c.named))) << c.what;
            EXPECT_TRUE(messages_[0].contains(QDir::toNativeSeparators(DefaultCardset()))) << c.what;
            EXPECT_EQ(messages_[0],
                      QStringLiteral("Error: The cardset %1 could not be loaded. The cardset %2 is used "
                                     "instead.\n%3")
                          .arg(QDir::toNativeSeparators(c.named), QDir::toNativeSeparators(DefaultCardset()), c.reason))
                << c.what;
        }
        // After a fallback, Save settings must store the installed cardset and not the path that
        // failed.
        window->Savesettings1Click();
        EXPECT_EQ(SettingsKey(settings_).ReadString("Cardset"), DefaultCardset()) << c.what;
    }
}

TEST_F(StartUpTest, WithoutAnyCardsetThatLoadsNoEmptyCardsetPathIsSaved)
{
    const QString gone = folder_.filePath("gone.dvp");
    // With the installed cardset gone as well, both the saved path and the fallback fail, which
    // gives two messages.
    QFile::remove(DefaultCardset());
    SaveSettings({{"GamePlayed", "KLONDIKE"}, {"Cardset", gone}});
    auto window = Start();
    ASSERT_TRUE(window->Started());
    EXPECT_EQ(messages_.size(), 2) << messages_.join("\n").toStdString();
    // Each says why, the second of the installed cardset the first fell back to.
    EXPECT_TRUE(messages_.value(0).endsWith("is used instead.\nno such file")) << messages_.value(0).toStdString();
    EXPECT_EQ(messages_.value(1), QStringLiteral("Error: The cardset %1 could not be loaded.\nno such file")
                                      .arg(QDir::toNativeSeparators(DefaultCardset())));
    // The table keeps no path when nothing loads. Saving then leaves the earlier saved path,
    // gone.dvp, as it was instead of writing an empty one.
    EXPECT_TRUE(window->Table()->CardsetPath.isEmpty());
    window->Savesettings1Click();
    EXPECT_EQ(SettingsKey(settings_).ReadString("Cardset"), gone);
}

TEST_F(StartUpTest, MissingPicturesAreCountedAndACardsetWithoutFacesIsRefused)
{
    const writers::Bytes whole = writers::samplePcDvpBmp(88, 130, 24, 57);
    // The size of one picture entry, which assumes the 57 sample entries are all the same size.
    const size_t entry = (whole.size() - writers::kPcDvpHeaderBytes) / 57;
    // The back and the faces 1 to 20 are whole; the file ends there.
    const QString shortened = folder_.filePath("short.dvp");
    writers::writeFile(shortened.toStdString(),
                       writers::Bytes(whole.begin(), whole.begin() + writers::kPcDvpHeaderBytes + 21 * entry));
    auto window = Start({shortened});
    ASSERT_TRUE(window->Started());
    EXPECT_EQ(window->Table()->CardsetPath, shortened);
    // 32 is 53 pictures less the 21 whole ones, the back and faces 1 to 20.
    EXPECT_EQ(window->Table()->MissingPictures, 32);
    ASSERT_EQ(messages_.size(), 1) << messages_.join("\n").toStdString();
    EXPECT_TRUE(messages_[0].startsWith("Warning: 32 of the 53 pictures of the cardset ")) << messages_[0].toStdString();

    // Only the header: not one face. The cardset on the table stays.
    messages_.clear();
    const QString headerOnly = folder_.filePath("header.dvp");
    writers::writeFile(headerOnly.toStdString(), writers::Bytes(whole.begin(), whole.begin() + writers::kPcDvpHeaderBytes));
    TCardtable &table = *window->Table();
    // A refused load returns a failing Status with a reason and leaves the table's cardset and
    // missing count as they were.
    const common::Status refused = LoadCardset(table, nullptr, headerOnly);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.Reason(), "not one card face of the cardset could be read");
    EXPECT_EQ(table.CardsetPath, shortened);
    EXPECT_EQ(table.MissingPictures, 32);

    // A whole cardset lacks nothing.
    ASSERT_TRUE(LoadCardset(table, nullptr, DefaultCardset()));
    EXPECT_EQ(table.MissingPictures, 0);
}

TEST_F(StartUpTest, TheLibrarysMessagesReachThePlayer)
{
    // The third JPEG picture is broken: the library paints what it can and says so.
    std::vector<writers::Bytes> entries;
    for (int32_t k = 0; k < 57; ++k)
        entries.push_back(writers::encodeJpeg(writers::cardPicture(88, 130, k), 80));
    // Entry 3 is cut to a third of its bytes, so its JPEG data ends early.
    entries[3].resize(entries[3].size() / 3);
    writers::PcDvpHeader header;
    const QString broken = folder_.filePath("broken.dvp");
    writers::writeFile(broken.toStdString(), writers::writePcDvp(header, entries));
    auto window = Start({broken});
    ASSERT_TRUE(window->Started());
    ASSERT_FALSE(messages_.isEmpty());
    // The first message must be the decoder's own text, passed on through the message shower with
    // the Error caption.
    EXPECT_EQ(messages_[0], "Error: Something goes wrong!");
}

TEST_F(StartUpTest, TheWindowShrinksNoFurtherThanEveryGameCanBePlayed)
{
    auto window = Start();
    ASSERT_TRUE(window->Started());
    // Leaves any maximized state first, so the resize to 1 × 1 is really tried against the
    // window's minimum size.
    window->setWindowState(Qt::WindowNoState);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->resize(1, 1);
    QTest::qWait(20);
    EXPECT_GE(window->Surface()->width(), kSmallestTableWidth);
    EXPECT_GE(window->Surface()->height(), kSmallestTableHeight);
}

TEST_F(StartUpTest, CaptionsAreTheWindowsOwnAndScaleStaysChecked)
{
    // Sets the application names; without this the equality below would not test the caption rule
    // at all.
    NameApplication();
    // Qt adds a display name, once one is set, to every caption the window system shows.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    auto window = Start();
    ASSERT_TRUE(window->Started());
    EXPECT_EQ(window->windowTitle(), "Tablino PC");

    QAction *scale = window->Item("Scale1");
    ASSERT_TRUE(scale->isChecked());
    // Triggering Scale twice must leave it checked both times, so it never turns into an off
    // switch.
    scale->trigger();
    EXPECT_TRUE(scale->isChecked());
    scale->trigger();
    EXPECT_TRUE(scale->isChecked());
    EXPECT_FALSE(window->Item("Original1")->isEnabled());
}

TEST_F(StartUpTest, FilesThatArePipesNeverHangTheGame)
{
    // Pipes without a writer: an ordinary open would wait for one for ever.
    const auto pipe = [&](const QString &name) {
        // mkfifo fails if the path exists, which is why the installed sound file is removed before
        // its pipe is made.
        const QString path = QDir(folder_.path()).filePath(name);
        EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return path;
    };
    const QString cardset = pipe("cards.dvp");
    const QString archive = pipe("cards.zip");
    const QString picture = pipe("table.jpg");
    QFile::remove(QDir(install_).filePath("tablino_1.wav"));
    pipe("install/tablino_1.wav");
    SaveSettings({{"GamePlayed", "KLONDIKE"}, {"Cardset", archive}, {"Backgroundpic", picture}});

    testsupport::MustReturn("a start with pipes for files", [&] {
        // The first pass names the pipe cardset on the command line. The second passes no
        // arguments, so the saved archive pipe is used instead.
        for (const QStringList &arguments : {QStringList{cardset}, QStringList{}}) {
            messages_.clear();
            // The start cardset is read early, as the program does, then the window starts.
            const CardSheet early = ReadCardSheet(DovaApi(), nullptr, StartCardsetFile(settings_, arguments.join(' ')));
            EXPECT_FALSE(early.Usable());
            auto window = std::make_unique<TfrmMain>(arguments, settings_, nullptr, [&] { return early; });
            ASSERT_TRUE(window->Started());
            EXPECT_EQ(window->Table()->CardsetPath, DefaultCardset()) << "the installed cardset stands in";
            // One message for the cardset and one for the background picture, each naming its file
            // and saying it is a pipe.
            ASSERT_GE(messages_.size(), 2) << messages_.join("\n").toStdString();
            EXPECT_TRUE(messages_[0].contains(QDir::toNativeSeparators(arguments.isEmpty() ? archive : cardset)));
            EXPECT_TRUE(messages_[0].contains("pipe")) << messages_[0].toStdString();
            EXPECT_TRUE(messages_[1].contains(QDir::toNativeSeparators(picture)));
            EXPECT_TRUE(messages_[1].contains("pipe")) << messages_[1].toStdString();

            // A refused press plays the error sound, which is a pipe too.
            messages_.clear();
            window->show();
            // A press near the top-left corner is refused, and playing the refusal sound hits the
            // pipe set up in place of tablino_1.wav.
            QTest::mouseClick(window->Surface(), Qt::LeftButton, {}, QPoint(2, 2));
            EXPECT_EQ(messages_, QStringList{"Error: Can't find wave sound"});
        }
    });
}

TEST_F(StartUpTest, MessageBoxesBearTheIconOfTheirCaption)
{
    // Removes the recorder the fixture installed, so ShowMessage opens real message boxes.
    SetMessageShower(nullptr); // the real boxes
    const std::pair<const char *, QMessageBox::Icon> cases[] = {
        {"Error", QMessageBox::Critical}, {"Warning", QMessageBox::Warning}, {"Message", QMessageBox::Information}};
    for (const auto &[caption, icon] : cases) {
        QMessageBox::Icon shown = QMessageBox::NoIcon;
        QString title;
        // A zero-delay timer fires inside the modal box's event loop. It reads the icon and title,
        // then accepts the box so ShowMessage returns; if no box is found, shown stays NoIcon and
        // the check fails.
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown = box->icon();
                title = box->windowTitle();
                box->accept();
            }
        });
        ShowMessage(nullptr, QStringLiteral("Something to say"), QString::fromLatin1(caption));
        EXPECT_EQ(shown, icon) << caption;
        EXPECT_EQ(title, caption);
    }
}

} // namespace
