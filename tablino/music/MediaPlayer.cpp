/*
 * Wraps the sound module's music player: its four entry points are resolved and the player is made
 * on the first song only. Every Play and Close bumps a song counter, so a queued failure for a
 * song that has since been replaced or closed is dropped. The module calls back through Notified,
 * with this object as context.
 */
#include "MediaPlayer.h"

#include "MusicModule.h"
#include "NativeNames.h"

namespace tablino {

TMediaPlayer::TMediaPlayer(Symbol symbol, QObject *parent) : QObject(parent), symbol_(std::move(symbol)) {}

TMediaPlayer::~TMediaPlayer()
{
    if (player_ != nullptr)
        destroy_(player_);
}

bool TMediaPlayer::Create()
{
    // Only one attempt is made; a failed lookup or create is not retried for later songs.
    if (tried_)
        return player_ != nullptr;
    tried_ = true;
    if (!symbol_)
        return false;
    const auto create = reinterpret_cast<TablinoMusicCreateFunction>(symbol_(TABLINO_MUSIC_CREATE));
    play_ = reinterpret_cast<TablinoMusicPlayFunction>(symbol_(TABLINO_MUSIC_PLAY));
    close_ = reinterpret_cast<TablinoMusicCloseFunction>(symbol_(TABLINO_MUSIC_CLOSE));
    destroy_ = reinterpret_cast<TablinoMusicDestroyFunction>(symbol_(TABLINO_MUSIC_DESTROY));
    // If any entry point is missing, no player is made, and close_ and destroy_ are only ever
    // called once a player exists.
    if (create == nullptr || play_ == nullptr || close_ == nullptr || destroy_ == nullptr)
        return false;
    player_ = create(&TMediaPlayer::Notified, this);
    return player_ != nullptr;
}

void TMediaPlayer::Notified(void *context, int outcome)
{
    // Any outcome other than the module's ended value is reported as kPlayFailed.
    emit static_cast<TMediaPlayer *>(context)->Notify(outcome == TABLINO_MUSIC_ENDED ? kPlayedToEnd : kPlayFailed);
}

void TMediaPlayer::Play(const QString &fileName)
{
    Close();
    fileName_ = fileName;
    const quint64 song = ++song_;
    if (Create()) {
        play_(player_, common::NativeName(fileName).constData());
        return;
    }
    // Queued so the failure is told from the event loop, after Play has returned; the captured
    // count drops it if another Play or Close came in between.
    QMetaObject::invokeMethod(
        this,
        [this, song] {
            if (song == song_)
                emit Notify(kPlayFailed);
        },
        Qt::QueuedConnection);
}

void TMediaPlayer::Close()
{
    ++song_;
    if (player_ != nullptr)
        close_(player_);
}

} // namespace tablino
