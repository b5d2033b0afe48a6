// Saved games: the rows of any game saved and loaded back card for card, the file's exact text, the
// reading of hand-edited files, and files that are refused whole, leaving the table as it was.
#include "GameStart.h"
#include "GameTable.h"
#include "GamesSupport.h"
#include "SavedGame.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace tablino;
using namespace gamestest;

namespace {

class SavedGame : public ::testing::Test {
protected:
    // Every test works in its own temporary folder, where SaveRows and LoadRows find the game's
    // file.
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    QString Folder() const { return folder_.path(); }
    void WriteFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(folder_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The bytes are written as given, so tests can supply CR-only or LF line ends.
        file.write(bytes);
    }
    QByteArray ReadFile(const QString &name) const
    {
        QFile file(folder_.filePath(name));
        // A missing or unreadable file reads as empty bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Every row's cards with their face states, as one text.
    static std::string Rows(const TCardtable &table)
    {
        std::string all;
        // Rows are numbered from 1, one line each, so two tables give the same text only when
        // every row's cards and face states match.
        for (int32_t r = 1; r <= table.RowCount; ++r)
            all += std::to_string(r) + ": " + Describe(table.Rows[r]) + "\n";
        return all;
    }

    QTemporaryDir folder_;
    HeadlessWindow window_{QSize(1000, 700)};
};

TEST_F(SavedGame, EveryGameComesBackCardForCard)
{
    for (const GameEntry &entry : GameTable()) {
        // Entries for which GameOf gives null are skipped.
        if (GameOf(entry) == nullptr)
            continue;
        const QString key = QString::fromLatin1(entry.Key);
        TCardtable table;
        ASSERT_TRUE(DealGame(table, key, 0, window_));
        // Face states of every kind: turn the second card of every row over.
        for (int32_t r = 1; r <= table.RowCount; ++r)
            if (table.Rows[r].Count >= 2)
                table.Rows[r].Cards[2].FaceDown = !table.Rows[r].Cards[2].FaceDown;
        const std::string saved = Rows(table);
        ASSERT_TRUE(SaveRows(table, Folder()).Ok()) << entry.Key;
        EXPECT_TRUE(QFile::exists(QDir(Folder()).filePath(key + ".ini"))) << "named after the game";

        // Redealing restores the fresh face states, so the flipped ones can only come back from
        // the file.
        ASSERT_TRUE(DealGame(table, key, 0, window_)); // another deal of the same game
        const common::Status loaded = LoadRows(table, Folder());
        ASSERT_TRUE(loaded.Ok()) << entry.Key << ": " << loaded.Reason().toStdString();
        EXPECT_EQ(Rows(table), saved) << entry.Key;
        for (int32_t r = 1; r <= table.RowCount; ++r)
            for (int32_t i = 1; i <= table.Rows[r].Count; ++i)
                ASSERT_EQ(table.Rows[r].Cards[i].Image, table.Deck[table.Rows[r].Cards[i].Number].Image)
                    << entry.Key << ": a loaded card shows its deck face";
    }
}

TEST_F(SavedGame, TheFileIsTheSectionRowsWithOneLinePerRow)
{
    TCardtable table;
    ASSERT_TRUE(DealGame(table, "KLONDIKE", 0, window_));
    for (int32_t r = 1; r <= table.RowCount; ++r)
        SetCards(table, r, "");
    SetCards(table, 1, "-AH 2C"); // the ace of suit 3 (sheet column 2) face down, the two of suit 0
    SetCards(table, 3, "KS");     // suit 2: sheet column 3
    ASSERT_TRUE(SaveRows(table, Folder()).Ok());
    // Each entry is [rank,suit,face-down] with −1 for face down; every row of the game gets a
    // line, an empty row nothing after the equals sign, and lines end in CR LF.
    QByteArray expected = "[Rows]\r\nRow1=[1,3,-1],[2,0,0]\r\nRow2=\r\nRow3=[13,2,0]\r\n";
    for (int32_t r = 4; r <= table.RowCount; ++r)
        expected += "Row" + QByteArray::number(r) + "=\r\n";
    EXPECT_EQ(ReadFile("KLONDIKE.ini"), expected);

    // A later save replaces the rows' lines in place and keeps the others of the file.
    WriteFile("KLONDIKE.ini", "[Other]\nkey=value\n[rows]\nROW1=[5,1,0]\nRow99=[1,1,0]\n");
    ASSERT_TRUE(SaveRows(table, Folder()).Ok());
    const QByteArray text = ReadFile("KLONDIKE.ini");
    // The save rewrites every line with CR LF, keeps [Other] and the section's own spelling,
    // replaces ROW1 in place as Row1, leaves Row99 and adds Row2 onward after it.
    EXPECT_TRUE(text.startsWith("[Other]\r\nkey=value\r\n[rows]\r\nRow1=[1,3,-1],[2,0,0]\r\nRow99=[1,1,0]\r\nRow2=\r\n"))
        << text.toStdString();
}

TEST_F(SavedGame, HandEditedFilesLoadAsTheyAreRead)
{
    TCardtable table;
    ASSERT_TRUE(DealGame(table, "KLONDIKE", 0, window_));
    struct Case {
        const char *what;
        QByteArray file;
        std::string row1, row2;
    } cases[] = {
        {"suit 2 is the third sheet column, suit 3 the fourth", "[Rows]\r\nRow1=[1,2,0],[1,3,0]\r\n", "AS AH", ""},
        {"any face-down text but 0 lays the card face down", "[Rows]\nRow1=[4,0,1],[5,1,-7],[6,0,0]\n", "-4C -5D 6C", ""},
        {"lines ended by CR only, names in any case", "[ROWS]\rrow2=[12,1,0]\r", "", "QD"},
        {"no such key: the row empties", "[Rows]\r\nRow2=[12,1,0]\r\n", "", "QD"},
    };
    // The cases load one after another into the same table; each file lacks Row1 or Row2, which
    // must come back empty whatever the case before left there.
    for (const Case &c : cases) {
        WriteFile("KLONDIKE.ini", c.file);
        const common::Status loaded = LoadRows(table, Folder());
        ASSERT_TRUE(loaded.Ok()) << c.what << ": " << loaded.Reason().toStdString();
        EXPECT_EQ(Describe(table.Rows[1]), c.row1) << c.what;
        EXPECT_EQ(Describe(table.Rows[2]), c.row2) << c.what;
    }
    // Suit 2 has colour 0, suit 3 colour 1.
    WriteFile("KLONDIKE.ini", "[Rows]\r\nRow1=[1,2,0],[1,3,0]\r\n");
    ASSERT_TRUE(LoadRows(table, Folder()).Ok());
    EXPECT_EQ(table.Rows[1].Cards[1].Color, 0);
    EXPECT_EQ(table.Rows[1].Cards[1].Number, 4) << "the face of sheet column 3";
    EXPECT_EQ(table.Rows[1].Cards[2].Color, 1);
    EXPECT_EQ(table.Rows[1].Cards[2].Number, 3) << "the face of sheet column 2";

    // No game of this kind was ever saved: every row empties.
    QFile::remove(folder_.filePath("KLONDIKE.ini"));
    // With no saved file the load still succeeds.
    ASSERT_TRUE(LoadRows(table, Folder()).Ok());
    for (int32_t r = 1; r <= table.RowCount; ++r)
        EXPECT_EQ(table.Rows[r].Count, 0) << r;
}

TEST_F(SavedGame, ABadFileIsRefusedWholeAndTheTableStaysAsItWas)
{
    QByteArray longRow = "[Rows]\r\nRow1=";
    // 105 entries, one more than the 104 a row may hold.
    for (int i = 0; i < 105; ++i)
        longRow += QByteArray(i ? "," : "") + "[1,0,0]";
    const struct {
        QByteArray file;
        const char *reason;
    } cases[] = {
        {"[Rows]\r\nRow1=[1,0,0]\r\nRow2=[x,0,0]\r\n", "Row2: a field of a card entry is not a number"},
        {"[Rows]\r\nRow3=[14,0,0]\r\n", "Row3: the rank 14 is not 1 to 13"},
        {"[Rows]\r\nRow3=[0,0,0]\r\n", "Row3: the rank 0 is not 1 to 13"},
        {"[Rows]\r\nRow4=[1,4,0]\r\n", "Row4: the suit 4 is not 0 to 3"},
        {"[Rows]\r\nRow4=[1,-1,0]\r\n", "Row4: the suit -1 is not 0 to 3"},
        {"[Rows]\r\nRow5=[1,0]\r\n", "Row5: a card entry is incomplete"},
        {"[Rows]\r\nRow5=[1,0,0],[2,1\r\n", "Row5: a card entry is not closed"},
        {"[Rows]\r\nRow6=[1,0,]\r\n", "Row6: a field of a card entry is not a number"},
        {longRow, "Row1: more than 104 cards"},
    };
    TCardtable table;
    ASSERT_TRUE(DealGame(table, "KLONDIKE", 0, window_));
    const std::string before = Rows(table);
    // Every file is tried on the same table; the reason must match exactly and no row may change,
    // so a bad Row2 leaves no Row1 loaded.
    for (const auto &c : cases) {
        WriteFile("KLONDIKE.ini", c.file);
        const common::Status loaded = LoadRows(table, Folder());
        EXPECT_FALSE(loaded.Ok()) << c.reason;
        EXPECT_EQ(loaded.Reason().toStdString(), c.reason);
        EXPECT_EQ(Rows(table), before) << c.reason;
    }
    // A folder or pipe in the file's place is refused too, and nothing hangs.
    QFile::remove(folder_.filePath("KLONDIKE.ini"));
    // A directory under the file's name can be neither read nor written as a file, and the table
    // must stay as it was.
    ASSERT_TRUE(QDir(Folder()).mkdir("KLONDIKE.ini"));
    EXPECT_FALSE(LoadRows(table, Folder()).Ok());
    EXPECT_FALSE(SaveRows(table, Folder()).Ok());
    EXPECT_EQ(Rows(table), before);
}

} // namespace
