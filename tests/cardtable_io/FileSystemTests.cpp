// Where the game meets the file system: cardsets taken out of zip archives live in a folder of the
// instance's own, which the next start removes when the instance was killed; a cardset whose name is
// not valid in the locale's encoding still opens; a pipe named as a cardset or zip is refused at once.
#include "Cardset.h"
#include "CardsetArchive.h"
#include "CardsetWriters.h"
#include "ExtractionFolder.h"
#include "NativeNames.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <utility>
#include <zip.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tablino;

namespace {

// An instance folder as the game leaves it: the folder with a cardset taken out into it, and its lock
// file. `holder`: an open descriptor holding the lock, as a running instance holds it; -1 when the
// instance has ended (the system let go of its lock, however the instance ended).
QString MakeInstanceFolder(const QString &name, int &holder, bool running)
{
    const QString folder = QDir(ExtractionBase()).filePath(name);
    QDir().mkpath(folder + QStringLiteral("/cardset-1"));
    QFile cardset(folder + QStringLiteral("/cardset-1/set.dvp"));
    if (cardset.open(QIODevice::WriteOnly))
        cardset.write("half of it");
    holder = ::open(QFile::encodeName(folder + QStringLiteral(".lock")).constData(), O_RDWR | O_CREAT, 0600);
    if (running)
        ::flock(holder, LOCK_EX | LOCK_NB);
    else
        ::close(std::exchange(holder, -1));
    return folder;
}

TEST(ExtractionFolders, WhatAKilledInstanceLeftIsRemovedAndALiveOnesFolderStays)
{
    QStandardPaths::setTestModeEnabled(true);
    QDir(ExtractionBase()).removeRecursively();
    int killedLock = -1, runningLock = -1;
    const QString killed = MakeInstanceFolder(QStringLiteral("instance-killed"), killedLock, false);
    const QString running = MakeInstanceFolder(QStringLiteral("instance-running"), runningLock, true);
    const QString noLock = QDir(ExtractionBase()).filePath(QStringLiteral("instance-nolock"));
    QDir().mkpath(noLock);
    ASSERT_TRUE(QFileInfo::exists(killed + QStringLiteral("/cardset-1/set.dvp")));

    // The next start: the first extraction sweeps before the instance makes its own folder.
    const QString mine = InstanceExtractionFolder();
    ASSERT_FALSE(mine.isEmpty());
    EXPECT_TRUE(mine.startsWith(ExtractionBase()));
    EXPECT_FALSE(QFileInfo::exists(killed)) << "left by an instance that was killed";
    EXPECT_FALSE(QFileInfo::exists(killed + QStringLiteral(".lock")));
    EXPECT_FALSE(QFileInfo::exists(noLock)) << "left before its instance took a lock";
    EXPECT_TRUE(QFileInfo::exists(running + QStringLiteral("/cardset-1/set.dvp")))
        << "the folder of an instance that runs stays";
    EXPECT_TRUE(QFileInfo(mine).isDir());

    // A sweep by another instance leaves this one's folder alone too; once the running one ends, its
    // folder goes.
    SweepDeadExtractionFolders();
    EXPECT_TRUE(QFileInfo(mine).isDir());
    EXPECT_TRUE(QFileInfo::exists(running));
    ::close(runningLock);
    SweepDeadExtractionFolders();
    EXPECT_FALSE(QFileInfo::exists(running));
    EXPECT_TRUE(QFileInfo(mine).isDir());

    // Cardsets are taken out inside this instance's folder, and each is removed after use.
    QTemporaryDir folder;
    const QString zip = folder.filePath(QStringLiteral("cards.zip"));
    {
        int error = 0;
        zip_t *archive = zip_open(QFile::encodeName(zip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        ASSERT_NE(archive, nullptr);
        static const writers::Bytes bytes = writers::samplePcDvpBmp(88, 130, 24, 57);
        zip_source_t *source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        ASSERT_GE(zip_file_add(archive, "set.dvp", source, ZIP_FL_ENC_UTF_8), 0);
        ASSERT_EQ(zip_close(archive), 0);
    }
    TCardtable table;
    const common::Status loaded = LoadCardset(table, nullptr, zip);
    EXPECT_TRUE(loaded.Ok()) << loaded.Reason().toStdString();
    EXPECT_TRUE(QDir(mine).isEmpty()) << "nothing is left after the cardset was read";
}

TEST(NativeNames, ACardsetWhoseNameIsNotValidInTheLocaleEncodingOpens)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // "café.dvp" in Latin-1: the é is one byte, 0xE9, which is no UTF-8.
    const QByteArray raw = QFile::encodeName(folder.path()) + "/caf\xe9.dvp";
    ASSERT_TRUE(writers::writeFile(raw.toStdString(), writers::samplePcDvpBmp(88, 130, 24, 57)));
    const QString held = common::RememberNativeName(raw);
    EXPECT_NE(QFile::encodeName(held), raw) << "the name does not survive a QString on its own";
    TCardtable table;
    const common::Status loaded = LoadCardset(table, nullptr, held);
    EXPECT_TRUE(loaded.Ok()) << loaded.Reason().toStdString();
    EXPECT_EQ(table.CardWidth, 88);
}

TEST(Pipes, ACardsetOrZipThatIsAPipeIsRefusedAtOnce)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char *name : {"pipe.dvp", "pipe.zip"}) {
        const QString pipe = folder.filePath(QString::fromLatin1(name));
        ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        // Without a writer, an ordinary open would wait here for ever.
        TCardtable table;
        const common::Status loaded = LoadCardset(table, nullptr, pipe);
        EXPECT_FALSE(loaded.Ok()) << name;
        EXPECT_TRUE(loaded.Reason().contains(QLatin1String("pipe"))) << name << ": " << loaded.Reason().toStdString();
    }
}

} // namespace
