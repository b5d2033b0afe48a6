/*
 * Wraps one QSettings store so that each read and write finds a value through a case-insensitive
 * match on its name. Reads go through StoredName to the stored spelling and then convert the text.
 * Writes first remove a copy spelt otherwise, then store under the given name. Flush syncs the
 * store and reports its status.
 */
#include "SettingsKey.h"

namespace tablino {

SettingsKey::SettingsKey() : settings_(std::make_unique<QSettings>()) {}

SettingsKey::SettingsKey(const QString &organisation, const QString &application)
    : settings_(std::make_unique<QSettings>(organisation, application))
{
}

SettingsKey::SettingsKey(const QString &iniFile)
    : settings_(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

SettingsKey SettingsKey::Open(const QString &iniFile)
{
    return iniFile.isEmpty() ? SettingsKey() : SettingsKey(iniFile);
}

bool SettingsKey::IsOpen() const
{
    // A key "exists" once anything, the installer's default value at least, has been written to it.
    return settings_->status() == QSettings::NoError && !settings_->allKeys().isEmpty();
}

QString SettingsKey::StoredName(const QString &name) const
{
    // Each lookup scans every stored name. When two spellings exist, the first match in allKeys
    // order wins.
    const QStringList keys = settings_->allKeys();
    for (const QString &key : keys)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return key;
    return name;
}

QString SettingsKey::ReadString(const QString &name) const
{
    return settings_->value(StoredName(name)).toString();
}

int64_t SettingsKey::ReadInteger(const QString &name) const { return ReadIntegerValue(name).value_or(0); }

bool SettingsKey::ReadBool(const QString &name) const { return ReadBoolValue(name).value_or(false); }

std::optional<int64_t> SettingsKey::ReadIntegerValue(const QString &name) const
{
    bool ok = false;
    // Reading the value as text accepts numbers stored as strings, and trimming lets " 42 " read
    // as 42. An absent value gives empty text, which fails the conversion.
    const qlonglong value = settings_->value(StoredName(name)).toString().trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<bool> SettingsKey::ReadBoolValue(const QString &name) const
{
    // A number is tried first, so "2" reads as true; only after that are "true" and "false"
    // matched in any capitals.
    if (const std::optional<int64_t> number = ReadIntegerValue(name))
        return *number != 0;
    const QString text = settings_->value(StoredName(name)).toString().trimmed();
    if (text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

void SettingsKey::WriteString(const QString &name, const QString &value)
{
    // One value under one spelling: a value stored with other capitals is replaced.
    const QString stored = StoredName(name);
    // StoredName returns `name` itself when nothing matches, so a value is removed only when it
    // exists under another spelling.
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

// Booleans are stored as 1 or 0, which ReadBoolValue reads back through its number path.
void SettingsKey::WriteBool(const QString &name, bool value) { WriteInteger(name, value ? 1 : 0); }

bool SettingsKey::Flush()
{
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

} // namespace tablino
