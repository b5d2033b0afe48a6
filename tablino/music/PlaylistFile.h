// The playlist file: the songs' paths, one a line, in the order of the list. It is read as
// "playlist.ini" and written as "Playlist.ini" in the user's data folder; those are one file where
// names are compared without regard to case, and must be one file here too, or a saved playlist
// would never come back: the file is found whatever the capitals of its name, and written where it
// was found. Paths are 8-bit text kept byte for byte, as the file system spells them. Lines may end
// with CR, LF or CR LF; written lines end with CR LF.
#pragma once

#include "Result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tablino {

inline const QString kPlaylistReadName = QStringLiteral("playlist.ini");
inline const QString kPlaylistWriteName = QStringLiteral("Playlist.ini");
// A playlist is a few hundred bytes a song; a larger file is no playlist.
constexpr qint64 kMaxPlaylistBytes = 4ll * 1024 * 1024;

// The paths the bytes of a playlist file hold, in order. An empty line names no song and is passed
// over; so is a line holding a zero byte, which no path can.
QList<QByteArray> PlaylistLines(const QByteArray &bytes);
// The bytes of a playlist file holding `paths`, each line ended by CR LF.
QByteArray PlaylistBytes(const QList<QByteArray> &paths);

// The playlist file in `folder`: the one there whatever the capitals of its name (when there are
// several, "Playlist.ini", then "playlist.ini", then the first by name), else "Playlist.ini".
QString PlaylistPath(const QString &folder);

// The songs of the playlist in `folder`; none when there is no playlist file. Refused when the file
// is no regular file or larger than kMaxPlaylistBytes.
common::Result<QStringList> ReadPlaylist(const QString &folder);
// Replaces the playlist in `folder` with `songs`, through a temporary file renamed over it.
common::Status WritePlaylist(const QString &folder, const QStringList &songs);

} // namespace tablino
