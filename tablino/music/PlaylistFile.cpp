/*
 * Reads and writes the playlist file of a folder as 8-bit paths, one a line. ReadPlaylist and
 * WritePlaylist both get the file's path from PlaylistPath, so a file written is the one read back
 * whatever the capitals of its name. Reading splits the bytes with PlaylistLines and turns each
 * line into a string through RememberNativeName. Writing turns each song back into bytes through
 * NativeName, joins them with PlaylistBytes and saves them through QSaveFile.
 */
#include "PlaylistFile.h"

#include "NativeNames.h"
#include "UserFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace tablino {

QList<QByteArray> PlaylistLines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    // Traced on "a\r\nb\rc": "a" ends at the CR, the LF after it is skipped, "b" ends at a lone
    // CR, and "c" runs to the end of the bytes. So all three are kept, and a last line with no
    // line end counts too; "\n\n" gives two empty lines, both dropped.
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        const QByteArray line = bytes.mid(start, end - start);
        if (!line.isEmpty() && !line.contains('\0'))
            lines << line;
        // CR LF is one line end; a CR or an LF alone is one too.
        if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

QByteArray PlaylistBytes(const QList<QByteArray> &paths)
{
    QByteArray bytes;
    for (const QByteArray &path : paths)
        bytes += path + "\r\n";
    return bytes;
}

QString PlaylistPath(const QString &folder)
{
    const QDir dir(folder);
    // Any kind of entry counts: a folder or a pipe of that name is the playlist, and is refused as one.
    QStringList found;
    for (const QString &name :
         dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
        if (name.compare(kPlaylistReadName, Qt::CaseInsensitive) == 0)
            found << name;
    // With "PLAYLIST.INI" and "playlist.ini" both present, "playlist.ini" wins; with only
    // "PLAYLIST.INI", that name is kept; with none, a new "Playlist.ini" is named. The list is in
    // name order, so found.front() is the first by name.
    for (const QString &preferred : {kPlaylistWriteName, kPlaylistReadName})
        if (found.contains(preferred))
            return dir.filePath(preferred);
    return dir.filePath(found.isEmpty() ? kPlaylistWriteName : found.front());
}

common::Result<QStringList> ReadPlaylist(const QString &folder)
{
    const QString path = PlaylistPath(folder);
    // A folder without a playlist gives an empty list, not a failure.
    if (!common::UserFileExists(path))
        return QStringList();
    const common::Result<QByteArray> bytes = common::ReadUserFile(path, kMaxPlaylistBytes);
    if (!bytes)
        return common::Failure{bytes.Reason()};
    QStringList songs;
    for (const QByteArray &line : PlaylistLines(*bytes))
        songs << common::RememberNativeName(line);
    return songs;
}

common::Status WritePlaylist(const QString &folder, const QStringList &songs)
{
    const QString path = PlaylistPath(folder);
    const QFileInfo existing(path);
    // A folder or other entry that is not a regular file, found under the playlist's name, is
    // refused rather than saved over.
    if (existing.exists() && !existing.isFile())
        return common::Failure{QStringLiteral("is not a regular file")};
    QList<QByteArray> paths;
    for (const QString &song : songs)
        paths << common::NativeName(song);
    const QByteArray bytes = PlaylistBytes(paths);
    QSaveFile file(path);
    // A short write counts as a failure. QSaveFile renames its temporary file over the playlist
    // only on commit, so the old playlist stays in place when any step fails.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return common::Failure{file.errorString()};
    return common::Done();
}

} // namespace tablino
