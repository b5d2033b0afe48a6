// The background music: the playlist dialog's selected song played by the media player, the moves
// through the list, and the song shown in the status bar ("Playing " and its path). A song that
// cannot be played is shown as "Cannot play " and its path for a moment, and then the next one is
// tried; after as many failures in a row as the list has songs, every song has had its turn and the
// music stops, rather than trying the same songs for ever.
#pragma once

#include "MediaPlayer.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>

namespace tablino {

class TfrmMusic;

class MusicPlayer : public QObject {
    Q_OBJECT
public:
    // Sets the status panel of the song.
    using StatusText = std::function<void(const QString &text)>;

    // How long a song that cannot be played is shown before the next one is tried.
    static constexpr int kFailureShownMs = 1000;

    MusicPlayer(TfrmMusic &playlist, TMediaPlayer::Symbol symbol, StatusText status, QObject *parent = nullptr);

    TMediaPlayer &MediaPlayer1() { return player_; }
    // Whether a song is meant to be playing (from PlaySong until Stop or a failure).
    bool Playing() const { return playing_; }

    // Closes the player and plays the selected song; nothing without one.
    void PlaySong();
    // Plays the selected song, or selects and plays the first when none is selected.
    void PlaySelected();
    // Selects the next song (the first after the last) and plays it.
    void NextSong();
    // Selects the song before (the last before the first) and plays it.
    void PreviousSong();
    // Closes the player and empties the status panel.
    void Stop();
    // What the media player told (its Notify): the next song when one ended; a failure is shown, then
    // skipped.
    void MediaPlayer1Notify(int value);

    void SetFailureShownMs(int ms) { skip_.setInterval(ms); }

private:
    // A song the user chose: every song gets its turn again.
    void UserPlays();
    void Play();
    void Select(int32_t index);
    void SkipFailedSong();

    TfrmMusic &playlist_;
    TMediaPlayer player_;
    StatusText status_;
    QTimer skip_;
    bool playing_ = false;
    // The songs that failed one after the other since a song last played or the user chose one.
    int32_t failures_ = 0;
};

} // namespace tablino
