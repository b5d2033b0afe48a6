// The sound module's media player for the background music, a plain C interface looked up by name
// like the wave entry point, so that the game never links Qt Multimedia itself. Everything is called
// on the thread of the application object; a player reports through `notify`, from the event loop
// only, once per song it was given: TABLINO_MUSIC_ENDED when the song played to its end,
// TABLINO_MUSIC_FAILED when it could not be played. A closed or replaced song reports nothing.
#pragma once

#define TABLINO_MUSIC_CREATE "TablinoMusicCreate"
#define TABLINO_MUSIC_PLAY "TablinoMusicPlay"
#define TABLINO_MUSIC_CLOSE "TablinoMusicClose"
#define TABLINO_MUSIC_DESTROY "TablinoMusicDestroy"

enum { TABLINO_MUSIC_ENDED = 1, TABLINO_MUSIC_FAILED = 2 };

struct TablinoMusic;
typedef void (*TablinoMusicNotify)(void *context, int outcome);

// A new player that reports to `notify` with `context`; null without an application object.
extern "C" TablinoMusic *TablinoMusicCreate(TablinoMusicNotify notify, void *context);
// Plays the file `path` (its name as the file system spells it) from its beginning.
extern "C" void TablinoMusicPlay(TablinoMusic *player, const char *path);
// Stops the song and lets go of its file.
extern "C" void TablinoMusicClose(TablinoMusic *player);
extern "C" void TablinoMusicDestroy(TablinoMusic *player);

typedef TablinoMusic *(*TablinoMusicCreateFunction)(TablinoMusicNotify notify, void *context);
typedef void (*TablinoMusicPlayFunction)(TablinoMusic *player, const char *path);
typedef void (*TablinoMusicCloseFunction)(TablinoMusic *player);
typedef void (*TablinoMusicDestroyFunction)(TablinoMusic *player);
