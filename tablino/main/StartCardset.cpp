#include "StartCardset.h"

#include <QDir>

#include <memory>

namespace tablino {

QString StartCardsetPath(const SettingsKey &key, const QString &commandLinePath)
{
    if (!commandLinePath.isEmpty())
        return commandLinePath;
    if (key.ReadString(QStringLiteral("GamePlayed")).isEmpty())
        return QDir(key.DefaultValue()).filePath(kDefaultCardset);
    return key.ReadString(QStringLiteral("Cardset"));
}

QString StartCardsetFile(const QString &settingsFile, const QString &commandLinePath)
{
    const auto key =
        settingsFile.isEmpty() ? std::make_unique<SettingsKey>() : std::make_unique<SettingsKey>(settingsFile);
    return key->IsOpen() ? StartCardsetPath(*key, commandLinePath) : QString();
}

} // namespace tablino
