#include "SoundPlayer.h"

#include "SoundModule.h"
#include "WaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace tablino {

namespace {

SoundPlayer::PlayWave Resolve(const QString &file)
{
    QLibrary library(file);
    return library.load() ? reinterpret_cast<SoundPlayer::PlayWave>(library.resolve(TABLINO_PLAY_WAVE)) : nullptr;
}

// Installed: in lib/tablino beside the program's bin folder; built: beside the program.
SoundPlayer::PlayWave InstalledModule()
{
    const QDir programs(QCoreApplication::applicationDirPath());
    for (const QString &file : {programs.filePath(QStringLiteral(TABLINO_SOUND_MODULE_DIR "/" TABLINO_SOUND_MODULE_NAME)),
                                programs.filePath(QStringLiteral(TABLINO_SOUND_MODULE_NAME))})
        if (QFile::exists(file))
            if (SoundPlayer::PlayWave play = Resolve(file))
                return play;
    return nullptr;
}

} // namespace

bool SoundPlayer::Load(const QString &file)
{
    tried_ = true;
    play_ = Resolve(file);
    return play_ != nullptr;
}

bool SoundPlayer::Play(const QString &path)
{
    if (!tried_) {
        tried_ = true;
        play_ = InstalledModule();
    }
    // The module reads the file itself; without it, reading tells what a player would answer.
    return play_ != nullptr ? play_(path.toUtf8().constData()) != 0 : ReadWaveFile(path).Ok();
}

SoundPlayer &GameSoundPlayer()
{
    static SoundPlayer player;
    return player;
}

bool PlaySound(const QString &path) { return GameSoundPlayer().Play(path); }

bool LoadSoundModule(const QString &file) { return GameSoundPlayer().Load(file); }

} // namespace tablino
