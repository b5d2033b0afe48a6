#include "UserPicture.h"

#include "UserFile.h"

#include <QBuffer>
#include <QImageReader>

namespace tablino {

common::Result<QImage> ReadUserPicture(const QString &path)
{
    common::Result<QByteArray> bytes = common::ReadUserFile(path, kMaxPictureFileBytes);
    if (!bytes)
        return common::Failure{bytes.Reason()};
    QBuffer buffer(&*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The suffix helps a format that cannot be told by its content alone.
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        reader.setFormat(path.mid(dot + 1).toLower().toLatin1());
    reader.setDecideFormatFromContent(true);
    QImage picture = reader.read();
    if (picture.isNull())
        return common::Failure{reader.errorString()};
    return picture;
}

} // namespace tablino
