/*
 * Reads and writes the editor's four per-user values through one settings key, converting the
 * quality between stored text and a bounded integer. It also supplies three small helpers for the
 * start: a locale-formatted cardset date, the start file rebuilt from the arguments, and whether
 * the import menu appears.
 */
#include "EditorSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace deckwerk {

namespace {

const QString kCreator = QStringLiteral("Creator");
const QString kMail = QStringLiteral("Mail");
const QString kWebsite = QStringLiteral("Website");
const QString kQuality = QStringLiteral("Quality");

} // namespace

int32_t QualityFromText(const QString &text)
{
    bool ok = false;
    // Blanks around the number are dropped first, so " 80 " reads as 80; text beyond the range of
    // qlonglong fails to parse and falls back to the default.
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok)
        return kDefaultQuality;
    // The clamp happens in 64 bits before narrowing, so "250" gives 100 and "-7" gives 0 instead
    // of a wrapped value.
    return static_cast<int32_t>(std::clamp<qlonglong>(value, 0, 100));
}

TUserSettings ReadUserSettings(const tablino::SettingsKey &key)
{
    TUserSettings settings;
    settings.Creator = key.ReadString(kCreator);
    settings.Mail = key.ReadString(kMail);
    settings.Website = key.ReadString(kWebsite);
    settings.Quality = QualityFromText(key.ReadString(kQuality));
    return settings;
}

bool WriteUserSettings(tablino::SettingsKey &key, const TUserSettings &settings)
{
    key.WriteString(kCreator, settings.Creator);
    key.WriteString(kMail, settings.Mail);
    key.WriteString(kWebsite, settings.Website);
    key.WriteString(kQuality, QString::number(settings.Quality));
    // The result comes only from the flush; the four writes before it report nothing of their own.
    return key.Flush();
}

QString CardsetDateText(const QDateTime &when)
{
    const QLocale locale = QLocale::system();
    return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(when.time(), QLocale::LongFormat);
}

QString StartFileFromArguments(const QStringList &arguments) { return arguments.join(QLatin1Char(' ')); }

bool ImportMenuShown(const QString &sourceDir)
{
    return QFileInfo::exists(QDir(sourceDir).filePath(QStringLiteral("dova.txt")));
}

} // namespace deckwerk
