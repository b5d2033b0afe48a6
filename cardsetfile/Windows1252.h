// The 8-bit character set of the texts in cardset and project headers. Cardsets made elsewhere store
// their texts in Windows-1252, which is Latin-1 except for 0x80..0x9F, where it keeps the euro sign,
// typographic quotes and dashes instead of control characters.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace cardsetfile {

// One byte per character; a character the set does not hold becomes '?', whether it is one UTF-16
// unit or a surrogate pair.
QByteArray toWindows1252(QStringView text);

// Every byte is a character; the five bytes the set leaves unused (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand
// for the control characters of the same number, so that nothing read is lost.
QString fromWindows1252(QByteArrayView bytes);

} // namespace cardsetfile
