// A program folder of the editor's own for a test: "deckwerk.ini" and sheets in "symbols" as the
// test writes them, and pictures whose pixels tell where they came from.
#pragma once

#include <QImage>
#include <QRgb>
#include <QString>
#include <QTemporaryDir>

namespace deckwerk::test {

class ProgramFolder {
public:
    ProgramFolder();
    QString Path() const { return dir_.path(); }
    void WriteIni(const QByteArray &text) const;
    // The sheet as a 24-bit BMP in "symbols".
    void WriteSheet(const QString &name, const QImage &sheet) const;

private:
    QTemporaryDir dir_;
};

// A sheet of `columns` x 4 cells, each a flat colour of its own (CellColour) except its pixel (1, 1),
// which is the transparent colour.
QImage CellSheet(int columns, int cellWidth, int cellHeight);
QRgb CellColour(int column, int row);

QImage Flat(QSize size, QRgb colour);
// Pixels that differ from their neighbours: x, y and a seed mixed into the three channels.
QImage Pattern(QSize size, int seed);

inline QRgb Pixel(const QImage &image, int x, int y) { return image.pixel(x, y) | 0xFF000000; }

} // namespace deckwerk::test
