/*
 * Keeps an initialisation file as its list of text lines and answers every look-up by scanning
 * that list again, so reads always see earlier edits and untouched lines survive a rewrite. Parse
 * splits the bytes into lines; SectionLine finds a header, SectionEnd the next header after it,
 * and KeyLine a key between the two, and Value, Keys and SetValue are built on these three. Bytes
 * joins the lines back with CR LF, and Write hands those bytes to QSaveFile.
 */
#include "IniFile.h"

#include "UserFile.h"

#include <QSaveFile>

namespace common {

namespace {

// The name of a "[name]" line, or nothing for any other line.
bool HeaderName(const QString &line, QString &name)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')) || !trimmed.endsWith(QLatin1Char(']')))
        return false;
    // Spaces inside the brackets are dropped as well: "[ Game ]" names the section "Game", and
    // "[]" names an empty one.
    name = trimmed.mid(1, trimmed.size() - 2).trimmed();
    return true;
}

// The key of a "key=value" line, or nothing.
bool KeyName(const QString &line, QString &key)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return false;
    // Only the first '=' splits the line, so "a=b=c" has the key "a"; "=x" gives an empty key,
    // which StrayLines reports.
    key = line.left(equals).trimmed();
    return true;
}

} // namespace

Result<IniFile> IniFile::Read(const QString &path, qint64 maxBytes)
{
    // A file that does not exist reads as empty text; anything else that is no regular file is refused.
    if (!UserFileExists(path))
        return IniFile();
    const Result<QByteArray> bytes = ReadUserFile(path, maxBytes);
    if (!bytes)
        return Failure{bytes.Reason()};
    return Parse(*bytes);
}

IniFile IniFile::Parse(const QByteArray &bytes)
{
    IniFile file;
    QByteArray text = bytes;
    // CR LF must become LF before lone CRs are replaced: in the other order each CR LF would turn
    // into two breaks and add a blank line.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    // Only one final break is dropped, so "a\n" is one line, while "a\n\n" keeps an empty second
    // line.
    if (text.endsWith('\n'))
        text.chop(1);
    // Without this, split would give one empty line, and Bytes would write it back as a lone CR
    // LF.
    if (text.isEmpty())
        return file;
    for (const QByteArray &line : text.split('\n'))
        file.lines_ << QString::fromLatin1(line);
    return file;
}

qsizetype IniFile::SectionLine(const QString &section) const
{
    QString name;
    for (qsizetype i = 0; i < lines_.size(); ++i)
        if (HeaderName(lines_[i], name) && name.compare(section, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

qsizetype IniFile::SectionEnd(qsizetype header) const
{
    QString name;
    qsizetype i = header + 1;
    // The section ends at the next header or at the end of the list; for the last section the
    // answer is lines_.size().
    while (i < lines_.size() && !HeaderName(lines_[i], name))
        ++i;
    return i;
}

qsizetype IniFile::KeyLine(qsizetype header, const QString &key) const
{
    QString name;
    const qsizetype end = SectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i)
        if (KeyName(lines_[i], name) && name.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString IniFile::Value(const QString &section, const QString &key, const QString &fallback) const
{
    const qsizetype header = SectionLine(section);
    if (header < 0)
        return fallback;
    const qsizetype line = KeyLine(header, key);
    if (line < 0)
        return fallback;
    // Everything after the first '=' is returned, spaces included: "Name= Ann" gives " Ann".
    return lines_[line].mid(lines_[line].indexOf(QLatin1Char('=')) + 1);
}

QStringList IniFile::Keys(const QString &section) const
{
    QStringList keys;
    const qsizetype header = SectionLine(section);
    if (header < 0)
        return keys;
    QString name;
    const qsizetype end = SectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i)
        if (KeyName(lines_[i], name))
            keys << name;
    return keys;
}

QStringList IniFile::Sections() const
{
    QStringList sections;
    QString name;
    for (const QString &line : lines_)
        if (HeaderName(line, name))
            sections << name;
    return sections;
}

QStringList IniFile::StrayLines() const
{
    QStringList stray;
    QString name;
    // Stays false until the first header, so every key line above it is stray.
    bool inSection = false;
    for (const QString &line : lines_) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')))
            continue;
        if (HeaderName(line, name)) {
            inSection = true;
            continue;
        }
        // A key without a name, or one before any section, is found by no look-up.
        if (!inSection || !KeyName(line, name) || name.isEmpty())
            stray << line;
    }
    return stray;
}

void IniFile::SetValue(const QString &section, const QString &key, const QString &value)
{
    const QString line = key + QLatin1Char('=') + value;
    qsizetype header = SectionLine(section);
    if (header < 0) {
        // A missing section is added at the end of the file, so the key goes in just after this
        // new header.
        lines_ << QLatin1Char('[') + section + QLatin1Char(']');
        header = lines_.size() - 1;
    }
    const qsizetype existing = KeyLine(header, key);
    if (existing >= 0)
        lines_[existing] = line;
    else
        lines_.insert(SectionEnd(header), line);
}

QByteArray IniFile::Bytes() const
{
    QByteArray bytes;
    // The last line also gets CR LF, and Parse drops exactly that final break when the file is
    // read again.
    for (const QString &line : lines_)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

Status IniFile::Write(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Failure{file.errorString()};
    const QByteArray bytes = Bytes();
    // A short write counts as failure; commit is then never called, so the old file stays as it
    // was.
    if (file.write(bytes) != bytes.size())
        return Failure{file.errorString()};
    if (!file.commit())
        return Failure{file.errorString()};
    return Done();
}

} // namespace common
