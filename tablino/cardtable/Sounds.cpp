#include "Sounds.h"

#include "Numbers.h"
#include "UserPicture.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>

namespace tablino {

namespace {

void PlayOrComplain(TCardtable &table, TableWindow &window, const char *file)
{
    if (!window.PlayWave(QDir(table.SourcePath).filePath(QString::fromLatin1(file))))
        window.MessageBox(QStringLiteral("Can't find wave sound"), QStringLiteral("Error"));
}

} // namespace

void PlayErrorSound(TCardtable &table, TableWindow &window)
{
    if (!table.Sound)
        return;
    PlayOrComplain(table, window, kErrorWave);
}

void CelebrateWin(TCardtable &table, TableWindow &window)
{
    const common::Result<QImage> read = ReadUserPicture(QDir(table.SourcePath).filePath(QString::fromLatin1(kWinPicture)));
    const QImage picture = read ? *read : QImage();
    // A picture that cannot be loaded is simply not drawn; the sound still plays.
    if (!picture.isNull()) {
        // A repaint still pending (the whole table after Auto finish, the place a dragged card left)
        // is done first: done later, it would paint the table over the picture.
        window.PaintPending();
        const QSize client = window.ClientSize();
        const int32_t x = Nearest(client.width() / 2.0 - picture.width() / 2.0);
        const int32_t y = Nearest(client.height() / 2.0 - picture.height() / 2.0);
        {
            QPainter painter(&window.BackBuffer());
            painter.drawImage(x, y, picture);
        }
        window.Show(QRect(QPoint(x, y), picture.size()));
    }
    PlayOrComplain(table, window, kWinWave);
}

} // namespace tablino
