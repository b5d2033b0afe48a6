// The game's settings record through an ini file standing in for the store.
#include "GameSettings.h"
#include "SettingsKey.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace tablino;

namespace {

class GameSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An assertion failing in SetUp stops the test body from running, so no test works on a
        // path inside a folder that was never made.
        ASSERT_TRUE(folder_.isValid());
        // Only a path so far. The file appears when a SettingsKey on it is flushed.
        file_ = folder_.filePath("settings.ini");
        // The installer's helper has registered the installation: the key exists.
        SettingsKey key(file_);
        key.WriteDefaultValue(QStringLiteral("/opt/tablino"));
        ASSERT_TRUE(key.Flush());
    }
    // Writes raw name and value strings without going through WriteGameSettings. Tests use it to
    // plant old spellings and malformed values exactly as a hand-edited or older file would hold
    // them. Each call adds to what is already stored or overwrites it; a test that needs a clean
    // file removes it first.
    void Store(const std::vector<std::pair<QString, QString>> &values)
    {
        SettingsKey key(file_);
        for (const auto &[name, value] : values)
            key.WriteString(name, value);
        // A failing ASSERT in this void helper returns only from the helper, not from the calling
        // test.
        ASSERT_TRUE(key.Flush());
    }
    // Opens a fresh key on every call, so each read sees what was last flushed to the file. The
    // default GameKnown is empty, and AGameTheProgramLacksReadsAsTheDefaultGame shows that an
    // empty one takes any game.
    GameSettings Read(const GameKnown &known = {}) const { return ReadGameSettings(SettingsKey(file_), known); }
    // The raw text of the file, to see how names are spelt.
    QString Text() const
    {
        QFile file(file_);
        // If the file cannot be opened, this returns empty text, so the spelling checks fail
        // instead of reading nothing silently.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir folder_;
    QString file_;
};

// Moves every field whose default is checked in BeforeTheFirstSave away from that default. For
// example, Level goes from C to A and SelectColor from 0xFFFFFF to 0. A field that is not written
// or not read back therefore shows up as a mismatch.
GameSettings Unusual()
{
    GameSettings settings;
    settings.GamePlayed = QStringLiteral("SPIDER");
    settings.Level = QStringLiteral("A");
    // The space checks that a path with a space survives the round trip whole.
    settings.Cardset = QStringLiteral("/cards/My Deck.dvp");
    settings.BackgroundPic = QStringLiteral("/pictures/felt.jpg");
    settings.BackgroundColor = 0x123456;
    // Zero is a real colour here. It must come back as 0 and not be mistaken for a missing value.
    settings.SelectColor = 0;
    settings.Sound = false;
    settings.Music = false;
    settings.DragDrop = false;
    settings.AmigaColors = true;
    settings.Score = QStringLiteral("Vegas");
    settings.Timed = true;
    return settings;
}

// Compares the twelve stored fields. Saved and CardsetDir are left out because tests check them on
// their own terms.
void ExpectSame(const GameSettings &read, const GameSettings &written)
{
    EXPECT_EQ(read.GamePlayed, written.GamePlayed);
    EXPECT_EQ(read.Level, written.Level);
    EXPECT_EQ(read.Cardset, written.Cardset);
    EXPECT_EQ(read.BackgroundPic, written.BackgroundPic);
    EXPECT_EQ(read.BackgroundColor, written.BackgroundColor);
    EXPECT_EQ(read.SelectColor, written.SelectColor);
    EXPECT_EQ(read.Sound, written.Sound);
    EXPECT_EQ(read.Music, written.Music);
    EXPECT_EQ(read.DragDrop, written.DragDrop);
    EXPECT_EQ(read.AmigaColors, written.AmigaColors);
    EXPECT_EQ(read.Score, written.Score);
    EXPECT_EQ(read.Timed, written.Timed);
}

// The writing key lives in its own block, so it is gone before Read opens a new one on the same
// file.
TEST_F(GameSettingsTest, WhatIsWrittenIsReadBack)
{
    {
        SettingsKey key(file_);
        ASSERT_TRUE(WriteGameSettings(key, Unusual()));
    }
    const GameSettings read = Read();
    EXPECT_TRUE(read.Saved);
    ExpectSame(read, Unusual());
    EXPECT_TRUE(read.CardsetDir.isEmpty()) << "the browser's folder is the browser's to write";
    EXPECT_EQ(SettingsKey(file_).DefaultValue(), "/opt/tablino") << "the installation stays registered";

    // And once more, with every switch and colour turned back.
    GameSettings other;
    other.GamePlayed = QStringLiteral("FREECEL");
    other.Cardset = QStringLiteral("/cards/other.dova");
    {
        SettingsKey key(file_);
        ASSERT_TRUE(WriteGameSettings(key, other));
    }
    ExpectSame(Read(), other);
}

TEST_F(GameSettingsTest, BeforeTheFirstSaveEverythingButTheBrowsersFolderIsTheDefault)
{
    // Nothing here stores GamePlayed. The expectations show that without it the record counts as
    // never saved: Level, Sound, colour and cardset read as their defaults, while the browser's
    // CardsetDir is still read.
    Store({{"Level", "A"}, {"Sound", "0"}, {"Backgroundcolor", "255"}, {"Cardset", "/cards/x.dvp"},
           {"CardsetDir", "/cards"}});
    const GameSettings read = Read();
    EXPECT_FALSE(read.Saved);
    ExpectSame(read, GameSettings());
    EXPECT_EQ(read.CardsetDir, "/cards");
    // The defaults themselves.
    const GameSettings defaults;
    EXPECT_EQ(defaults.GamePlayed, "KLONDIKE");
    EXPECT_EQ(defaults.Level, "C");
    EXPECT_EQ(defaults.BackgroundColor, 0x804010u);
    EXPECT_EQ(defaults.SelectColor, 0xFFFFFFu);
    EXPECT_TRUE(defaults.Sound && defaults.Music && defaults.DragDrop && !defaults.AmigaColors);
    EXPECT_EQ(defaults.Score, "Normal");
    EXPECT_FALSE(defaults.Timed);
}

// Each case stores a single value next to a valid game. Together the cases show the rules: colours
// must be plain decimal from 0 to 16777215 (0xFFFFFF), with surrounding spaces allowed. Switches
// accept forms like 0, 1, true and False. Names and Score values are matched regardless of case.
// Anything else keeps the default.
TEST_F(GameSettingsTest, ValuesOfTheWrongTypeReadAsTheirDefaults)
{
    struct Case {
        const char *name, *stored;
        std::function<bool(const GameSettings &)> holds;
    } cases[] = {
        {"Level", "Z", [](const GameSettings &s) { return s.Level == "C"; }},
        {"Level", "a", [](const GameSettings &s) { return s.Level == "C"; }},
        {"Level", "B", [](const GameSettings &s) { return s.Level == "B"; }},
        {"Backgroundcolor", "abc", [](const GameSettings &s) { return s.BackgroundColor == 0x804010u; }},
        {"Backgroundcolor", "16777216", [](const GameSettings &s) { return s.BackgroundColor == 0x804010u; }},
        {"Backgroundcolor", "0x10", [](const GameSettings &s) { return s.BackgroundColor == 0x804010u; }},
        {"Backgroundcolor", " 16777215 ", [](const GameSettings &s) { return s.BackgroundColor == 0xFFFFFFu; }},
        {"Selectcolor", "-5", [](const GameSettings &s) { return s.SelectColor == 0xFFFFFFu; }},
        {"Selectcolor", "0", [](const GameSettings &s) { return s.SelectColor == 0u; }},
        {"Sound", "loud", [](const GameSettings &s) { return s.Sound; }},
        {"Sound", "0", [](const GameSettings &s) { return !s.Sound; }},
        {"Sound", "False", [](const GameSettings &s) { return !s.Sound; }},
        {"dragndrop", "", [](const GameSettings &s) { return s.DragDrop; }},
        {"Dragndrop", "2", [](const GameSettings &s) { return s.DragDrop; }},
        {"amigacolors", "yes please", [](const GameSettings &s) { return !s.AmigaColors; }},
        {"AMIGACOLORS", "true", [](const GameSettings &s) { return s.AmigaColors; }},
        {"Music", "?", [](const GameSettings &s) { return s.Music; }},
        {"Music", " 0", [](const GameSettings &s) { return !s.Music; }},
        {"Score", "Timed", [](const GameSettings &s) { return s.Score == "Normal"; }},
        {"Score", "", [](const GameSettings &s) { return s.Score == "Normal"; }},
        {"Score", "vegas", [](const GameSettings &s) { return s.Score == "Vegas"; }},
        {"score", "NONE", [](const GameSettings &s) { return s.Score == "None"; }},
        {"Timed", "soon", [](const GameSettings &s) { return !s.Timed; }},
        {"Timed", "1", [](const GameSettings &s) { return s.Timed; }},
    };
    for (const Case &c : cases) {
        // The file is removed first so the previous case's value cannot leak into this one.
        QFile::remove(file_);
        // GamePlayed marks the record as saved; without it every value would read as its default
        // whatever c.stored holds. Default keeps the key in existence.
        Store({{"Default", "/opt/tablino"}, {"GamePlayed", "KLONDIKE"}, {c.name, c.stored}});
        // The streamed name and value identify which case failed.
        EXPECT_TRUE(c.holds(Read())) << c.name << "=" << c.stored;
    }
}

TEST_F(GameSettingsTest, AGameTheProgramLacksReadsAsTheDefaultGame)
{
    // The judge compares case-sensitively. "spider" is therefore refused, which shows the stored
    // name reaches the judge unchanged.
    const GameKnown known = [](const QString &game) { return game == "KLONDIKE" || game == "SPIDER"; };
    for (const auto &[stored, read] : {std::pair{"SPIDER", "SPIDER"}, std::pair{"CHESS", "KLONDIKE"},
                                       std::pair{"spider", "KLONDIKE"}}) {
        // The file is not removed between rounds; each round overwrites GamePlayed and Level.
        Store({{"GamePlayed", stored}, {"Level", "A"}});
        const GameSettings settings = Read(known);
        EXPECT_EQ(settings.GamePlayed, read) << stored;
        // A refused game still counts as a saved record, and only the game falls back to KLONDIKE.
        EXPECT_TRUE(settings.Saved) << stored;
        EXPECT_EQ(settings.Level, "A") << stored << ": the other values are read all the same";
    }
    Store({{"GamePlayed", "CHESS"}});
    EXPECT_EQ(Read().GamePlayed, "CHESS") << "without a judge every game is taken";
}

// The file keeps the spellings "Save settings" has always written; an older file's other spellings are
// read, and replaced when the settings are saved.
TEST_F(GameSettingsTest, NamesAreWrittenAsTheyAlwaysWereAndOtherSpellingsAreRead)
{
    // Lower-case spellings as an older file may hold them. The reader accepts them, as the four
    // checks below show.
    Store({{"GamePlayed", "KLONDIKE"}, {"Backgroundpic", "/old.jpg"}, {"dragndrop", "0"}, {"amigacolors", "1"},
           {"backgroundcolor", "255"}});
    const GameSettings read = Read();
    EXPECT_EQ(read.BackgroundPic, "/old.jpg");
    EXPECT_FALSE(read.DragDrop);
    EXPECT_TRUE(read.AmigaColors);
    EXPECT_EQ(read.BackgroundColor, 255u);

    SettingsKey key(file_);
    ASSERT_TRUE(WriteGameSettings(key, read));
    const QString text = Text();
    // Score=Normal and Timed=0 also pin down the value forms written: the score by its capitalised
    // name, and false as 0.
    for (const char *written : {"GamePlayed=", "Level=", "BackgroundPic=", "Backgroundcolor=", "Selectcolor=",
                                "Sound=", "Music=", "Dragndrop=", "Amigacolors=", "Score=Normal", "Timed=0"})
        EXPECT_TRUE(text.contains(QLatin1String(written))) << written << " in\n" << text.toStdString();
    // After the save the old spellings are gone from the file, not left beside the new ones.
    for (const char *replaced : {"Backgroundpic=", "dragndrop=", "amigacolors=", "backgroundcolor="})
        EXPECT_FALSE(text.contains(QLatin1String(replaced))) << replaced << " in\n" << text.toStdString();
    // The carried-over values keep their meaning under the new spelling.
    EXPECT_TRUE(text.contains(QLatin1String("Dragndrop=0"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("Amigacolors=1"))) << text.toStdString();
}

TEST_F(GameSettingsTest, WithoutACardsetTheSavedOneStays)
{
    Store({{"GamePlayed", "KLONDIKE"}, {"Cardset", "/cards/saved.dvp"}});
    GameSettings settings = Unusual();
    // An empty Cardset in the record leaves the stored one untouched instead of clearing it.
    settings.Cardset.clear();
    SettingsKey key(file_);
    ASSERT_TRUE(WriteGameSettings(key, settings));
    EXPECT_EQ(Read().Cardset, "/cards/saved.dvp");
}

TEST_F(GameSettingsTest, NothingIsWrittenWhereNoKeyExists)
{
    const QString absent = folder_.filePath("absent.ini");
    SettingsKey game(absent);
    // A key on a file that does not exist refuses both writes. The next check shows it creates no
    // file either.
    EXPECT_FALSE(WriteGameSettings(game, Unusual()));
    EXPECT_FALSE(WriteCardsetDir(game, "/cards"));
    EXPECT_FALSE(QFile::exists(absent));

    SettingsKey key(file_);
    // On an existing key the browser's folder is written by itself.
    ASSERT_TRUE(WriteCardsetDir(key, "/cards/mine"));
    EXPECT_EQ(Read().CardsetDir, "/cards/mine");
    EXPECT_FALSE(Read().Saved) << "the browser's folder alone is no saved game";
}

// The editor and the installer's helper open a program's key by its names, whatever the running
// program is called.
TEST(SettingsKeyByName, OpensTheKeyOfTheNamedProgram)
{
    QStandardPaths::setTestModeEnabled(true); // never the user's own settings
    // The process id keeps the store name unique, so runs going on at once do not share a file.
    const QString application = QStringLiteral("settings-tests-%1").arg(QCoreApplication::applicationPid());
    {
        SettingsKey key(kOrganisation, application);
        // A store under a fresh name does not exist yet, so the key reports it is not open until
        // something is written.
        EXPECT_FALSE(key.IsOpen());
        key.WriteDefaultValue(QStringLiteral("/usr/share/deckwerk"));
        ASSERT_TRUE(key.Flush());
    }
    SettingsKey again(kOrganisation, application);
    EXPECT_TRUE(again.IsOpen());
    EXPECT_EQ(again.DefaultValue(), "/usr/share/deckwerk");
    // Reading with QSettings directly confirms that the by-name key uses the same organisation and
    // application store, and the entry name "Default".
    QSettings store(kOrganisation, application);
    EXPECT_EQ(store.value("Default").toString(), "/usr/share/deckwerk");
    // Removes the store so the run leaves nothing behind.
    QFile::remove(store.fileName());
}

} // namespace
