/*
 * Gives the saved-file tests their shared setup. FilledModel fills every slot with its own
 * patterned picture and source path, then rebuilds the strip and expects that rebuild to succeed.
 * FileBytes and U32At read a file and numbers out of its bytes. FileSizeLimit lowers the process's
 * soft file-size limit while it lives. Its destructor restores the old limit and the old SIGXFSZ
 * handler.
 */
#include "SavedFiles.h"

#include "ProgramFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace deckwerk::test {

std::unique_ptr<EditorModel> FilledModel(const QString &sourceDir, CardSize size)
{
    auto model = std::make_unique<EditorModel>(sourceDir, size);
    for (int32_t i = 0; i < kSlotCount; ++i) {
        model->Slot(i).Image = Pattern(model->Geometry().PictureSize(), i);
        model->Slot(i).SourceFile = QStringLiteral("/pictures/%1.jpg").arg(i);
    }
    model->Slot(7).SourceFile.clear();
    model->Slot(9).SourceFile = QStringLiteral("/Bilder/Zo\u00eb \u0416\u00fcrg/9 \u20ac.jpg");
    EXPECT_TRUE(model->RefreshCards().Ok());
    return model;
}

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array rather than an error, so a missing file
    // shows up as a size or content mismatch in the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

uint32_t U32At(const QByteArray &bytes, qsizetype at)
{
    uint32_t value = 0;
    // Builds the number little-endian by shifting in the byte at at+3 first and the byte at at
    // last, so the bytes 01 02 00 00 give 0x0201 = 513. The indices at to at+3 must all lie inside
    // bytes.
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<uint8_t>(bytes.at(at + i));
    return value;
}

FileSizeLimit::FileSizeLimit(uint64_t bytes)
{
    // Without this the process would be stopped by the signal that comes with EFBIG.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Only the soft limit is lowered and remembered; the hard limit is written back unchanged, so
    // the destructor can raise the soft one again.
    soft_ = limit.rlim_cur;
    limit.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = soft_;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler_);
}

} // namespace deckwerk::test
