/*
 * Wraps a SongPlayer behind the C entry points of MusicModule.h. The opaque TablinoMusic holds one
 * player, whose outcomes are turned into the TABLINO_MUSIC_ codes and passed to the caller's
 * notify with its context. The calls go in order: Create, any number of Play and Close calls, then
 * Destroy.
 */
#include "MusicModule.h"

#include "SongPlayer.h"

#include <QCoreApplication>

#define TABLINO_EXPORT extern "C" __attribute__((visibility("default")))

struct TablinoMusic {
    SongPlayer player;
};

TABLINO_EXPORT TablinoMusic *TablinoMusicCreate(TablinoMusicNotify notify, void *context)
{
    // Without an application object there is no event loop to report from, and without notify
    // there is no one to report to; either way no player is made.
    if (QCoreApplication::instance() == nullptr || notify == nullptr)
        return nullptr;
    return new TablinoMusic{SongPlayer([notify, context](SongPlayer::Outcome outcome) {
        notify(context, outcome == SongPlayer::Ended ? TABLINO_MUSIC_ENDED : TABLINO_MUSIC_FAILED);
    })};
}

TABLINO_EXPORT void TablinoMusicPlay(TablinoMusic *player, const char *path)
{
    // A null path is passed on as an empty name.
    if (player != nullptr)
        player->player.Play(QByteArray(path != nullptr ? path : ""));
}

TABLINO_EXPORT void TablinoMusicClose(TablinoMusic *player)
{
    if (player != nullptr)
        player->player.Close();
}

TABLINO_EXPORT void TablinoMusicDestroy(TablinoMusic *player) { delete player; }
