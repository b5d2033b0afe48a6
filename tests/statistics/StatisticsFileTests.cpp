// The statistics file: read back as written; a damaged or hand-edited one read as far as it can be,
// every number held to its limits and the counts of a kind made to agree, each fault named.
#include "StatisticsFile.h"
#include "StatisticsStore.h"

#include <gtest/gtest.h>

using namespace tablino;

namespace {

// Index of the kind for a game key and level, or -1 for none; the empty default level serves games
// without levels.
int Kind(const Statistics &statistics, const char *game, const char *level = "")
{
    return statistics.KindOf(QString::fromLatin1(game), QString::fromLatin1(level));
}

// Statistics with something in every field: two kinds played, one won, a deal left unwon.
Statistics Played()
{
    Statistics statistics;
    // The first KLONDIKE-A deal counts as played at this step and is won in 184 seconds with a
    // score of 2300.
    statistics.DealStarted("KLONDIKE", "A");
    statistics.StepMade();
    statistics.Won(184, 2300);
    statistics.DealStarted("KLONDIKE", "A");
    // A win without a step still counts its deal as played; with no score and a slower time, the
    // kind ends at Played=2, Won=2, Streak=2, FastestWin=184, BestScore=2300.
    statistics.Won(200, std::nullopt);
    // Freecell has no levels, so its one kind takes this deal whatever the level; played at its
    // step and never won, it is the deal the file names as Unfinished.
    statistics.DealStarted("FREECEL", "C");
    statistics.StepMade();
    statistics.SetVegas(-104);
    return statistics;
}

// A file as the program writes it, with the section of `kind` replaced by `section` (its header
// included).
QByteArray WithSection(const char *kind, const QByteArray &section)
{
    QByteArray bytes = StatisticsBytes(Played());
    const QByteArray header = QByteArray("[") + kind + "]\r\n";
    const qsizetype start = bytes.indexOf(header);
    // The match is the line break before the following '[', plus two, so the replaced range ends
    // with this section's last line break and `section` must end with one too.
    const qsizetype end = bytes.indexOf("\r\n[", start + 1) + 2;
    bytes.replace(start, end - start, section);
    return bytes;
}

// Bytes as written in the source, zero bytes included.
template <size_t N>
QByteArray Raw(const char (&text)[N])
{
    // N counts the literal's closing zero, which is dropped; the given length keeps zero bytes
    // inside the text.
    return QByteArray(text, qsizetype(N - 1));
}

// The section of KLONDIKE-A with these values, in the order the program writes them.
QByteArray KlondikeEasy(const char *played, const char *won, const char *streak, const char *longest,
                        const char *fastest, const char *best)
{
    // Values go in as given, so a case can write text that is no number, or an empty value for no
    // time or score.
    return QByteArray("[KLONDIKE-A]\r\nPlayed=") + played + "\r\nWon=" + won + "\r\nStreak=" + streak +
           "\r\nLongestStreak=" + longest + "\r\nFastestWin=" + fastest + "\r\nBestScore=" + best + "\r\n";
}

QString Problems(const StatisticsRead &read) { return read.Problems.join(QLatin1Char('\n')); }

TEST(StatisticsFile, ReadsBackWhatItWrites)
{
    const Statistics written = Played();
    const QByteArray bytes = StatisticsBytes(written);
    const StatisticsRead read = ParseStatistics(bytes);
    EXPECT_TRUE(read.Problems.isEmpty()) << Problems(read).toStdString();
    // Writing what was read gives back the very same bytes.
    EXPECT_EQ(StatisticsBytes(read.Value), bytes);
    for (size_t i = 0; i < written.Kinds().size(); ++i)
        EXPECT_EQ(read.Value.Record(int(i)), written.Record(int(i))) << written.Kinds()[i].Name().toStdString();
    EXPECT_EQ(read.Value.Vegas(), -104);
    // The kind of the deal left unwon is read back from Unfinished= in [Totals].
    EXPECT_EQ(read.Value.DealKind(), Kind(written, "FREECEL")) << "the deal left unwon";
    EXPECT_TRUE(read.Value.DealPlayed());

    EXPECT_TRUE(bytes.contains("[KLONDIKE-A]\r\nPlayed=2\r\nWon=2\r\nStreak=2\r\nLongestStreak=2\r\nFastestWin=184\r\n"
                               "BestScore=2300\r\n"));
    // A kind never played is written too; an empty FastestWin or BestScore means none.
    EXPECT_TRUE(bytes.contains("[KLONDIKE-B]\r\nPlayed=0\r\nWon=0\r\nStreak=0\r\nLongestStreak=0\r\nFastestWin=\r\n"
                               "BestScore=\r\n"));
    // Unfinished names the game key alone, as Freecell has no level.
    EXPECT_TRUE(bytes.endsWith("[Totals]\r\nVegas=-104\r\nUnfinished=FREECEL\r\n"));
}

TEST(StatisticsFile, ADealLeftUnwonInTheFileBreaksItsStreakWhenTheNextDealStarts)
{
    Statistics won;
    won.DealStarted("GOLF", "");
    won.Won(20, std::nullopt);
    won.DealStarted("GOLF", "");
    won.StepMade(); // the program ends here
    StatisticsRead read = ParseStatistics(StatisticsBytes(won));
    ASSERT_TRUE(read.Problems.isEmpty()) << Problems(read).toStdString();
    const int golf = Kind(won, "GOLF");
    // The one win's streak is read back; the deal left unwon has not broken it yet.
    EXPECT_EQ(read.Value.Record(golf).Streak, 1);
    // Starting the next deal ends the unwon deal named in the file; Played stays 2, as that deal
    // was counted at its step before it was written.
    read.Value.DealStarted("GOLF", ""); // the next start of the program
    EXPECT_EQ(read.Value.Record(golf).Streak, 0);
    EXPECT_EQ(read.Value.Record(golf).Played, 2);

    // A deal that was won, or never played, leaves no deal behind.
    Statistics done;
    done.DealStarted("GOLF", "");
    done.Won(20, std::nullopt);
    EXPECT_TRUE(StatisticsBytes(done).contains("Unfinished=\r\n"));
}

TEST(StatisticsFile, TakesAHandEditedFileThatKeepsTheLayout)
{
    // Lowercase names, LF line breaks, a ';' comment line, a blank line, spaces about a value and
    // a '+' sign are all taken without a problem.
    const QByteArray edited =
        "; my statistics\n[klondike-c]\nplayed = 7\nWON=3\nStreak=1\nLongestStreak=2\nFastestWin= 99\n"
        "BestScore=\n\n[Totals]\nVegas=+15\nUnfinished=\n";
    const StatisticsRead read = ParseStatistics(edited);
    EXPECT_TRUE(read.Problems.isEmpty()) << Problems(read).toStdString();
    const GameRecord &record = read.Value.Record(Kind(read.Value, "KLONDIKE", "C"));
    EXPECT_EQ(record.Played, 7);
    EXPECT_EQ(record.Won, 3);
    EXPECT_EQ(record.FastestWin, 99);
    EXPECT_EQ(read.Value.Vegas(), 15);
}

// A damaged file: what each fault reads as, and that the rest of the file is still read.
struct DamageCase {
    // Also the test's name, with every character that is no letter or digit made '_'.
    const char *Name;
    QByteArray Bytes;
    const char *Problem;      // found in the first problem named
    GameRecord KlondikeA;     // what is read of the kind KLONDIKE-A
    bool FreecellKept = true; // the section of Freecell, after the damage, is still read
};

// Fields in GameRecord's order; time and score default to none, as for a kind never won.
GameRecord Counts(int32_t played, int32_t won, int32_t streak, int32_t longest, std::optional<int32_t> fastest = {},
                  std::optional<int32_t> best = {})
{
    return GameRecord{played, won, streak, longest, fastest, best};
}

// KLONDIKE-A as Played() leaves it, expected wherever the damage lies outside that section.
const GameRecord kWritten = Counts(2, 2, 2, 2, 184, 2300);

std::vector<DamageCase> DamageCases()
{
    const QByteArray file = StatisticsBytes(Played());
    // A value out of range or no number reads as 0, and the counts are then made to agree: with
    // Played=-3, Won 2 is held to the 0 played, the streaks to 0 wins, and time and score are
    // dropped without a win; Won=9 of 4 played becomes 4; LongestStreak=7 of 6 won becomes 6. A
    // key given twice keeps its first value.
    return {
        {"a count below zero", WithSection("KLONDIKE-A", KlondikeEasy("-3", "2", "2", "2", "184", "2300")),
         "Played=\"-3\" is not a whole number from 0 to 100000000", Counts(0, 0, 0, 0)},
        {"more won than played", WithSection("KLONDIKE-A", KlondikeEasy("4", "9", "1", "3", "184", "")),
         "more deals won (9) than played (4)", Counts(4, 4, 1, 3, 184)},
        {"a longest streak beyond the wins", WithSection("KLONDIKE-A", KlondikeEasy("8", "6", "5", "7", "1", "0")),
         "longest streak (7) longer than the deals won (6)", Counts(8, 6, 5, 6, 1, 0)},
        {"a fastest win without a win", WithSection("KLONDIKE-A", KlondikeEasy("8", "0", "0", "0", "12", "")),
         "fastest win or best score without a deal won", Counts(8, 0, 0, 0)},
        {"an absurd count",
         WithSection("KLONDIKE-A", KlondikeEasy("99999999999999999999", "2", "2", "2", "184", "2300")),
         "Played=\"99999999999999999999\" is not", GameRecord{}},
        {"a word for a number", WithSection("KLONDIKE-A", KlondikeEasy("two", "0", "0", "0", "", "")),
         "Played=\"two\" is not", GameRecord{}},
        {"a key missing",
         WithSection("KLONDIKE-A",
                     "[KLONDIKE-A]\r\nPlayed=5\r\nWon=1\r\nStreak=1\r\nLongestStreak=1\r\nBestScore=\r\n"),
         "[KLONDIKE-A] lacks FastestWin", Counts(5, 1, 1, 1)},
        {"a key twice",
         WithSection("KLONDIKE-A", "[KLONDIKE-A]\r\nPlayed=5\r\nWon=1\r\nWon=5\r\nStreak=1\r\nLongestStreak="
                                   "1\r\nFastestWin=\r\nBestScore=\r\n"),
         "has Won twice", Counts(5, 1, 1, 1)},
        {"an unknown game", file + "[SOLITAIRE-Z]\r\nPlayed=1\r\n", "the section [SOLITAIRE-Z] names no game",
         kWritten},
        {"an unfinished deal of no game",
         file.left(file.indexOf("[Totals]")) + "[Totals]\r\nVegas=3\r\nUnfinished=CHESS\r\n",
         "Unfinished=\"CHESS\" names no game", kWritten},
        {"a Vegas total beyond its limit", file.left(file.indexOf("Vegas=")) + "Vegas=-1000000001\r\nUnfinished=\r\n",
         "Vegas=\"-1000000001\" is not a whole number from -1000000000 to 1000000000", kWritten},
        {"cut short in a line", file.left(file.indexOf("Won=", file.indexOf("[SPIDER-A]")) + 2),
         "the line \"Wo\" is no setting", kWritten},
        {"cut short between sections", file.left(file.indexOf("[Totals]")), "the file ends before its section [Totals]",
         kWritten},
        {"garbage lines", Raw("\x01\x02\x7f\x9bzz\r\n") + file, "the line \"????zz\" is no setting", kWritten},
        {"nothing at all", QByteArray(), "the file ends before its section [Totals]", GameRecord{}, false},
        {"binary garbage", Raw("\x89PNG\r\n\x1a\n\0\0\0\rIHDR[\x02]=\xff"), "the line \"?PNG\" is no setting",
         GameRecord{}, false},
    };
}

class DamagedFileTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedFileTest, IsReadAsFarAsItCanBeAndTheFaultNamed)
{
    const DamageCase &c = GetParam();
    const StatisticsRead read = ParseStatistics(c.Bytes);
    // Asserted, so Problems.first() below has something to read.
    ASSERT_FALSE(read.Problems.isEmpty()) << c.Name;
    EXPECT_TRUE(read.Problems.first().contains(QString::fromLatin1(c.Problem)))
        << c.Name << ": " << Problems(read).toStdString();
    EXPECT_EQ(read.Value.Record(Kind(read.Value, "KLONDIKE", "A")), c.KlondikeA) << c.Name;
    // Played() played Freecell once; 0 means its section could not be read.
    EXPECT_EQ(read.Value.Record(Kind(read.Value, "FREECEL")).Played, c.FreecellKept ? 1 : 0) << c.Name;
    // What was read is whole again: written and read back, it has no fault left.
    const StatisticsRead again = ParseStatistics(StatisticsBytes(read.Value));
    EXPECT_TRUE(again.Problems.isEmpty()) << c.Name << ": " << Problems(again).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Faults, DamagedFileTest, ::testing::ValuesIn(DamageCases()),
                         [](const ::testing::TestParamInfo<DamageCase> &info) {
                             // Test names take only letters, digits and '_', so "a key twice"
                             // becomes a_key_twice; the cast keeps a negative char out of
                             // std::isalnum.
                             std::string name = info.param.Name;
                             for (char &c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(StatisticsFile, NamesEveryFaultOfAFile)
{
    // One GOLF section with a number below zero, a word for a number, an unknown key and a second
    // [GOLF] header, then [Totals] without Unfinished.
    const QByteArray bytes = "[GOLF]\r\nPlayed=-1\r\nWon=x\r\nColour=red\r\n[GOLF]\r\n[Totals]\r\nVegas=0\r\n";
    const QStringList problems = ParseStatistics(bytes).Problems;
    // The doubled section is expected first though its header comes late, then the unknown key,
    // the bad values, the lacking keys in their written order, and [Totals] last.
    EXPECT_EQ(problems, QStringList({"the section [GOLF] is there twice", "[GOLF] has the unknown key \"Colour\"",
                                     "[GOLF] Played=\"-1\" is not a whole number from 0 to 100000000",
                                     "[GOLF] Won=\"x\" is not a whole number from 0 to 100000000",
                                     "[GOLF] lacks Streak", "[GOLF] lacks LongestStreak", "[GOLF] lacks FastestWin",
                                     "[GOLF] lacks BestScore", "[Totals] lacks Unfinished"}))
        << problems.join('\n').toStdString();
}

} // namespace

namespace {

TEST(StatisticsFile, ReadsAFileOfAGreatManyFaultsInOnePassAndNamesTheFirst)
{
    // As large as the game reads: sections of no game, a key over and over, lines of nothing.
    QByteArray bytes = "[GOLF]\r\nPlayed=3\r\n";
    for (int i = 0; i < 40'000; ++i)
        bytes += "Won=1\r\n";
    for (int i = 0; i < 40'000; ++i)
        bytes += "[S" + QByteArray::number(i) + "]\r\n?\r\n";
    // Kept under the size limit, so the file is parsed rather than taken as damaged whole.
    ASSERT_LT(bytes.size(), kMaxStatisticsBytes);
    const StatisticsRead read = ParseStatistics(bytes);
    // The problem texts stop at kNamedProblems, while ProblemCount counts every fault.
    EXPECT_EQ(read.Problems.size(), StatisticsRead::kNamedProblems);
    // 40,000 stray lines, 40,000 sections of no game, 39,999 Won lines after the first, the four
    // keys GOLF lacks, and [Totals] missing.
    EXPECT_EQ(read.ProblemCount, 40'000 + 40'000 + 39'999 + 4 + 1)
        << "stray lines, sections, keys twice, lacks, Totals";
    // The stray line is named first, ahead of the doubled keys and the unknown section that come
    // before it in the file.
    EXPECT_EQ(read.Problems.first(), "the line \"?\" is no setting");
    EXPECT_EQ(read.Value.Record(read.Value.KindOf("GOLF", "")).Won, 1);
}

} // namespace
