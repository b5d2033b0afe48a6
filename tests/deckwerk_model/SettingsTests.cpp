// The editor's values in its settings key, and the small rules of its start.
#include "EditorSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace deckwerk {
namespace {

TEST(UserSettings, QualityIs95WhenAbsentEmptyOrNoNumberAndStaysWithin0To100)
{
    struct Case {
        const char *text;
        int32_t quality;
    };
    // The text is trimmed first, so " 0 " gives 0. Only whole numbers count, so "40.5" falls back
    // to 95 like "abc". Out-of-range numbers are clamped, not rejected: 150 becomes 100 and −5
    // becomes 0.
    for (const Case &c : {Case{"", 95}, Case{"40", 40}, Case{" 0 ", 0}, Case{"100", 100}, Case{"abc", 95},
                          Case{"150", 100}, Case{"-5", 0}, Case{"40.5", 95}})
        EXPECT_EQ(QualityFromText(QString::fromLatin1(c.text)), c.quality) << "\"" << c.text << "\"";
}

TEST(UserSettings, AreReadAndWrittenInTheEditorsKey)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString store = dir.filePath("deckwerk.conf");
    {
        tablino::SettingsKey key(store);
        key.WriteDefaultValue("/opt/deckwerk");
        ASSERT_TRUE(key.Flush());
        EXPECT_EQ(ReadUserSettings(key), TUserSettings{}) << "nothing stored: empty texts, quality 95";
        key.WriteString("quality", "40");
        EXPECT_EQ(ReadUserSettings(key).Quality, 40);
        // Writing returns false on failure, and that must not happen for a writable temporary
        // folder.
        ASSERT_TRUE(WriteUserSettings(key, {"Ann", "ann@example.org", "example.org", 70}));
    }
    tablino::SettingsKey key(store);
    EXPECT_EQ(ReadUserSettings(key), (TUserSettings{"Ann", "ann@example.org", "example.org", 70}));
    EXPECT_EQ(key.ReadString("Quality"), "70") << "stored as text";
    EXPECT_EQ(key.DefaultValue(), "/opt/deckwerk") << "the program folder is left alone";
}

TEST(StartUp, JoinsTheArgumentsOfAPathWithBlanks)
{
    // The arguments are joined with single blanks, so a path that was split at its space is put
    // back together. No arguments give an empty string.
    EXPECT_EQ(StartFileFromArguments({"C:\\My", "Projects\\deck.dvpprj"}), "C:\\My Projects\\deck.dvpprj");
    EXPECT_EQ(StartFileFromArguments({"deck.dvpprj"}), "deck.dvpprj");
    EXPECT_TRUE(StartFileFromArguments({}).isEmpty());
}

TEST(StartUp, ShowsTheImportItemOnlyWithTheMarkerFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Only the existence of dova.txt in the given folder decides, and an empty file is enough.
    EXPECT_FALSE(ImportMenuShown(dir.path()));
    QFile marker(QDir(dir.path()).filePath("dova.txt"));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    EXPECT_TRUE(ImportMenuShown(dir.path()));
}

} // namespace
} // namespace deckwerk
