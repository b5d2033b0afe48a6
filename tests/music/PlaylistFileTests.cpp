// The playlist file: one file whatever the capitals of its name, any line end read and CR LF written,
// paths kept byte for byte, and what is no playlist refused without blocking.
#include "PlaylistFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>

using namespace tablino;

namespace {

// A file that cannot be opened reads as "<unreadable>", so it never matches an expected empty
// file.
QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// True only when the file opened and every byte was written.
bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Lists every entry, including hidden and system ones such as pipes, so any stray file made beside
// the playlist shows up.
QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST(PlaylistFile, ReadsEveryLineEndAndPassesOverLinesThatNameNoSong)
{
    using Lines = QList<QByteArray>;
    // The raw file bytes and the lines PlaylistLines must return for them.
    struct Case {
        const char *name;
        QByteArray bytes;
        Lines lines;
    } cases[] = {
        {"CR LF", "/m/a.mp3\r\n/m/b.mp3\r\n", {"/m/a.mp3", "/m/b.mp3"}},
        {"LF", "/m/a.mp3\n/m/b.mp3\n", {"/m/a.mp3", "/m/b.mp3"}},
        {"CR", "/m/a.mp3\r/m/b.mp3\r", {"/m/a.mp3", "/m/b.mp3"}},
        {"mixed, no end after the last",
         "/m/a.mp3\r/m/b.mp3\n/m/c.mp3\r\n/m/d.mp3",
         {"/m/a.mp3", "/m/b.mp3", "/m/c.mp3", "/m/d.mp3"}},
        {"LF CR is two line ends", "/m/a.mp3\n\r/m/b.mp3", {"/m/a.mp3", "/m/b.mp3"}},
        {"empty lines", "\r\n\r\n/m/a.mp3\r\n\n\r/m/b.mp3\r\n\r\n", {"/m/a.mp3", "/m/b.mp3"}},
        {"spaces and 8-bit bytes as they stand", " /m/\xE9t\xE9 song.mp3 \r\n", {" /m/\xE9t\xE9 song.mp3 "}},
        {"a zero byte names no file", QByteArray("/m/a.mp3\0x\r\n/m/b.mp3", 20), {"/m/b.mp3"}},
        {"nothing", "", {}},
        {"a lone line end", "\r\n", {}},
    };
    // Empty lines are passed over, so "\n\r" between two paths gives just the two paths. The
    // zero-byte case is built with its length of 20 bytes so the zero and the x after it stay in;
    // that whole line is then dropped.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlaylistLines(c.bytes), c.lines);
    }
    // Writing puts CR LF after every path, the last one included, and passes 8-bit bytes through
    // unchanged; an empty list gives no bytes at all.
    EXPECT_EQ(PlaylistBytes({"/m/a.mp3", "/m/\xE9.mp3"}), QByteArray("/m/a.mp3\r\n/m/\xE9.mp3\r\n"));
    EXPECT_EQ(PlaylistBytes({}), QByteArray());
}

// Saved as "Playlist.ini", read as "playlist.ini": on a file system that tells capitals apart the two
// names must still be one file.
TEST(PlaylistFile, ASavedPlaylistComesBackWhateverTheCapitalsOfItsName)
{
    struct Case {
        const char *existing; // the playlist file already there, or none
        QString written;      // the one file the folder holds afterwards
    } cases[] = {
        {nullptr, "Playlist.ini"},
        {"playlist.ini", "playlist.ini"},
        {"PLAYLIST.INI", "PLAYLIST.INI"},
        {"Playlist.ini", "Playlist.ini"},
    };
    // A path with a space and a relative path, both of which must come back exactly.
    const QStringList songs{"/music/one.mp3", "/music/two words.mp3", "relative/three.mp3"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.existing != nullptr ? c.existing : "no file");
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        if (c.existing != nullptr) {
            ASSERT_TRUE(WriteBytes(folder.filePath(c.existing), "/old/song.mp3\n"));
        }
        // The path chosen is the spelling already on disk, or Playlist.ini when there is none.
        EXPECT_EQ(QFileInfo(PlaylistPath(folder.path())).fileName(),
                  c.existing != nullptr ? c.existing : "Playlist.ini");
        if (c.existing != nullptr) {
            const common::Result<QStringList> old = ReadPlaylist(folder.path());
            ASSERT_TRUE(old.Ok()) << old.Reason().toStdString();
            EXPECT_EQ(*old, QStringList{"/old/song.mp3"});
        }

        ASSERT_TRUE(WritePlaylist(folder.path(), songs).Ok());
        EXPECT_EQ(Entries(folder.path()), QStringList{c.written}) << "written beside the old one, not over it";
        // Every path ends in CR LF, whatever line end the old file used.
        EXPECT_EQ(ReadBytes(folder.filePath(c.written)),
                  QByteArray("/music/one.mp3\r\n/music/two words.mp3\r\nrelative/three.mp3\r\n"));
        const common::Result<QStringList> back = ReadPlaylist(folder.path());
        ASSERT_TRUE(back.Ok()) << back.Reason().toStdString();
        EXPECT_EQ(*back, songs);

        // An empty list is saved as an empty file, and reads back empty.
        ASSERT_TRUE(WritePlaylist(folder.path(), {}).Ok());
        EXPECT_EQ(Entries(folder.path()), QStringList{c.written});
        EXPECT_EQ(ReadBytes(folder.filePath(c.written)), QByteArray());
        EXPECT_EQ(*ReadPlaylist(folder.path()), QStringList());
    }
}

TEST(PlaylistFile, OfSeveralSpellingsTheWrittenOneIsReadAndWritten)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Two spellings exist at once; with just these two, the lower-case file is the one read.
    ASSERT_TRUE(WriteBytes(folder.filePath("PLAYLIST.INI"), "/a.mp3\r\n"));
    ASSERT_TRUE(WriteBytes(folder.filePath("playlist.ini"), "/b.mp3\r\n"));
    EXPECT_EQ(*ReadPlaylist(folder.path()), QStringList{"/b.mp3"});
    // Once Playlist.ini exists, it is read instead of either of the others.
    ASSERT_TRUE(WriteBytes(folder.filePath("Playlist.ini"), "/c.mp3\r\n"));
    EXPECT_EQ(*ReadPlaylist(folder.path()), QStringList{"/c.mp3"});
    // The write goes to Playlist.ini, the spelling that was read.
    ASSERT_TRUE(WritePlaylist(folder.path(), {"/d.mp3"}).Ok());
    EXPECT_EQ(*ReadPlaylist(folder.path()), QStringList{"/d.mp3"});
    EXPECT_EQ(ReadBytes(folder.filePath("Playlist.ini")), QByteArray("/d.mp3\r\n"));
    EXPECT_EQ(ReadBytes(folder.filePath("PLAYLIST.INI")), QByteArray("/a.mp3\r\n")) << "the others are left alone";
}

TEST(PlaylistFile, PathsThatAreNoValidTextComeBackByteForByte)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Latin-1 names on a UTF-8 system: no QString holds these bytes, yet the file keeps them.
    const QByteArray bytes("/music/\xE9t\xE9.mp3\r\n/music/caf\xC3\xA9.mp3\r\n/music/\xFF\xFE.mp3\r\n");
    ASSERT_TRUE(WriteBytes(folder.filePath("playlist.ini"), bytes));
    const common::Result<QStringList> songs = ReadPlaylist(folder.path());
    ASSERT_TRUE(songs.Ok()) << songs.Reason().toStdString();
    // Three lines come back and none is dropped, although two of them are not valid UTF-8.
    ASSERT_EQ(songs->size(), 3);
    // The line that is valid UTF-8 reads as the text it encodes.
    EXPECT_EQ((*songs)[1], QString::fromUtf8("/music/caf\xC3\xA9.mp3"));
    ASSERT_TRUE(WritePlaylist(folder.path(), *songs).Ok());
    // Writing the list back gives the same bytes, so the invalid lines survived the trip through a
    // QStringList.
    EXPECT_EQ(ReadBytes(folder.filePath("playlist.ini")), bytes);
}

TEST(PlaylistFile, WhatIsNoPlaylistIsRefusedAndAMissingOneIsEmpty)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // With no playlist in the folder, reading succeeds and gives an empty list.
    const common::Result<QStringList> none = ReadPlaylist(folder.path());
    ASSERT_TRUE(none.Ok()) << none.Reason().toStdString();
    EXPECT_TRUE(none->isEmpty());
    EXPECT_TRUE(Entries(folder.path()).isEmpty()) << "reading made a file";

    struct Case {
        const char *name;
        std::function<bool(const QString &path)> make;
    } cases[] = {
        {"a pipe, which must not block",
         [](const QString &path) { return ::mkfifo(QFile::encodeName(path), 0600) == 0; }},
        {"a folder", [](const QString &path) { return QDir().mkdir(path); }},
        {"a file over the limit",
         [](const QString &path) {
             QFile file(path);
             // Resizing makes the file one byte over kMaxPlaylistBytes.
             return file.open(QIODevice::WriteOnly) && file.resize(kMaxPlaylistBytes + 1);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir other;
        ASSERT_TRUE(other.isValid());
        // An odd mix of capitals, so each case also shows the file is found whatever its spelling.
        const QString path = other.filePath("PlayList.ini");
        ASSERT_TRUE(c.make(path));
        const common::Result<QStringList> read = ReadPlaylist(other.path());
        // Each of these is refused, and a reason is given.
        EXPECT_FALSE(read.Ok());
        EXPECT_FALSE(read.Reason().isEmpty());
        if (QFileInfo(path).isFile())
            continue; // an oversized file may well be replaced by a playlist
        // For the pipe and the folder, writing fails as well and leaves the folder as it was.
        EXPECT_FALSE(WritePlaylist(other.path(), {"/a.mp3"}).Ok());
        EXPECT_EQ(Entries(other.path()), QStringList{"PlayList.ini"}) << "nothing written beside it";
    }
}

} // namespace
