// The background music as a player meets it: the playlist dialog, the Music menu, songs that end and
// songs that cannot be played, the song in the status bar, and music from the start. The songs are
// real MP3 files made for the tests; the player is the sound module's, loaded from the build.
#include "MainWindow.h"
#include "MusicForm.h"
#include "MusicPlayer.h"
#include "PlaylistFile.h"
#include "ProgramFixture.h"
#include "SoundPlayer.h"
#include "ToneMp3.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

using namespace tablino;

namespace {

// Long enough for a 0.3 s song to end and the next to start on a busy machine.
constexpr int kSongMs = 10000;
// A song that cannot be played is shown for a second; then the next is tried.
constexpr int kFailureMs = MusicPlayer::kFailureShownMs + kSongMs;

// The fixture shared by all these tests. The three tone songs are made once for the suite. Each
// test then points HOME at a folder of its own under folder_ and loads the sound module on top of
// the program fixture.
class MusicTest : public programtest::ProgramTest {
protected:
    static void SetUpTestSuite()
    {
        // The songs sit in one temporary folder for the whole suite. It is held by pointer, so it
        // is made in SetUpTestSuite and removed in TearDownTestSuite.
        songs_ = new QTemporaryDir;
        // This gathers whatever MakeToneMp3 returns for each song. SetUp requires it to be empty
        // and prints it when it is not, so any text here fails every test.
        made_ = new QString;
        // Three songs of 0.3 s each, with a different tone per song. They are short enough that
        // one ends well inside kSongMs.
        for (const auto &[name, hz] : {std::pair{"one.mp3", 440}, {"two.mp3", 550}, {"three.mp3", 660}})
            *made_ += mp3test::MakeToneMp3(songs_->path(), name, 0.3, hz);
    }
    static void TearDownTestSuite()
    {
        // Destroying the QTemporaryDir removes the folder and the song files in it.
        delete songs_;
        delete made_;
    }
    void SetUp() override
    {
        ProgramTest::SetUp();
        // A fatal failure in SetUp skips the test body, so no test runs without its song files.
        ASSERT_TRUE(songs_->isValid());
        ASSERT_TRUE(made_->isEmpty()) << made_->toStdString();
        // A home of the test's own: its playlist file is nobody else's.
        home_ = qgetenv("HOME");
        ASSERT_TRUE(QDir().mkpath(folder_.filePath("home")));
        qputenv("HOME", QFile::encodeName(folder_.filePath("home")));
        // The module file is named by the build through TABLINO_SOUND_MODULE_FILE and is loaded
        // again for every test.
        ASSERT_TRUE(LoadSoundModule(QStringLiteral(TABLINO_SOUND_MODULE_FILE)));
    }
    void TearDown() override
    {
        // This puts back the HOME saved in SetUp, before the program fixture's own teardown.
        qputenv("HOME", home_);
        ProgramTest::TearDown();
    }

    // The full path of a made song inside the suite's folder.
    static QString Song(const char *name) { return QDir(songs_->path()).filePath(name); }
    // The three songs in playlist order, so an index 0 to 2 here matches a row in the dialog.
    static QStringList Songs() { return {Song("one.mp3"), Song("two.mp3"), Song("three.mp3")}; }
    // The text status panel 5 is expected to show while the song at `path` plays.
    static QString Playing(const QString &path) { return "Playing " + path; }

    // The window's playlist dialog, its file dialog answering `files`.
    static TfrmMusic &Playlist(TfrmMain &window, const QStringList &files = {})
    {
        TfrmMusic *dialog = window.MusicDialog();
        EXPECT_NE(dialog, nullptr);
        // The chooser stands in for the real file dialog. Each time Add or Insert asks for files,
        // it gets the `files` captured here.
        dialog->SetFileChooser([files](QWidget *) { return files; });
        return *dialog;
    }
    // One Add click through a chooser that returns `files`, so they are appended in that order.
    static void AddSongs(TfrmMain &window, const QStringList &files) { Playlist(window, files).btnAddClick(); }

    // Returns the indexes of the selected rows in list order; with rows 1 and 3 selected the
    // result is {1, 3}.
    static QList<int> Selected(const TfrmMusic &dialog)
    {
        QList<int> selected;
        for (int i = 0; i < dialog.Count(); ++i)
            if (dialog.lvMusicList->topLevelItem(i)->isSelected())
                selected << i;
        return selected;
    }
    // Clears the selection, then selects `index` alone. Passing -1 leaves nothing selected, which
    // the tests use for "no song chosen".
    static void SelectOnly(TfrmMusic &dialog, int index)
    {
        dialog.lvMusicList->clearSelection();
        if (index >= 0)
            dialog.SetSelected(index, true);
    }
    // Runs the event loop until panel 5 reads `text`, returning false after `ms` milliseconds.
    // Songs end and failure timers fire only while the loop runs.
    static bool PanelBecomes(const TfrmMain &window, const QString &text, int ms)
    {
        return QTest::qWaitFor([&] { return window.PanelText(5) == text; }, ms);
    }

    // Shared by every test of the suite; null outside it.
    static QTemporaryDir *songs_;
    static QString *made_;
    // HOME as it was before SetUp changed it.
    QByteArray home_;
};

// Static members start null; SetUpTestSuite fills them.
QTemporaryDir *MusicTest::songs_ = nullptr;
QString *MusicTest::made_ = nullptr;

TEST_F(MusicTest, ThePlaylistDialogIsBuiltAsDesigned)
{
    auto window = Start();
    ASSERT_TRUE(window->Started());
    TfrmMusic &dialog = Playlist(*window);
    EXPECT_EQ(dialog.windowTitle(), "Music");
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "a dialog of fixed size";
    EXPECT_EQ(dialog.parentWidget(), window.get());
    EXPECT_EQ(dialog.lvMusicList->objectName(), "lvMusicList");
    EXPECT_EQ(dialog.lvMusicList->columnCount(), 1);
    EXPECT_EQ(dialog.lvMusicList->headerItem()->text(0), "Name");
    EXPECT_EQ(dialog.lvMusicList->selectionMode(), QAbstractItemView::ExtendedSelection);
    const std::pair<const char *, const char *> buttons[] = {
        {"btnAdd", "Add"},   {"btnInsert", "Insert"}, {"btnDelete", "Delete"}, {"btnClear", "Clear"},
        {"btnSave", "Save"}, {"btnCancel", "Cancel"}, {"btnOk", "Ok"}};
    for (const auto &[name, caption] : buttons) {
        auto *button = dialog.findChild<QPushButton *>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), caption);
    }
    // The remembered song starts at 0, the value the Cancel test treats as "nothing remembered".
    EXPECT_EQ(dialog.RememberedSong, 0);
    EXPECT_EQ(dialog.Count(), 0);

    // The window gets a known size and place so the dialog's centring can be measured. Four pixels
    // of Manhattan distance allow for rounding in frame sizes.
    window->resize(1000, 760);
    window->move(100, 50);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QPoint offset = dialog.frameGeometry().center() - window->frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 4) << "centred on the main window";
    dialog.hide();
    ASSERT_NE(window->Music(), nullptr);
    // Only showing the dialog must not make a player.
    EXPECT_FALSE(window->Music()->MediaPlayer1().Created()) << "no player made before a song is played";
    // messages_ collects what the program would show the user; nothing is expected here.
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("\n").toStdString();
}

TEST_F(MusicTest, AddAppendsInsertGoesBeforeTheOneSelectedSongAndOkWantsASelection)
{
    auto window = Start();
    ASSERT_TRUE(window->Started());
    TfrmMusic &dialog = Playlist(*window, {"/m/a.mp3", "/m/b.mp3"});
    // The same two files added twice are all kept, giving four rows with duplicates.
    dialog.btnAddClick();
    dialog.btnAddClick();
    EXPECT_EQ(dialog.Songs(), (QStringList{"/m/a.mp3", "/m/b.mp3", "/m/a.mp3", "/m/b.mp3"}));

    // Counts how often the file dialog is opened, to show that a refused Insert never asks for
    // files.
    int asked = 0;
    dialog.SetFileChooser([&asked](QWidget *) {
        ++asked;
        return QStringList{"/m/x.mp3", "/m/y.mp3"};
    });
    // With row 1 (b) alone selected, Insert puts x and y before it. b moves from row 1 to row 3
    // and keeps its selection.
    SelectOnly(dialog, 1);
    QTest::mouseClick(dialog.btnInsert, Qt::LeftButton);
    EXPECT_EQ(dialog.Songs(), (QStringList{"/m/a.mp3", "/m/x.mp3", "/m/y.mp3", "/m/b.mp3", "/m/a.mp3", "/m/b.mp3"}));
    EXPECT_EQ(Selected(dialog), QList<int>{3}) << "the selected song stays selected";
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("\n").toStdString();

    // Insert wants exactly one selected song, Ok at least one.
    const QStringList before = dialog.Songs();
    // Two refused cases: nothing selected, and rows 0 and 2 selected. Both give the same message
    // and leave the list as it was.
    for (const QList<int> &selection : {QList<int>{}, QList<int>{0, 2}}) {
        SCOPED_TRACE(selection.size());
        SelectOnly(dialog, -1);
        for (int index : selection)
            dialog.SetSelected(index, true);
        messages_.clear();
        QTest::mouseClick(dialog.btnInsert, Qt::LeftButton);
        EXPECT_EQ(messages_, QStringList{"Error: Please select a music file"});
        EXPECT_EQ(dialog.Songs(), before);
    }
    // Only the first Insert reached the chooser.
    EXPECT_EQ(asked, 1) << "the file dialog was shown without one selected song";

    messages_.clear();
    SelectOnly(dialog, -1);
    // The dialog is shown so that whether Ok closed it can be read from isVisible.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    EXPECT_EQ(messages_, QStringList{"Error: Please select a music file"});
    EXPECT_TRUE(dialog.isVisible()) << "Ok without a song closed the dialog";
    // A double click with nothing selected also leaves the dialog open, but unlike Ok it adds no
    // second message.
    dialog.lvMusicListDblClick();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(messages_.size(), 1) << "a double click without a song says nothing";

    // With row 2 selected, Ok accepts and hides the dialog.
    dialog.SetSelected(2, true);
    QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(MusicTest, CancelSelectsAgainTheSongSelectedWhenTheDialogWasShown)
{
    struct Case {
        const char *name;
        int shownWith; // the song selected when the dialog is shown
        int choose;    // the song then chosen
        bool remove;   // "Delete" pressed before Cancel
        bool escape;   // leaving with Escape instead of the button
        // The rows expected to be selected after the dialog is left.
        QList<int> after;
    } cases[] = {
        {"the remembered song comes back", 2, 0, false, false, {2}},
        {"Escape is Cancel", 2, 1, false, true, {2}},
        {"the first song is not remembered", 0, 2, false, false, {2}},
        {"Delete forgets", 2, 0, true, false, {}},
    };
    // Each case starts its own window, so no playlist or selection carries over. Traced: with 2
    // selected when shown and 0 chosen, Cancel selects 2 again. With 0 shown, the chosen 2 stays,
    // as 0 counts as nothing remembered. After Delete, nothing is selected.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto window = Start();
        ASSERT_TRUE(window->Started());
        AddSongs(*window, {"/m/a.mp3", "/m/b.mp3", "/m/c.mp3", "/m/d.mp3"});
        TfrmMusic &dialog = *window->MusicDialog();
        // The selection is made before the menu item, so showing the dialog records it as
        // RememberedSong.
        SelectOnly(dialog, c.shownWith);
        int result = -1;
        // The runner stands in for running the dialog modally. It shows the dialog, acts as the
        // user would, and returns the result the menu handler then receives.
        window->SetDialogRunner([&](QDialog &shown) {
            shown.show();
            EXPECT_EQ(dialog.RememberedSong, c.shownWith);
            SelectOnly(dialog, c.choose);
            if (c.remove)
                QTest::mouseClick(dialog.btnDelete, Qt::LeftButton);
            if (c.escape)
                QTest::keyClick(&shown, Qt::Key_Escape);
            else
                QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
            EXPECT_FALSE(shown.isVisible());
            result = shown.result();
            return result;
        });
        // Opening the playlist from the Music menu is what calls the runner.
        window->Item("MusicPlaylist1")->trigger();
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_EQ(Selected(dialog), c.after);
        // Leaving with Cancel never starts a song, so panel 5 stays empty.
        EXPECT_TRUE(window->PanelText(5).isEmpty()) << "Cancel played a song";
    }
}

TEST_F(MusicTest, NextAndPreviousWrapRoundAndShowTheSongPlaying)
{
    auto window = Start();
    ASSERT_TRUE(window->Started());
    AddSongs(*window, Songs());
    TfrmMusic &dialog = *window->MusicDialog();
    // Each step is checked before the event loop runs again: no song can end in between.
    struct Step {
        const char *item;
        int song;
    } steps[] = {
        {"Nextsong1", 0},                                             // none selected: the first
        {"Nextsong1", 1},     {"Nextsong1", 2},     {"Nextsong1", 0}, // after the third the first
        {"Previoussong1", 2},                                         // before the first the third
        {"Previoussong1", 1}, {"Previoussong1", 0},
    };
    // For each step the selection, panel 5 and the player's file must all name the same song.
    for (const Step &step : steps) {
        SCOPED_TRACE(testing::Message() << step.item << " to " << step.song);
        window->Item(step.item)->trigger();
        EXPECT_EQ(Selected(dialog), QList<int>{step.song});
        EXPECT_EQ(window->PanelText(5), Playing(Songs()[step.song]));
        EXPECT_EQ(window->Music()->MediaPlayer1().FileName(), Songs()[step.song]);
    }
    // Previous with nothing selected also starts at the first song, not the last.
    SelectOnly(dialog, -1);
    window->Item("Previoussong1")->trigger();
    EXPECT_EQ(Selected(dialog), QList<int>{0}) << "none selected: the first";
    EXPECT_EQ(window->PanelText(5), Playing(Songs()[0]));
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("\n").toStdString();
}

TEST_F(MusicTest, WhenASongEndsTheNextStartsAndAfterTheLastTheFirst)
{
    // Without an MP3 decoder on the machine no song reaches its end.
    if (!mp3test::MachineDecodesMp3())
        GTEST_SKIP() << mp3test::kNoMp3Decoder;
    auto window = Start();
    ASSERT_TRUE(window->Started());
    AddSongs(*window, Songs());
    TfrmMusic &dialog = *window->MusicDialog();
    // With row 1 selected, Next starts the third and last song, so the next song to start shows
    // the wrap to the first.
    SelectOnly(dialog, 1);
    window->Item("Nextsong1")->trigger();
    ASSERT_EQ(window->PanelText(5), Playing(Songs()[2]));
    // The spy is attached once the third song plays. Each Notify it records carries a reason code
    // as its first argument.
    QSignalSpy told(&window->Music()->MediaPlayer1(), &TMediaPlayer::Notify);
    // Expected order: the first song after the third ends, then the second, third and first again.
    // That is four endings.
    for (int song : {0, 1, 2, 0}) {
        SCOPED_TRACE(song);
        ASSERT_TRUE(PanelBecomes(*window, Playing(Songs()[song]), kSongMs)) << window->PanelText(5).toStdString();
        EXPECT_EQ(Selected(dialog), QList<int>{song});
    }
    for (const QList<QVariant> &value : told)
        EXPECT_EQ(value.front().toInt(), TMediaPlayer::kPlayedToEnd);
    // At least four, one per song that ended while waiting; timing may let one more end.
    EXPECT_GE(told.size(), 4);
}

TEST_F(MusicTest, ClearAndDeleteStopTheMusicAtOnceEvenWhenTheDialogIsCancelled)
{
    // Runs once for Clear and once for Delete, through a pointer to the dialog's button member.
    for (QPushButton *TfrmMusic::*button : {&TfrmMusic::btnClear, &TfrmMusic::btnDelete}) {
        auto window = Start();
        ASSERT_TRUE(window->Started());
        AddSongs(*window, Songs());
        TfrmMusic &dialog = *window->MusicDialog();
        SCOPED_TRACE((dialog.*button)->text().toStdString());
        // With nothing selected, Next plays and selects the first song, so Delete removes the song
        // that plays.
        window->Item("Nextsong1")->trigger();
        ASSERT_EQ(window->PanelText(5), Playing(Songs()[0]));
        QString duringDialog;
        window->SetDialogRunner([&](QDialog &shown) {
            shown.show();
            QTest::mouseClick(dialog.*button, Qt::LeftButton);
            // Panel 5 is read while the dialog is still open, so the music must stop at the click,
            // not when the dialog closes.
            duringDialog = window->PanelText(5);
            QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
            return shown.result();
        });
        window->Item("MusicPlaylist1")->trigger();
        EXPECT_TRUE(duringDialog.isEmpty()) << "the music went on while the dialog was open";
        // Clear empties the list; Delete removes only the selected song, leaving two.
        EXPECT_EQ(dialog.Count(), button == &TfrmMusic::btnClear ? 0 : 2);
        EXPECT_FALSE(window->Music()->Playing());
        // The song would have ended and the next begun by now.
        QTest::qWait(1500);
        EXPECT_TRUE(window->PanelText(5).isEmpty()) << window->PanelText(5).toStdString();
        EXPECT_TRUE(window->Item("Musicon1")->isChecked()) << "Clear and Delete leave the switch alone";
    }
}

TEST_F(MusicTest, MusicOffStopsTheSongAndNextAndPreviousDoNothingUntilItIsOnAgain)
{
    auto window = Start();
    ASSERT_TRUE(window->Started());
    // Music is on by default after Start.
    ASSERT_TRUE(window->Item("Musicon1")->isChecked());
    AddSongs(*window, Songs());
    TfrmMusic &dialog = *window->MusicDialog();
    // Triggering the checkable item toggles it, here to off.
    window->Item("Musicon1")->trigger();
    ASSERT_FALSE(window->Item("Musicon1")->isChecked());
    for (const char *item : {"Nextsong1", "Previoussong1"}) {
        window->Item(item)->trigger();
        EXPECT_TRUE(Selected(dialog).isEmpty()) << item;
        EXPECT_TRUE(window->PanelText(5).isEmpty()) << item;
    }
    // Neither Next nor Previous made a player while the music was off.
    EXPECT_FALSE(window->Music()->MediaPlayer1().Created()) << "a player was made with the music off";

    // On again: the first song when none is selected, else the selected one, from its beginning.
    window->Item("Musicon1")->trigger();
    EXPECT_EQ(window->PanelText(5), Playing(Songs()[0]));
    window->Item("Nextsong1")->trigger();
    ASSERT_EQ(window->PanelText(5), Playing(Songs()[1]));
    window->Item("Musicon1")->trigger();
    EXPECT_TRUE(window->PanelText(5).isEmpty());
    EXPECT_FALSE(window->Music()->Playing());
    // Next while off neither plays nor moves the selection, which stays on row 1.
    window->Item("Nextsong1")->trigger();
    EXPECT_TRUE(window->PanelText(5).isEmpty());
    EXPECT_EQ(Selected(dialog), QList<int>{1});
    window->Item("Musicon1")->trigger();
    EXPECT_EQ(window->PanelText(5), Playing(Songs()[1]));
    EXPECT_EQ(Selected(dialog), QList<int>{1});

    // An empty list plays nothing.
    dialog.btnClearClick();
    for (const char *item : {"Musicon1", "Musicon1", "Nextsong1", "Previoussong1"})
        window->Item(item)->trigger();
    EXPECT_TRUE(window->PanelText(5).isEmpty());
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("\n").toStdString();
}

TEST_F(MusicTest, ASongThatCannotBePlayedIsShownThenSkippedButNeverTwiceInARow)
{
    // The junk file exists but holds 3000 bytes of one letter, so it is not a song; the two
    // missing paths are never created.
    QFile junk(folder_.filePath("junk.mp3"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(3000, 'j'));
    junk.close();
    const QString missing = folder_.filePath("missing.mp3");
    const QString alsoMissing = folder_.filePath("also missing.mp3");
    // The text panel 5 is expected to show for a song that fails.
    const auto cannot = [](const QString &path) { return "Cannot play " + path; };

    // Two that fail, then one that plays.
    {
        auto window = Start();
        ASSERT_TRUE(window->Started());
        AddSongs(*window, {missing, junk.fileName(), Song("one.mp3")});
        // Panel 5 first says Playing even for a missing file; the failure text follows once the
        // player reports it.
        window->Item("Nextsong1")->trigger();
        EXPECT_EQ(window->PanelText(5), Playing(missing));
        EXPECT_TRUE(PanelBecomes(*window, cannot(missing), kFailureMs)) << window->PanelText(5).toStdString();
        EXPECT_TRUE(PanelBecomes(*window, cannot(junk.fileName()), kFailureMs)) << window->PanelText(5).toStdString();
        // The playable song is checked only where MP3 decoding works.
        if (mp3test::MachineDecodesMp3()) {
            EXPECT_TRUE(PanelBecomes(*window, Playing(Song("one.mp3")), kFailureMs))
                << window->PanelText(5).toStdString();
            // It plays to its end; then the list goes round again.
            EXPECT_TRUE(PanelBecomes(*window, cannot(missing), kFailureMs)) << window->PanelText(5).toStdString();
        }
    }

    // None can be played: each is tried once, and then the music stops.
    auto window = Start();
    ASSERT_TRUE(window->Started());
    AddSongs(*window, {missing, junk.fileName(), alsoMissing});
    // Counts the tries, one Notify per song played or failed.
    QSignalSpy told(&window->Music()->MediaPlayer1(), &TMediaPlayer::Notify);
    // Previous with nothing selected starts at the first song.
    window->Item("Previoussong1")->trigger();
    ASSERT_EQ(window->PanelText(5), Playing(missing));
    // Each failure is shown for a second: long enough to be seen here.
    QStringList failures;
    (void)QTest::qWaitFor(
        [&] {
            const QString text = window->PanelText(5);
            if (text.startsWith("Cannot play") && (failures.isEmpty() || failures.back() != text))
                failures << text;
            return false;
        },
        3 * MusicPlayer::kFailureShownMs + 3000);
    EXPECT_EQ(failures, (QStringList{cannot(missing), cannot(junk.fileName()), cannot(alsoMissing)}));
    EXPECT_EQ(window->PanelText(5), cannot(alsoMissing)) << "the last failure stays shown";
    // Three reports, one per song; a fourth would mean a song was tried again.
    EXPECT_EQ(told.size(), 3) << "a song was tried twice";
    for (const QList<QVariant> &value : told)
        EXPECT_EQ(value.front().toInt(), TMediaPlayer::kPlayFailed);
    // After every song has failed in a row, the music stops by itself.
    EXPECT_FALSE(window->Music()->Playing());

    // A song the user chooses is tried again: after the third, the first.
    window->Item("Nextsong1")->trigger();
    EXPECT_EQ(window->PanelText(5), Playing(missing));
    EXPECT_TRUE(PanelBecomes(*window, cannot(missing), kFailureMs));
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("\n").toStdString();
}

TEST_F(MusicTest, MusicPlaylistOkTurnsTheMusicOnAndPlaysTheChosenSong)
{
    auto window = Start();
    ASSERT_TRUE(window->Started());
    AddSongs(*window, Songs());
    // The music is turned off first, so that Ok turning it back on can be seen.
    window->Item("Musicon1")->trigger();
    ASSERT_FALSE(window->Item("Musicon1")->isChecked());
    TfrmMusic &dialog = *window->MusicDialog();
    // The runner reads choose and ok each time the dialog runs, so changing them shapes the next
    // run.
    int choose = 2;
    bool ok = true;
    window->SetDialogRunner([&](QDialog &shown) {
        shown.show();
        SelectOnly(dialog, choose);
        QTest::mouseClick(ok ? dialog.btnOk : dialog.btnCancel, Qt::LeftButton);
        return shown.result();
    });
    window->Item("MusicPlaylist1")->trigger();
    EXPECT_TRUE(window->Item("Musicon1")->isChecked());
    EXPECT_EQ(window->PanelText(5), Playing(Songs()[2]));

    // Cancel leaves the song that plays alone.
    choose = 0;
    ok = false;
    // Cancel with row 0 chosen leaves the third song playing and the player on its file.
    window->Item("MusicPlaylist1")->trigger();
    EXPECT_EQ(window->PanelText(5), Playing(Songs()[2]));
    EXPECT_EQ(window->Music()->MediaPlayer1().FileName(), Songs()[2]);
}

TEST_F(MusicTest, ASavedPlaylistWithMusicOnPlaysItsFirstSongOnceTheTableIsPainted)
{
    // Kept past the first window so the later windows can look in the same folder.
    QString appData;
    {
        auto window = Start();
        ASSERT_TRUE(window->Started());
        appData = window->AppDataPath();
        AddSongs(*window, Songs());
        // Save writes the playlist file; Savesettings1 keeps the music switch on for the next run.
        window->MusicDialog()->btnSaveClick();
        window->Item("Savesettings1")->trigger();
    }
    ASSERT_EQ(QDir(appData).entryList({"*.ini"}, QDir::Files, QDir::Name), QStringList{"Playlist.ini"});
    // Read back whatever the capitals of its name.
    ASSERT_TRUE(QFile::rename(QDir(appData).filePath("Playlist.ini"), QDir(appData).filePath("PLAYLIST.INI")));

    auto window = Start();
    ASSERT_TRUE(window->Started());
    EXPECT_EQ(window->Music(), nullptr) << "the playlist and the player were made before the first paint";
    EXPECT_TRUE(window->PanelText(5).isEmpty());
    // Showing the window paints the table, and that paint starts the first song.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ASSERT_TRUE(PanelBecomes(*window, Playing(Songs()[0]), kSongMs)) << window->PanelText(5).toStdString();
    ASSERT_NE(window->Music(), nullptr);
    EXPECT_TRUE(window->Music()->MediaPlayer1().Created());
    EXPECT_EQ(Selected(*window->MusicDialog()), QList<int>{0});
    EXPECT_EQ(window->MusicDialog()->Songs(), Songs());
    // Saving again must write into PLAYLIST.INI rather than create a second Playlist.ini.
    window->MusicDialog()->btnSaveClick();
    EXPECT_EQ(QDir(appData).entryList({"*.ini"}, QDir::Files), QStringList{"PLAYLIST.INI"})
        << "saved over the file read";
    // Destroys the first window before the next Start.
    window.reset();

    // With the music off nothing is made, also once the table is painted.
    {
        auto off = Start();
        // Music off, saved, so the next run starts with the music off.
        off->Item("Musicon1")->trigger();
        off->Item("Savesettings1")->trigger();
    }
    window = Start();
    ASSERT_FALSE(window->Item("Musicon1")->isChecked());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // 300 ms gives any start triggered by the paint time to happen before the checks.
    QTest::qWait(300);
    EXPECT_EQ(window->Music(), nullptr);
    EXPECT_TRUE(window->PanelText(5).isEmpty());
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("\n").toStdString();
}

} // namespace
