// The main window's music: the Music menu's handlers and the media player's notification, passed to
// the playlist dialog and the music it plays.
#include "AfterFirstPaint.h"
#include "MainWindow.h"
#include "MusicForm.h"
#include "MusicPlayer.h"
#include "SoundPlayer.h"

#include <QLabel>

namespace tablino {

namespace {

constexpr int kSongPanel = 5;

} // namespace

QString TfrmMain::PanelText(int index) const
{
    return index >= 0 && index < panels_.size() ? panels_[index]->text() : QString();
}

TfrmMusic *TfrmMain::MusicDialog()
{
    if (frmMusic_ == nullptr && started_) {
        frmMusic_ = new TfrmMusic(appDataPath_, this);
        music_ = std::make_unique<MusicPlayer>(*frmMusic_, SoundModuleSymbol,
                                               [this](const QString &text) { panels_[kSongPanel]->setText(text); });
        frmMusic_->SetStopMusic([this] { music_->Stop(); });
        connect(&music_->MediaPlayer1(), &TMediaPlayer::Notify, this, &TfrmMain::MediaPlayer1Notify);
    }
    return frmMusic_;
}

void TfrmMain::StartMusicAfterFirstPaint()
{
    new AfterFirstPaint(surface_, [this] { StartMusic(); });
}

void TfrmMain::StartMusic()
{
    // Without music nothing is made: the playlist is read when it is first wanted.
    if (!IsChecked(QStringLiteral("Musicon1"), false))
        return;
    if (TfrmMusic *playlist = MusicDialog(); playlist != nullptr && playlist->Count() > 0)
        music_->PlaySelected();
}

void TfrmMain::MusicPlaylist1Click()
{
    TfrmMusic *playlist = MusicDialog();
    if (playlist == nullptr || RunDialog(*playlist) != QDialog::Accepted)
        return; // on "Cancel" the song that plays goes on
    SetChecked(QStringLiteral("Musicon1"), true);
    music_->PlaySong();
}

void TfrmMain::Musicon1Click()
{
    // The item has changed its check mark already.
    if (!IsChecked(QStringLiteral("Musicon1"), false)) {
        if (music_)
            music_->Stop();
        panels_[kSongPanel]->clear();
        return;
    }
    if (MusicDialog() != nullptr)
        music_->PlaySelected();
}

void TfrmMain::Nextsong1Click()
{
    if (IsChecked(QStringLiteral("Musicon1"), false) && MusicDialog() != nullptr)
        music_->NextSong();
}

void TfrmMain::Previoussong1Click()
{
    if (IsChecked(QStringLiteral("Musicon1"), false) && MusicDialog() != nullptr)
        music_->PreviousSong();
}

void TfrmMain::MediaPlayer1Notify(int value)
{
    if (music_)
        music_->MediaPlayer1Notify(value);
}

} // namespace tablino
