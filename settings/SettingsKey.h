// One key of the per-user settings store: the values of one program, value names matched without
// regard to case (a value written as "BackgroundPic" is found as "Backgroundpic"), booleans as 0/1.
#pragma once

#include <QSettings>
#include <QString>

#include <memory>
#include <optional>

namespace tablino {

// The store finds each program's key by these names.
inline const QString kOrganisation = QStringLiteral("dova zizarevavez");
inline const QString kGameApplication = QStringLiteral("tablino");
inline const QString kEditorApplication = QStringLiteral("deckwerk");

class SettingsKey {
public:
    // Opens a key without creating anything: IsOpen() tells whether it exists. The first opens the
    // key of the running program as QCoreApplication names it (the game names itself "tablino"), the
    // second the key of any program, the third an ini file standing in for the store (tests).
    SettingsKey();
    SettingsKey(const QString &organisation, const QString &application);
    explicit SettingsKey(const QString &iniFile);
    // The ini file when one is named, else the running program's key.
    static SettingsKey Open(const QString &iniFile);

    bool IsOpen() const;

    // The key's default value: the installation folder.
    QString DefaultValue() const { return ReadString(QStringLiteral("Default")); }
    void WriteDefaultValue(const QString &value) { WriteString(QStringLiteral("Default"), value); }

    QString ReadString(const QString &name) const;
    // 0 for a value that is absent or not a number.
    int64_t ReadInteger(const QString &name) const;
    bool ReadBool(const QString &name) const;
    // Nothing for a value that is absent or not of the type: the caller falls back to its default.
    std::optional<int64_t> ReadIntegerValue(const QString &name) const;
    std::optional<bool> ReadBoolValue(const QString &name) const;

    // The value is stored under `name` as spelt here; one stored with other capitals is replaced.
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
