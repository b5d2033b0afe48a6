// The game's per-user settings: one key of the settings store, value names matched without regard
// to case (the program writes "BackgroundPic" and reads "Backgroundpic"), booleans as 0/1.
#pragma once

#include <QSettings>
#include <QString>

#include <memory>
#include <optional>

namespace tablino {

class SettingsKey {
public:
    // Opens the key of organisation "dova zizarevavez", application "tablino" (or the given file,
    // for tests) without creating anything: IsOpen() tells whether it exists.
    SettingsKey();
    explicit SettingsKey(const QString &iniFile);

    bool IsOpen() const;

    // The key's default value: the installation folder.
    QString DefaultValue() const { return ReadString(QStringLiteral("Default")); }
    void WriteDefaultValue(const QString &value) { WriteString(QStringLiteral("Default"), value); }

    bool ValueExists(const QString &name) const;
    QString ReadString(const QString &name) const;
    // 0 for a value that is absent or not a number.
    int64_t ReadInteger(const QString &name) const;
    bool ReadBool(const QString &name) const;
    // Nothing for a value that is absent or not of the type: the caller falls back to its default.
    std::optional<int64_t> ReadIntegerValue(const QString &name) const;
    std::optional<bool> ReadBoolValue(const QString &name) const;

    void WriteString(const QString &name, const QString &value);
    void WriteInteger(const QString &name, int64_t value);
    void WriteBool(const QString &name, bool value);

    // Writes everything to the store; false when it could not be written.
    bool Flush();

private:
    // The stored name that matches `name` without regard to case, or `name` itself.
    QString StoredName(const QString &name) const;

    std::unique_ptr<QSettings> settings_;
};

} // namespace tablino
