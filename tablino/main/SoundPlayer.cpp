#include "SoundPlayer.h"

#include "SoundModule.h"
#include "WaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace tablino {

namespace {

using PlayWave = int (*)(const char *);

struct Module {
    bool tried = false;
    PlayWave play = nullptr;
};

Module &TheModule()
{
    static Module module;
    return module;
}

PlayWave Resolve(const QString &file)
{
    QLibrary library(file);
    return library.load() ? reinterpret_cast<PlayWave>(library.resolve(TABLINO_PLAY_WAVE)) : nullptr;
}

// Installed: in lib/tablino beside the program's bin folder; built: beside the program.
PlayWave InstalledModule()
{
    const QDir programs(QCoreApplication::applicationDirPath());
    for (const QString &file : {programs.filePath(QStringLiteral(TABLINO_SOUND_MODULE_DIR "/" TABLINO_SOUND_MODULE_NAME)),
                                programs.filePath(QStringLiteral(TABLINO_SOUND_MODULE_NAME))})
        if (QFile::exists(file))
            if (PlayWave play = Resolve(file))
                return play;
    return nullptr;
}

} // namespace

bool LoadSoundModule(const QString &file)
{
    Module &module = TheModule();
    module.tried = true;
    module.play = Resolve(file);
    return module.play != nullptr;
}

bool PlaySound(const QString &path)
{
    Module &module = TheModule();
    if (!module.tried) {
        module.tried = true;
        module.play = InstalledModule();
    }
    // The module reads the file itself; without it, reading tells what a player would answer.
    return module.play != nullptr ? module.play(path.toUtf8().constData()) != 0 : ReadWaveFile(path).has_value();
}

} // namespace tablino
