/*
 * Drives the music from the playlist dialog's selection: each move selects a song there, plays it
 * through TMediaPlayer and updates the status text. Notify from the player moves on when a song
 * ends. On a failure it shows the failure and starts a single-shot timer that skips to the next
 * song. failures_ counts failures in a row and stops the skipping once it reaches the list's
 * length; any song the user starts resets it.
 */
#include "MusicPlayer.h"

#include "MusicForm.h"
#include "PlaylistOrder.h"

namespace tablino {

MusicPlayer::MusicPlayer(TfrmMusic &playlist, TMediaPlayer::Symbol symbol, StatusText status, QObject *parent)
    : QObject(parent), playlist_(playlist), player_(std::move(symbol)), status_(std::move(status))
{
    player_.setObjectName(QStringLiteral("MediaPlayer1"));
    skip_.setSingleShot(true);
    // The delay keeps the "Cannot play" status visible before the next song replaces it.
    skip_.setInterval(kFailureShownMs);
    connect(&skip_, &QTimer::timeout, this, &MusicPlayer::SkipFailedSong);
}

void MusicPlayer::UserPlays()
{
    failures_ = 0;
    skip_.stop();
}

void MusicPlayer::Play()
{
    const int32_t selected = playlist_.SelectedIndex();
    // With no selection the player and status are left untouched, so a song already playing goes
    // on.
    if (selected < 0)
        return;
    player_.Play(playlist_.Song(selected));
    playing_ = true;
    status_(QStringLiteral("Playing ") + player_.FileName());
}

void MusicPlayer::PlaySong()
{
    UserPlays();
    Play();
}

void MusicPlayer::PlaySelected()
{
    UserPlays();
    if (playlist_.SelectedIndex() < 0)
        Select(NextSongIndex(-1, playlist_.Count()));
    Play();
}

void MusicPlayer::Select(int32_t index)
{
    if (index < 0)
        return;
    // The first selected song makes way; any other selected song stays selected.
    const int32_t selected = playlist_.SelectedIndex();
    if (selected >= 0)
        playlist_.SetSelected(selected, false);
    playlist_.SetSelected(index, true);
}

void MusicPlayer::NextSong()
{
    UserPlays();
    Select(NextSongIndex(playlist_.SelectedIndex(), playlist_.Count()));
    Play();
}

void MusicPlayer::PreviousSong()
{
    UserPlays();
    Select(PreviousSongIndex(playlist_.SelectedIndex(), playlist_.Count()));
    Play();
}

void MusicPlayer::Stop()
{
    skip_.stop();
    playing_ = false;
    player_.Close();
    status_(QString());
}

void MusicPlayer::MediaPlayer1Notify(int value)
{
    if (value == TMediaPlayer::kPlayedToEnd) {
        failures_ = 0;
        Select(NextSongIndex(playlist_.SelectedIndex(), playlist_.Count()));
        Play();
        return;
    }
    if (value != TMediaPlayer::kPlayFailed)
        return;
    // Close bumps the player's song count, so nothing more is told about the failed song.
    player_.Close();
    playing_ = false;
    status_(QStringLiteral("Cannot play ") + player_.FileName());
    ++failures_;
    // With 3 songs, failures 1 and 2 start the timer and the third leaves it stopped, so each song
    // was tried once; an empty list never starts it.
    if (failures_ < playlist_.Count())
        skip_.start();
}

void MusicPlayer::SkipFailedSong()
{
    // Checked again because the list may have shrunk while the timer ran.
    if (failures_ >= playlist_.Count())
        return;
    Select(NextSongIndex(playlist_.SelectedIndex(), playlist_.Count()));
    Play();
}

} // namespace tablino
