/*
 * Plays one song at a time and reports its end or its failure once through report_, always by a
 * queued call. song_ numbers each song; Play and Close raise it, so signals the media player still
 * sends for an earlier song fail the check in Finish. reported_ stops a second outcome for the
 * same song. Play opens the file itself and gives the media player a name for that open
 * descriptor; Close and the destructor close it.
 */
#include "SongPlayer.h"

#include "NativeNames.h"
#include "UserFile.h"

#include <QAudioOutput>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>

#include <limits>

#include <unistd.h>

SongPlayer::SongPlayer(Report report, QObject *parent) : QObject(parent), report_(std::move(report))
{
    player_ = new QMediaPlayer(this);
    output_ = new QAudioOutput(this);
    player_->setAudioOutput(output_);
    // End of media and invalid media are the only statuses that finish a song; loading, buffering
    // and the others are ignored.
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            Finish(song_, Ended);
        else if (status == QMediaPlayer::InvalidMedia)
            Finish(song_, Failed);
    });
    // An error may come along with an InvalidMedia status for the same song; reported_ lets only
    // the first one through.
    connect(player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
        if (error != QMediaPlayer::NoError)
            Finish(song_, Failed);
    });
}

SongPlayer::~SongPlayer()
{
    // The player may still tell of its state while it goes; nothing is reported any more.
    ++song_;
    reported_ = true;
    if (file_ >= 0)
        ::close(file_);
}

QUrl SongPlayer::SourceUrl(const QByteArray &path, int fd)
{
    // On Linux, each open descriptor appears as /proc/self/fd/N.
    const QString opened = QStringLiteral("/proc/self/fd/%1").arg(fd);
    if (fd >= 0 && QFileInfo::exists(opened))
        return QUrl::fromLocalFile(opened);
    const QByteArray absolute = path.startsWith('/') ? path : QFile::encodeName(QDir::currentPath()) + '/' + path;
    // Every byte but the slash is percent-encoded, so a name that is not valid UTF-8 still reaches
    // the URL byte for byte.
    return QUrl::fromEncoded("file://" + absolute.toPercentEncoding("/"), QUrl::StrictMode);
}

void SongPlayer::Play(const QByteArray &path)
{
    Close();
    // The number is taken after Close has raised it, so this song's number is new.
    const quint64 song = ++song_;
    reported_ = false;
    // However large a song is, the player streams it: only the kind of file matters here.
    const common::Result<int> file =
        common::OpenUserFile(common::RememberNativeName(path), std::numeric_limits<qint64>::max());
    if (!file) {
        // Finish queues the report, so even this failure reaches the caller only from the event
        // loop.
        Finish(song, Failed);
        return;
    }
    file_ = *file;
    player_->setSource(SourceUrl(path, file_));
    player_->play();
}

void SongPlayer::Close()
{
    // What stopping makes the player say belongs to the song that is going.
    ++song_;
    reported_ = true;
    // The source is cleared before the descriptor is closed.
    player_->stop();
    player_->setSource(QUrl());
    if (file_ >= 0) {
        ::close(file_);
        file_ = -1;
    }
}

void SongPlayer::Finish(quint64 song, Outcome outcome)
{
    // A number from a song that is gone, or a second outcome for this one, is dropped here.
    if (song != song_ || reported_)
        return;
    reported_ = true;
    QMetaObject::invokeMethod(
        this,
        [this, song, outcome] {
            // Checked again on delivery: a Play or Close between queueing and running drops this
            // report.
            if (song == song_)
                report_(outcome);
        },
        Qt::QueuedConnection);
}
