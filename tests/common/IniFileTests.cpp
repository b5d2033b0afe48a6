// The small initialisation files: names without regard to case, values as they stand, any line end
// read and CR LF written, a key's line replaced in place.
#include "IniFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// The input mixes a lone CR, LF and CR LF as line ends. The note before the first section is kept
// as a line. Section and key names are matched without regard to case, so "rows"/"ROW1" finds
// "[Rows]"/"Row1".
TEST(IniFile, ReadsWhatIsWrittenAndKeepsTheRestOfTheFile)
{
    const common::IniFile read = common::IniFile::Parse("; a note\r[Rows]\nRow1=[1,3,-1],[2,0,0]\r\nrow2 = x=y\r\n[Other]\nRow1=other\n");
    EXPECT_EQ(read.Value("rows", "ROW1"), "[1,3,-1],[2,0,0]") << "no quoting, no list splitting";
    EXPECT_EQ(read.Value("Rows", "Row2"), " x=y") << "the value after the first =, as it stands";
    EXPECT_EQ(read.Value("Other", "Row1"), "other");
    EXPECT_EQ(read.Value("Rows", "Row3", "none"), "none");
    EXPECT_EQ(read.Value("Missing", "Row1", "none"), "none");

    common::IniFile file = read;
    // An existing key's line is rewritten where it stands, and an empty value still leaves
    // "Row1=". A key missing from its section goes after that section's last line, before
    // "[Other]". A section missing from the file is added at the end.
    file.SetValue("ROWS", "Row1", "");
    file.SetValue("Rows", "Row3", "[13,1,0]");
    file.SetValue("New", "Key", "v");
    // Every line is written back with CR LF, including the note that ended in a lone CR.
    EXPECT_EQ(file.Bytes(), QByteArray("; a note\r\n[Rows]\r\nRow1=\r\nrow2 = x=y\r\nRow3=[13,1,0]\r\n[Other]\r\nRow1=other\r\n"
                                       "[New]\r\nKey=v\r\n"));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("game.ini");
    ASSERT_TRUE(file.Write(path).Ok());
    const common::Result<common::IniFile> back = common::IniFile::Read(path);
    ASSERT_TRUE(back.Ok()) << back.Reason().toStdString();
    EXPECT_EQ(back->Bytes(), file.Bytes());

    // A missing path is not an error and gives an empty file, but a folder fails both on reading
    // and on writing.
    const common::Result<common::IniFile> none = common::IniFile::Read(folder.filePath("none.ini"));
    ASSERT_TRUE(none.Ok()) << "a file that does not exist reads as an empty file";
    EXPECT_TRUE(none->Bytes().isEmpty());
    EXPECT_FALSE(common::IniFile::Read(folder.path()).Ok()) << "a folder is no file";
    EXPECT_FALSE(file.Write(folder.path()).Ok());
}

TEST(IniFile, ListsTheKeysOfOneSectionInTheirOrder)
{
    // The section is matched without regard to case. Keys come in file order, and a repeated key
    // is listed each time it appears.
    const common::IniFile file =
        common::IniFile::Parse("[Menu-176]\r\n1=Corners\r\n\r\n; no key\r\n3=Third\r\n1=again\r\n[menu-88]\r\nx=1\r\n");
    EXPECT_EQ(file.Keys("MENU-176"), QStringList({"1", "3", "1"})) << "blank and plain lines are no keys";
    EXPECT_EQ(file.Keys("Menu-88"), QStringList({"x"}));
    EXPECT_TRUE(file.Keys("Menu-44").isEmpty());
}

TEST(IniFile, ListsItsSectionsAndTheLinesOfNoSection)
{
    // Stray lines are key lines before any section, lines with no "=", keys with an empty name,
    // and an unclosed section header. Notes, empty lines and lines of only spaces are not stray.
    const common::IniFile file = common::IniFile::Parse("orphan=1\r\n[A]\r\nx=1\r\n; note\r\n\r\n  \r\ngarbage\r\n=nameless\r\n"
                                                        "[b]\r\n[A]\r\ny=2\r\n[cut short");
    EXPECT_EQ(file.Sections(), QStringList({"A", "b", "A"})) << "in the order of the file, twice when written twice";
    EXPECT_EQ(file.StrayLines(), QStringList({"orphan=1", "garbage", "=nameless", "[cut short"}));
    EXPECT_TRUE(common::IniFile::Parse("; only a note\r\n[S]\r\nk=v\r\n").StrayLines().isEmpty());
    EXPECT_TRUE(common::IniFile::Parse("").Sections().isEmpty());
}

} // namespace
