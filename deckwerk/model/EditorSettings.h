// What the editor keeps in its key of the per-user settings store, and the small rules of its start.
//
// The key's default value names the program folder (written by the installation, never by the
// editor). "Creator", "Mail" and "Website" are texts; "Quality", the JPEG quality of saved cardsets,
// is an integer stored as text.
#pragma once

#include "SettingsKey.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace deckwerk {

inline const QString kVersion = QStringLiteral("1.4.0");

constexpr int32_t kDefaultQuality = 95;

struct TUserSettings {
    QString Creator;
    QString Mail;
    QString Website;
    int32_t Quality = kDefaultQuality;

    bool operator==(const TUserSettings &) const = default;
};

// The quality a stored text holds: 95 when it is absent, empty or no integer; limited to 0..100.
int32_t QualityFromText(const QString &text);

// The user's values from the editor's key; missing ones at their defaults.
TUserSettings ReadUserSettings(const tablino::SettingsKey &key);
// "Save" of the settings dialog: all four values, the quality as decimal text; false when the store
// could not be written.
bool WriteUserSettings(tablino::SettingsKey &key, const TUserSettings &settings);

// The date of a cardset's header as the settings dialog shows it: the system's short date and long
// time of `when`.
QString CardsetDateText(const QDateTime &when);

// The project to open at the first activation: the command-line arguments (after the program's name)
// joined with single blanks, so that a path with blanks that arrived in pieces is whole again. Empty
// without arguments.
QString StartFileFromArguments(const QStringList &arguments);

// The menu item "Open DVP176" is shown and enabled only when the program folder holds "dova.txt".
bool ImportMenuShown(const QString &sourceDir);

} // namespace deckwerk
