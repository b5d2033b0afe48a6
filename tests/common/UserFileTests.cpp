// Files a user names: pipes, folders and devices are refused at once with their reason, a file
// over the limit by its size, and a regular file is read whole.
#include "MustReturn.h"
#include "UserFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include <sys/stat.h>

namespace {

using testsupport::MustReturn;

// Each bad path goes to both CheckUserFile and ReadUserFile. Both must fail, and they must give
// the same reason text, so the check alone can predict what the read will report.
TEST(UserFile, OnlyRegularFilesAreOpenedAndTheReasonSaysWhy)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pipe = folder.filePath("pipe.wav");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString small = folder.filePath("small.bin");
    {
        QFile file(small);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A 3000-byte file sits one byte over the 2999 limit, and exactly at the 3000 limit used
        // further down.
        file.write(QByteArray(3000, 'x'));
    }
    const struct {
        QString path;
        qint64 limit;
        const char *reason;
    } cases[] = {
        {pipe, common::kMaxUserFileBytes, "pipe"},
        {folder.path(), common::kMaxUserFileBytes, "folder"},
        {folder.filePath("none"), common::kMaxUserFileBytes, "no such file"},
        {QStringLiteral("/dev/zero"), common::kMaxUserFileBytes, "device"},
        {small, 2999, "larger than"},
        {QString(), common::kMaxUserFileBytes, "no file name"},
    };
    // Each pair of calls runs inside MustReturn, labelled for the file that is no regular file.
    for (const auto &c : cases) {
        MustReturn("opening a file that is no regular file", [&] {
            const common::Status checked = common::CheckUserFile(c.path, c.limit);
            const common::Result<QByteArray> read = common::ReadUserFile(c.path, c.limit);
            EXPECT_FALSE(checked.Ok()) << c.path.toStdString();
            EXPECT_FALSE(read.Ok()) << c.path.toStdString();
            EXPECT_TRUE(read.Reason().contains(QLatin1String(c.reason))) << read.Reason().toStdString();
            EXPECT_EQ(checked.Reason(), read.Reason());
        });
    }
    // The limit counts as allowed: 3000 bytes pass at 3000 but fail at 2999.
    const common::Result<QByteArray> read = common::ReadUserFile(small, 3000);
    ASSERT_TRUE(read.Ok()) << read.Reason().toStdString();
    EXPECT_EQ(*read, QByteArray(3000, 'x'));
    // Called without a limit, CheckUserFile accepts the 3000-byte file under its default.
    EXPECT_TRUE(common::CheckUserFile(small).Ok());
}

} // namespace
