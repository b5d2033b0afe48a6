// The background music's player: a real MP3 played to its end, what cannot be played, and that a song
// reports once, from the event loop, and nothing once it is closed or replaced.
#include "SongPlayer.h"
#include "ToneMp3.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Long enough for anything still to come to have come.
constexpr int kQuietMs = 800;
// The upper bound on waiting for a report. qWaitFor returns as soon as the condition holds, so
// only a failing test waits the full ten seconds.
constexpr int kEndMs = 10000;

// The tone MP3 is made once for the whole suite. Each test gets a new player whose callback
// appends every outcome to reports_.
class SongPlayerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder_ = new QTemporaryDir;
        // Holds an empty string on success and otherwise the reason. SetUp asserts on it, so a
        // missing sox or lame fails each test with that reason.
        made_ = new QString(mp3test::MakeToneMp3(folder_->path(), "tone.mp3", 0.3, 440));
    }
    static void TearDownTestSuite()
    {
        delete folder_;
        delete made_;
    }
    void SetUp() override
    {
        ASSERT_TRUE(folder_->isValid());
        ASSERT_TRUE(made_->isEmpty()) << made_->toStdString();
        // player_ is declared after reports_, so it is destroyed first and its callback cannot
        // append to a destroyed list.
        player_ = std::make_unique<SongPlayer>([this](SongPlayer::Outcome outcome) { reports_ << outcome; });
    }
    // Returns encoded bytes because Play takes a file-system name as bytes. The Latin-1 test
    // relies on this.
    static QByteArray File(const QString &name) { return QFile::encodeName(folder_->filePath(name)); }
    bool WaitForReports(qsizetype count)
    {
        // qWaitFor runs the event loop while it waits. That is how reports posted to the loop
        // reach reports_.
        return QTest::qWaitFor([&] { return reports_.size() >= count; }, kEndMs);
    }

    static QTemporaryDir *folder_;
    static QString *made_;
    QList<SongPlayer::Outcome> reports_;
    std::unique_ptr<SongPlayer> player_;
};

QTemporaryDir *SongPlayerTest::folder_ = nullptr;
QString *SongPlayerTest::made_ = nullptr;

TEST_F(SongPlayerTest, AnMp3PlaysToItsEndOnceEachTimeItIsPlayed)
{
    if (!mp3test::MachineDecodesMp3())
        GTEST_SKIP() << mp3test::kNoMp3Decoder;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        player_->Play(File("tone.mp3"));
        // Checked before any waiting: at round 2 only round 1's report may exist yet.
        EXPECT_EQ(reports_.size(), round - 1) << "reported from inside Play";
        ASSERT_TRUE(WaitForReports(round)) << "a 0.3 s song did not end";
        EXPECT_EQ(reports_.back(), SongPlayer::Ended);
        // A pause long enough for a stray second report to arrive before the count is checked.
        QTest::qWait(kQuietMs);
        EXPECT_EQ(reports_.size(), round) << "one song, one report";
    }
}

TEST_F(SongPlayerTest, WhatCannotBePlayedFailsOnceAndAPipeDoesNotBlock)
{
    const QString junk = folder_->filePath("junk.mp3");
    {
        QFile file(junk);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4000, 'x'));
    }
    const QString pipe = folder_->filePath("pipe.mp3");
    // No writer ever opens this FIFO. A player that opened it for reading would block, so a timely
    // Failed shows that it does not.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe), 0600), 0);
    const QString cut = folder_->filePath("cut.mp3");
    {
        QFile whole(folder_->filePath("tone.mp3"));
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        QFile file(cut);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(whole.read(30)); // the first frame's header, hardly more
    }
    // Six cases: a missing file, junk bytes, the FIFO, a folder, an empty name, and an MP3 cut
    // after 30 bytes.
    const QByteArray cases[] = {
        File("missing.mp3"), QFile::encodeName(junk), QFile::encodeName(pipe), QFile::encodeName(folder_->path()),
        QByteArray(),        QFile::encodeName(cut)};
    for (const QByteArray &path : cases) {
        SCOPED_TRACE(path.toStdString());
        reports_.clear();
        player_->Play(path);
        EXPECT_TRUE(reports_.isEmpty()) << "reported from inside Play";
        ASSERT_TRUE(WaitForReports(1));
        EXPECT_EQ(reports_.front(), SongPlayer::Failed);
        QTest::qWait(kQuietMs / 2);
        EXPECT_EQ(reports_.size(), 1) << "one song, one report";
    }
}

TEST_F(SongPlayerTest, AClosedOrReplacedSongReportsNothing)
{
    // The first song is closed and the second is replaced at once by the third. Only the third may
    // report, and as Failed, since it does not exist.
    player_->Play(File("missing.mp3"));
    player_->Close();
    player_->Play(File("gone.mp3"));
    player_->Play(File("also gone.mp3"));
    ASSERT_TRUE(WaitForReports(1));
    QTest::qWait(kQuietMs);
    EXPECT_EQ(reports_, QList<SongPlayer::Outcome>{SongPlayer::Failed}) << "only the last song reports";

    if (!mp3test::MachineDecodesMp3())
        GTEST_SKIP() << mp3test::kNoMp3Decoder;
    reports_.clear();
    player_->Play(File("tone.mp3"));
    // Gives playback time to start, so Close interrupts a song that is really playing.
    QTest::qWait(50);
    player_->Close();
    QTest::qWait(kQuietMs);
    EXPECT_TRUE(reports_.isEmpty()) << "a closed song told of its end";

    // The missing file is replaced before it can fail, so the single report must be the tone's
    // Ended.
    player_->Play(File("missing.mp3"));
    player_->Play(File("tone.mp3"));
    ASSERT_TRUE(WaitForReports(1));
    QTest::qWait(kQuietMs);
    EXPECT_EQ(reports_, QList<SongPlayer::Outcome>{SongPlayer::Ended}) << "the replaced song's failure was told";
}

TEST_F(SongPlayerTest, ANameThatIsNoValidTextIsPlayedAsTheFileSystemSpellsIt)
{
    // Spaces and raw bytes are percent-encoded. The byte \xE9 becomes %E9 as it stands, not its
    // UTF-8 form. A relative name resolves against the current directory.
    EXPECT_EQ(SongPlayer::SourceUrl("/music/a b.mp3", -1).toEncoded(), "file:///music/a%20b.mp3");
    EXPECT_EQ(SongPlayer::SourceUrl("/music/\xE9.mp3", -1).toEncoded(), "file:///music/%E9.mp3");
    EXPECT_EQ(SongPlayer::SourceUrl("a.mp3", -1), QUrl::fromLocalFile(QDir::current().filePath("a.mp3")));
    if (!mp3test::MachineDecodesMp3())
        GTEST_SKIP() << mp3test::kNoMp3Decoder;

    // A Latin-1 name on a UTF-8 system; no QString holds it, so the test removes it itself.
    const QByteArray name = QFile::encodeName(folder_->path()) + "/\xE9t\xE9 tone.mp3";
    // A hard link gives the tone's data a name that is not valid UTF-8 without copying it.
    ASSERT_EQ(::link(File("tone.mp3").constData(), name.constData()), 0);
    player_->Play(name);
    // The result is kept so the link is removed even when the wait fails, before the assertion can
    // end the test.
    const bool reported = WaitForReports(1);
    player_->Close();
    ::unlink(name.constData());
    ASSERT_TRUE(reported);
    EXPECT_EQ(reports_.front(), SongPlayer::Ended);
}

} // namespace
