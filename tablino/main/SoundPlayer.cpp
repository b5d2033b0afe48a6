#include "SoundPlayer.h"

#include "SoundModule.h"
#include "WaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace tablino {

namespace {

QFunctionPointer Resolve(const QString &file, const char *name)
{
    QLibrary library(file);
    return library.load() ? library.resolve(name) : nullptr;
}

// Installed: in lib/tablino beside the program's bin folder; built: beside the program. Empty when
// neither holds a module with the wave entry point.
QString InstalledModule()
{
    const QDir programs(QCoreApplication::applicationDirPath());
    for (const QString &file : {programs.filePath(QStringLiteral(TABLINO_SOUND_MODULE_DIR "/" TABLINO_SOUND_MODULE_NAME)),
                                programs.filePath(QStringLiteral(TABLINO_SOUND_MODULE_NAME))})
        if (QFile::exists(file) && Resolve(file, TABLINO_PLAY_WAVE) != nullptr)
            return file;
    return QString();
}

} // namespace

bool SoundPlayer::Load(const QString &file)
{
    tried_ = true;
    play_ = reinterpret_cast<PlayWave>(Resolve(file, TABLINO_PLAY_WAVE));
    file_ = play_ != nullptr ? file : QString();
    return play_ != nullptr;
}

void SoundPlayer::LoadInstalled()
{
    if (tried_)
        return;
    const QString file = InstalledModule();
    tried_ = true;
    if (!file.isEmpty())
        Load(file);
}

QFunctionPointer SoundPlayer::Symbol(const char *name)
{
    LoadInstalled();
    return file_.isEmpty() ? nullptr : Resolve(file_, name);
}

bool SoundPlayer::Play(const QString &path)
{
    LoadInstalled();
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

QFunctionPointer SoundModuleSymbol(const char *name) { return GameSoundPlayer().Symbol(name); }

} // namespace tablino
