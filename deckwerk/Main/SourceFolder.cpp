/*
 * Finds the editor's program folder, which is the default value of its settings key. OpenEditorKey
 * chooses between a named ini file and the organisation and application key, and
 * InstalledSourceDir computes the folder of an installation beside the executable. FindSourceDir
 * combines the two: when the key is not open and that folder holds "deckwerk.ini", it writes the
 * folder into the key before reading the value.
 */
#include "SourceFolder.h"

#include <QDir>
#include <QFileInfo>

namespace deckwerk {

tablino::SettingsKey OpenEditorKey(const QString &settingsFile)
{
    if (!settingsFile.isEmpty())
        return tablino::SettingsKey(settingsFile);
    return tablino::SettingsKey(tablino::kOrganisation, tablino::kEditorApplication);
}

QString InstalledSourceDir(const QString &applicationDir)
{
    // For example, "/usr/bin" gives "/usr/share/deckwerk"; cleanPath removes the "..".
    return QDir::cleanPath(QDir(applicationDir).absoluteFilePath(QStringLiteral("../share/deckwerk")));
}

std::optional<QString> FindSourceDir(const QString &settingsFile, const QString &applicationDir)
{
    tablino::SettingsKey key = OpenEditorKey(settingsFile);
    if (!key.IsOpen()) {
        const QString installed = InstalledSourceDir(applicationDir);
        if (QFileInfo::exists(QDir(installed).filePath(QStringLiteral("deckwerk.ini")))) {
            key.WriteDefaultValue(installed);
            key.Flush();
        }
    }
    // Asked again because the branch above may have written the key. Without "deckwerk.ini" there,
    // the result is nothing.
    if (!key.IsOpen())
        return std::nullopt;
    return key.DefaultValue();
}

} // namespace deckwerk
