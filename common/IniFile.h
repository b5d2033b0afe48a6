// The programs' small initialisation files (saved games, the editor's symbol sets): "[Section]" lines
// and "key=value" lines, section and key names matched without regard to case, values taken as they
// stand (no quoting, no escaping: "Row1=[1,3,-1],[2,0,0]" is one plain value). Texts are 8-bit
// characters. Lines may end with CR, LF or CR LF; written lines end with CR LF. Writing replaces an
// existing key's line in place and adds a missing key at the end of its section (or a missing section
// at the end of the file); every other line stays as it was.
#pragma once

#include "Result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace common {

class IniFile {
public:
    // The file's lines; a file that does not exist reads as an empty file. Refused when the path names
    // no regular file (a pipe, a folder) or the file is larger than `maxBytes`.
    static Result<IniFile> Read(const QString &path, qint64 maxBytes = 16ll * 1024 * 1024);
    static IniFile Parse(const QByteArray &bytes);

    // The value of `key` in `section`, or `fallback` when either is missing.
    QString Value(const QString &section, const QString &key, const QString &fallback = QString()) const;
    // The keys of `section` in the order of their lines, as spelt there (a key written twice is
    // listed twice); empty when the section is missing.
    QStringList Keys(const QString &section) const;
    // The names of the "[Section]" lines in the order of the file, as spelt there (a section written
    // twice is listed twice).
    QStringList Sections() const;
    // The lines that are none of the layout's: not blank, no "; note", no "[Section]", and no
    // "key=value" inside a section. A file cut short or hand-edited shows here.
    QStringList StrayLines() const;
    void SetValue(const QString &section, const QString &key, const QString &value);

    QByteArray Bytes() const;
    // Writes the whole file through a temporary file renamed over it: a failed write loses nothing.
    Status Write(const QString &path) const;

private:
    // The line index of `section`'s header, or -1.
    qsizetype SectionLine(const QString &section) const;
    // The index of the line of `key` inside the section that starts at `header`, or -1.
    qsizetype KeyLine(qsizetype header, const QString &key) const;
    // The index just past the last line of the section that starts at `header`.
    qsizetype SectionEnd(qsizetype header) const;

    QStringList lines_;
};

} // namespace common
