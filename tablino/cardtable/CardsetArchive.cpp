#include "CardsetArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <zip.h>

#include "UserFile.h"

#include <limits>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace {

struct ArchiveCloser {
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
    void operator()(zip_file_t *file) const { zip_fclose(file); }
};
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

// The last component of an entry name; zip names use '/', but archives made on Windows sometimes
// carry '\' as well, and either must not lead out of the extraction folder.
QString baseName(const QString &name)
{
    const qsizetype cut = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    return name.mid(cut + 1);
}

bool isCardsetName(const QString &name)
{
    const QString extension = UpperExtension(name);
    return extension == QLatin1String(".DOVA") || extension == QLatin1String(".DVP")
        || extension == QLatin1String(".DECK");
}

// Unix file type bits that archivers store in the upper half of the external attributes.
bool isPlainFile(zip_t *archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    if (system != ZIP_OPSYS_UNIX)
        return true;
    const zip_uint32_t type = (attributes >> 16) & S_IFMT;
    return type == 0 || type == S_IFREG;
}

common::Failure damaged() { return common::Failure{QStringLiteral("the cardset in the zip archive is damaged")}; }

common::Failure notWritten()
{
    return common::Failure{QStringLiteral("the cardset taken out of the zip archive could not be written")};
}

// Copies one entry into `target`, at most `declared` bytes; fails when the stream fails, delivers a
// different amount than the archive declares, or the file cannot be written.
common::Status copyEntry(zip_t *archive, zip_uint64_t index, zip_uint64_t declared, const QString &target)
{
    const Entry entry(zip_fopen_index(archive, index, 0));
    if (!entry)
        return damaged();
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return notWritten();
    std::vector<char> buffer(64 * 1024);
    zip_uint64_t total = 0;
    for (;;) {
        const zip_int64_t got = zip_fread(entry.get(), buffer.data(), buffer.size());
        if (got < 0)
            return damaged(); // damaged data, bad checksum, unsupported method (QSaveFile discards the file)
        if (got == 0)
            break;
        total += zip_uint64_t(got);
        if (total > declared)
            return damaged(); // more than the archive promised: never write past the checked size
        if (out.write(buffer.data(), got) != got)
            return notWritten();
    }
    if (total != declared)
        return damaged();
    if (!out.commit())
        return notWritten();
    return common::Done();
}

// Why zip_open refused the archive at `path` with `error`.
common::Failure notOpened(const QString &path, int error)
{
    if (!QFileInfo::exists(path))
        return common::Failure{QStringLiteral("no such file")};
    switch (error) {
    case ZIP_ER_NOZIP:
        return common::Failure{QStringLiteral("not a zip archive")};
    case ZIP_ER_OPEN:
    case ZIP_ER_READ:
    case ZIP_ER_SEEK:
    case ZIP_ER_MEMORY:
        return common::Failure{QStringLiteral("the zip archive cannot be read")};
    default: // its directory contradicts itself, or sizes and offsets lie
        return common::Failure{QStringLiteral("the zip archive is damaged")};
    }
}

} // namespace

QString UpperExtension(const QString &name)
{
    const QString base = baseName(name);
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : base.mid(dot).toUpper();
}

bool IsZipPath(const QString &path)
{
    return UpperExtension(path) == QLatin1String(".ZIP");
}

common::Result<QString> ExtractCardset(const QString &zipPath, const QString &folder)
{
    if (zipPath.isEmpty())
        return common::Failure{QStringLiteral("no such file")};
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return common::Failure{QStringLiteral("there is no folder to take the cardset out into")};

    // Only a regular file is opened, never blocking on a pipe; the archive may be larger than any
    // cardset, as only its one entry is read.
    const common::Result<int> fd = common::OpenUserFile(zipPath, std::numeric_limits<qint64>::max());
    if (!fd)
        return common::Failure{fd.Reason()};
    int error = 0;
    const Archive archive(zip_fdopen(*fd, 0, &error));
    if (!archive) {
        ::close(*fd); // zip_fdopen closes the descriptor only when it succeeds
        return notOpened(zipPath, error);
    }

    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    zip_int64_t chosen = -1;
    QString chosenName;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *raw = zip_get_name(archive.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!raw)
            continue;
        const QString name = QString::fromUtf8(raw);
        // A directory entry ("x.dvp/") has an empty last component, so it is never a cardset; nor are
        // "." and "..", whose extension is ".".
        const QString base = baseName(name);
        if (!isCardsetName(base))
            continue;
        chosen = i;
        chosenName = base;
    }
    if (chosen < 0)
        return common::Failure{QStringLiteral("the zip archive holds no .DOVA, .DVP or .DECK entry")};

    const zip_uint64_t index = zip_uint64_t(chosen);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return damaged();
    if (stat.size > zip_uint64_t(kMaxCardsetEntryBytes))
        return common::Failure{QStringLiteral("the cardset in the zip archive is larger than 256 MB")};
    if (!(stat.valid & ZIP_STAT_ENCRYPTION_METHOD) || stat.encryption_method != ZIP_EM_NONE)
        return common::Failure{QStringLiteral("the cardset in the zip archive is encrypted")};
    if (!isPlainFile(archive.get(), index))
        return common::Failure{QStringLiteral("the cardset in the zip archive is not a plain file")};

    const QString target = QDir(folder).absoluteFilePath(chosenName);
    if (const common::Status copied = copyEntry(archive.get(), index, stat.size, target); !copied)
        return common::Failure{copied.Reason()};
    return target;
}
