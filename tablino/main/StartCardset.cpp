/*
 * Chooses the start cardset's path: a command-line name wins, then the installed default until
 * settings are first saved, then the saved cardset.
 */
#include "StartCardset.h"

#include <QDir>

namespace tablino {

QString StartCardsetPath(const GameSettings &saved, const QString &installFolder, const QString &commandLinePath)
{
    if (!commandLinePath.isEmpty())
        return commandLinePath;
    if (!saved.Saved)
        return QDir(installFolder).filePath(kDefaultCardset);
    return saved.Cardset;
}

QString StartCardsetFile(const QString &settingsFile, const QString &commandLinePath)
{
    const SettingsKey key = SettingsKey::Open(settingsFile);
    // The key's default value stands in as the installation folder; a key that cannot be opened
    // gives an empty path.
    return key.IsOpen() ? StartCardsetPath(ReadGameSettings(key), key.DefaultValue(), commandLinePath) : QString();
}

} // namespace tablino
