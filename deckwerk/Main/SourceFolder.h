// Where the editor finds its program folder: the default value of its settings key. An editor
// installed for all users that has no key yet finds its folder beside itself and registers it.
#pragma once

#include "SettingsKey.h"

#include <QString>

#include <optional>

namespace deckwerk {

// The editor's key: the ini file when one is named (tests), else the store's key of organisation
// "dova zizarevavez", application "deckwerk".
tablino::SettingsKey OpenEditorKey(const QString &settingsFile);

// The program folder of an installation beside `applicationDir`: ../share/deckwerk.
QString InstalledSourceDir(const QString &applicationDir);

// The key's default value. Without a key, the installation beside `applicationDir` when it holds
// "deckwerk.ini", which then becomes the key's default value. Nothing when neither is there.
std::optional<QString> FindSourceDir(const QString &settingsFile, const QString &applicationDir);

} // namespace deckwerk
