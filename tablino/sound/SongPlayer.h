// The background music's player: one song at a time through Qt Multimedia. What happens to a song is
// reported once, and only from the event loop (never from inside Play or Close, so that whoever
// answers by playing the next song does not run inside the player): it ended, played to its end, or
// it failed (a missing file, a format no decoder takes, a decoder that gave up). A song that is
// closed or replaced reports nothing more.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QUrl>

#include <functional>

class QAudioOutput;
class QMediaPlayer;

class SongPlayer : public QObject {
public:
    enum Outcome { Ended = 1, Failed = 2 };
    using Report = std::function<void(Outcome outcome)>;

    // Needs an application object; the media player itself is made here (it costs tens of ms).
    explicit SongPlayer(Report report, QObject *parent = nullptr);
    ~SongPlayer() override;

    // Plays the file at `path` (its name as the file system spells it) from its beginning; whatever
    // played is closed first. Anything other than a regular file fails without being opened: a
    // pipe would block the player.
    void Play(const QByteArray &path);
    // Stops and lets go of the file.
    void Close();

    // The address the media player is given for `path`, whose file this player holds open as `fd`.
    // Qt Multimedia passes a name on as text, and a name that is no valid text (a Latin-1 name on a
    // UTF-8 system) would not be found: so the player is given the open file's name in /proc, which
    // is plain text and is the very file that was checked. Without /proc, the file's own address; a
    // relative path is taken from the current folder.
    static QUrl SourceUrl(const QByteArray &path, int fd);

private:
    // Reports `outcome` of the song `song` from the event loop, unless something was reported for
    // it already or it is no longer the song playing.
    void Finish(quint64 song, Outcome outcome);

    Report report_;
    QMediaPlayer *player_ = nullptr;
    QAudioOutput *output_ = nullptr;
    quint64 song_ = 0;
    bool reported_ = true;
    // The song's file, open while it plays; -1 when none is.
    int file_ = -1;
};
