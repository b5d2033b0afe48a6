// The statistics in the player's folder: nothing written before something counts; a damaged file
// kept beside as "statistics.ini.bad" before anything is written over it, and said so once; a file
// that cannot be kept never written over; every write a new file renamed over the old one.
#include "StatisticsFile.h"
#include "StatisticsStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

using namespace tablino;

namespace {

// Each test gets a fresh temporary folder for the store, removed with the fixture.
class StatisticsStoreTest : public ::testing::Test {
protected:
    // A failed ASSERT in SetUp stops the test before its body runs.
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    QString PathOf(const char *name) const { return folder_.filePath(QString::fromLatin1(name)); }

    // Empty bytes when the file cannot be opened, so a missing file compares as empty.
    static QByteArray Contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A void helper, as gtest's ASSERT macros return from the function they are in.
    static void Write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // A deal of Hanoi played and won.
    static void WinHanoi(StatisticsStore &store, int64_t seconds)
    {
        // Started, stepped and won, so the deal counts as played and won and there is something to
        // save.
        store.Data().DealStarted("HANOI", "");
        store.Data().StepMade();
        store.Data().Won(seconds, std::nullopt);
    }

    QTemporaryDir folder_;
};

TEST_F(StatisticsStoreTest, WritesNothingBeforeSomethingCountsThenTheWholeFile)
{
    StatisticsStore store(folder_.path());
    EXPECT_EQ(store.Path(), PathOf("statistics.ini"));
    // An empty message means no fault to tell.
    EXPECT_TRUE(store.Open().isEmpty()) << "no file yet is no fault";
    store.Data().DealStarted("HANOI", "");
    EXPECT_TRUE(store.Save().isEmpty());
    EXPECT_FALSE(QFile::exists(store.Path())) << "a deal without a step changes nothing";

    store.Data().StepMade();
    EXPECT_TRUE(store.Save().isEmpty());
    ASSERT_TRUE(QFile::exists(store.Path()));
    EXPECT_EQ(Contents(store.Path()), StatisticsBytes(store.Data()));

    StatisticsStore again(folder_.path());
    EXPECT_TRUE(again.Open().isEmpty());
    EXPECT_EQ(again.Data(), store.Data()) << "the deal left unwon comes back too";
    // Only statistics.ini is left, so the file written before the rename is gone.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"statistics.ini"}) << "no temporary file left";
}

TEST_F(StatisticsStoreTest, WritesANewFileAndRenamesItOverTheOld)
{
    StatisticsStore store(folder_.path());
    ASSERT_TRUE(store.Open().isEmpty());
    WinHanoi(store, 30);
    ASSERT_TRUE(store.Save().isEmpty());
    const QByteArray first = Contents(store.Path());
    // A second name for the file as it is now: a write into the file itself would change it too.
    ASSERT_EQ(::link(QFile::encodeName(store.Path()).constData(), QFile::encodeName(PathOf("before")).constData()), 0);

    WinHanoi(store, 20);
    ASSERT_TRUE(store.Save().isEmpty());
    EXPECT_EQ(Contents(PathOf("before")), first) << "the old file was written in place";
    EXPECT_EQ(Contents(store.Path()), StatisticsBytes(store.Data()));
    EXPECT_NE(Contents(store.Path()), first);
}

TEST_F(StatisticsStoreTest, KeepsADamagedFileBesideSaysSoOnceAndGoesOnFromWhatCouldBeRead)
{
    Statistics played;
    played.DealStarted("SPIDER", "A");
    // Won without a step, in 500 seconds with a score of 42, so SPIDER-A is played and won once.
    played.Won(500, 42);
    QByteArray damaged = StatisticsBytes(played);
    // A count below zero in a section the cut leaves in place.
    damaged.replace("[PYRAMID]\r\nPlayed=0", "[PYRAMID]\r\nPlayed=-12");
    // Chopping size − index − 4 bytes keeps everything up to four bytes past the start of
    // "[HANOI]", so the file ends in "[HAN", inside a header.
    damaged.chop(damaged.size() - damaged.indexOf("[HANOI]") - 4); // cut short
    Write(PathOf("statistics.ini"), damaged);

    StatisticsStore store(folder_.path());
    const QString message = store.Open();
    // Paths in the message are given in the platform's native separators.
    EXPECT_TRUE(message.startsWith(
        QStringLiteral("The statistics file %1 is damaged: ").arg(QDir::toNativeSeparators(store.Path()))))
        << message.toStdString();
    EXPECT_TRUE(message.contains("[PYRAMID] Played=\"-12\" is not a whole number")) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("kept as %1").arg(QDir::toNativeSeparators(store.BadPath()))))
        << message.toStdString();
    EXPECT_EQ(Contents(store.BadPath()), damaged) << "the damaged file is kept as it was";
    // Open only copies it aside; the damaged file stays until the next save.
    EXPECT_EQ(Contents(store.Path()), damaged) << "nothing written over it yet";
    const int spider = store.Data().KindOf("SPIDER", "A");
    EXPECT_EQ(store.Data().Record(spider), played.Record(spider)) << "what could be read is kept";

    // The next save writes what could be read, whole, though nothing changed since.
    EXPECT_TRUE(store.Save().isEmpty());
    EXPECT_EQ(Contents(store.Path()), StatisticsBytes(store.Data()));
    // The save leaves the kept copy as it was.
    EXPECT_EQ(Contents(store.BadPath()), damaged);

    StatisticsStore next(folder_.path());
    // The repaired file reads without fault; the .bad copy still there is not told again.
    EXPECT_TRUE(next.Open().isEmpty()) << "the message is given once, for the damaged file only";
    EXPECT_EQ(next.Data().Record(spider), played.Record(spider));
}

TEST_F(StatisticsStoreTest, NeverWritesOverADamagedFileItCouldNotKeep)
{
    const QByteArray damaged = "[GOLF]\r\nPlayed=lots\r\n";
    Write(PathOf("statistics.ini"), damaged);
    // A folder with something inside stands at the .bad path, so the damaged file has nowhere to
    // be copied.
    ASSERT_TRUE(QDir().mkpath(PathOf("statistics.ini.bad/held"))); // a folder where the copy should go

    StatisticsStore store(folder_.path());
    const QString message = store.Open();
    EXPECT_TRUE(message.contains("could not be kept as")) << message.toStdString();
    EXPECT_TRUE(message.contains("not saved")) << message.toStdString();
    // With no copy kept, the store does not write, so the damaged file survives.
    EXPECT_FALSE(store.Writable());
    WinHanoi(store, 9);
    EXPECT_TRUE(store.Save().isEmpty()) << "said once, at the start";
    // The win above is not saved; the file keeps its damaged bytes.
    EXPECT_EQ(Contents(store.Path()), damaged);
}

TEST_F(StatisticsStoreTest, LeavesWhatIsNoFileAlone)
{
    // A folder, and a pipe without a writer (opening it for reading would block the program).
    ASSERT_TRUE(QDir().mkpath(PathOf("folder/statistics.ini")));
    // mkfifo with mode 0600 makes a named pipe at the statistics path, and nothing ever opens it
    // for writing.
    ASSERT_TRUE(QDir().mkpath(PathOf("pipe")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(PathOf("pipe/statistics.ini")).constData(), 0600), 0);
    for (const char *folder : {"folder", "pipe"}) {
        StatisticsStore store(PathOf(folder));
        const QString message = store.Open();
        // Neither is a file that can be read or copied, so each is told as damaged and not kept.
        EXPECT_TRUE(message.contains("is damaged") && message.contains("could not be kept")) << message.toStdString();
        WinHanoi(store, 9);
        EXPECT_TRUE(store.Save().isEmpty());
        // The save writes nothing, and no .bad copy is made.
        EXPECT_FALSE(QFileInfo::exists(store.BadPath())) << folder;
    }
    EXPECT_TRUE(QFileInfo(PathOf("folder/statistics.ini")).isDir());
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(PathOf("pipe/statistics.ini")).constData(), &status), 0);
    // The pipe is still a pipe: nothing was renamed over it.
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

TEST_F(StatisticsStoreTest, KeepsAFileTooLargeToReadAndStartsFromNothing)
{
    QByteArray large = StatisticsBytes(Statistics());
    // The limit's worth of ';' on top of a whole file puts it over the limit, though a ';' line
    // reads as a comment.
    large += QByteArray(kMaxStatisticsBytes, ';');
    Write(PathOf("statistics.ini"), large);
    StatisticsStore store(folder_.path());
    const QString message = store.Open();
    EXPECT_TRUE(message.contains("is damaged")) << message.toStdString();
    EXPECT_EQ(Contents(store.BadPath()), large);
    // Nothing of the file is read: the store starts from empty statistics.
    EXPECT_EQ(store.Data(), Statistics());
    EXPECT_TRUE(store.Save().isEmpty());
    // With the copy kept, the store writes a new whole file over the large one.
    EXPECT_EQ(Contents(store.Path()), StatisticsBytes(Statistics()));
}

TEST_F(StatisticsStoreTest, SaysOnceWhenItCannotWrite)
{
    const QString gone = PathOf("gone");
    ASSERT_TRUE(QDir().mkpath(gone));
    StatisticsStore store(gone);
    ASSERT_TRUE(store.Open().isEmpty());
    // The folder goes after Open, so the next save has nowhere to write.
    ASSERT_TRUE(QDir(gone).removeRecursively());

    WinHanoi(store, 9);
    const QString message = store.Save();
    EXPECT_TRUE(message.startsWith(
        QStringLiteral("The statistics could not be saved to %1.\n").arg(QDir::toNativeSeparators(store.Path()))))
        << message.toStdString();
    WinHanoi(store, 8);
    EXPECT_TRUE(store.Save().isEmpty()) << "not after every deal";

    ASSERT_TRUE(QDir().mkpath(gone));
    // Once the folder is back, the save succeeds with no message.
    EXPECT_TRUE(store.Save().isEmpty());
    EXPECT_EQ(Contents(store.Path()), StatisticsBytes(store.Data())) << "written once it can be";
}

} // namespace
