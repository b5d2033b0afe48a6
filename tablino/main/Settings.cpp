/*
 * Wraps one QSettings store, the per-user default or an ini file, so value names match without
 * regard to case. Every read and write first finds the stored spelling through StoredName. Writes
 * drop an older spelling and store the value under the name given. Booleans are written as 0 or 1.
 */
#include "Settings.h"

#include <QFileInfo>

namespace tablino {

SettingsKey::SettingsKey() : settings_(std::make_unique<QSettings>()) {}

SettingsKey::SettingsKey(const QString &iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

bool SettingsKey::IsOpen() const
{
    // A key "exists" once anything, the installer's default value at least, has been written to it.
    return settings_->status() == QSettings::NoError && !settings_->allKeys().isEmpty();
}

QString SettingsKey::StoredName(const QString &name) const
{
    // Each lookup scans every key, and the first case-blind match wins.
    const QStringList keys = settings_->allKeys();
    for (const QString &key : keys)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return key;
    return name;
}

bool SettingsKey::ValueExists(const QString &name) const { return settings_->contains(StoredName(name)); }

QString SettingsKey::ReadString(const QString &name) const
{
    return settings_->value(StoredName(name)).toString();
}

int64_t SettingsKey::ReadInteger(const QString &name) const
{
    bool ok = false;
    const qlonglong value = settings_->value(StoredName(name)).toLongLong(&ok);
    // An absent value gives an empty variant whose conversion fails, so it reads as 0.
    return ok ? value : 0;
}

bool SettingsKey::ReadBool(const QString &name) const
{
    const QVariant value = settings_->value(StoredName(name));
    bool ok = false;
    // Numbers decide first: "2" reads true and "0" false. Otherwise only "true", in any case,
    // counts, so "yes" reads false.
    const qlonglong number = value.toLongLong(&ok);
    if (ok)
        return number != 0;
    return value.toString().compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
}

void SettingsKey::WriteString(const QString &name, const QString &value)
{
    // One value under one spelling: a value stored with other capitals is replaced.
    const QString stored = StoredName(name);
    if (stored != name)
        settings_->remove(stored);
    settings_->setValue(name, value);
}

void SettingsKey::WriteInteger(const QString &name, int64_t value)
{
    const QString stored = StoredName(name);
    if (stored != name)
        settings_->remove(stored);
    settings_->setValue(name, static_cast<qlonglong>(value));
}

void SettingsKey::WriteBool(const QString &name, bool value) { WriteInteger(name, value ? 1 : 0); }

bool SettingsKey::Flush()
{
    settings_->sync();
    // sync() writes to the store, and the status after it shows whether that writing failed.
    return settings_->status() == QSettings::NoError;
}

} // namespace tablino
