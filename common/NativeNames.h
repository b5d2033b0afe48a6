// File names as the file system spells them. Names are bytes; the programs hold them as QString. A
// name that is not valid in the locale's encoding (a Latin-1 name on a UTF-8 system) cannot pass
// through a QString and come back. The names a program is given on its command line are therefore
// remembered byte for byte, and every hand-over of a name to the system or the cardset library goes
// through NativeName.
#pragma once

#include <QByteArray>
#include <QString>

namespace common {

// Remembers `name` exactly as given and answers the QString the program holds it as.
QString RememberNativeName(const QByteArray &name);

// The bytes of `path` for the file system: those remembered for it, else its encoding in the
// locale's encoding.
QByteArray NativeName(const QString &path);

} // namespace common
