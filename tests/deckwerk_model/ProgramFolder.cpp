/*
 * Gives a test its own temporary program folder with an empty "symbols" subfolder, where the test
 * writes the ini text and BMP sheets it needs. It also builds pictures whose colours are computed
 * from position, so a test can tell which cell or pixel a result came from.
 */
#include "ProgramFolder.h"

#include "PictureCodecs.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace deckwerk::test {

ProgramFolder::ProgramFolder()
{
    EXPECT_TRUE(dir_.isValid());
    // The subfolder is created up front because WriteSheet opens files inside it without creating
    // it.
    EXPECT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("symbols")));
}

void ProgramFolder::WriteIni(const QByteArray &text) const
{
    QFile file(QDir(Path()).filePath(QStringLiteral("deckwerk.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

void ProgramFolder::WriteSheet(const QString &name, const QImage &sheet) const
{
    QFile file(QDir(Path()).filePath(QStringLiteral("symbols/") + name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(cardsetfile::encodeBmp24(sheet));
}

// For example, column 3, row 2 gives (55, 130, 179).
QRgb CellColour(int column, int row) { return qRgb(10 + 15 * column, 30 + 50 * row, 200 - 7 * column); }

QImage CellSheet(int columns, int cellWidth, int cellHeight)
{
    QImage sheet(columns * cellWidth, 4 * cellHeight, QImage::Format_RGB32);
    // The sheet always has 4 rows of cells. Only pixel (1, 1) of each cell is magenta; every other
    // pixel takes the cell's colour.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < columns; ++column)
            for (int y = 0; y < cellHeight; ++y)
                for (int x = 0; x < cellWidth; ++x)
                    sheet.setPixel(column * cellWidth + x, row * cellHeight + y,
                                   x == 1 && y == 1 ? qRgb(255, 0, 255) : CellColour(column, row));
    return sheet;
}

QImage Flat(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QImage Pattern(QSize size, int seed)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7 + seed * 31) & 0xFF, (y * 5 + seed * 17) & 0xFF, (x * y + seed) & 0xFF));
    return image;
}

} // namespace deckwerk::test
