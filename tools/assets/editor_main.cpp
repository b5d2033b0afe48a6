// make_editor_assets FOLDER: writes the card editor's shared files into FOLDER: deckwerk.ini with
// the ready symbol sets, their sheets in symbols/, and the pictures of the help page
// (deckwerk-symbols.png, deckwerk-card.png). The help page itself is copied by the build.
#include "CardsetFile.h"
#include "Generator.h"
#include "Symbols.h"

#include <QDir>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cstdio>

namespace {

// A stand-in for a user's photo: an evening sky over two hills and a lake.
QImage samplePhoto()
{
    QImage image(174, 258, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 150);
    sky.setColorAt(0, QColor(0x1E, 0x3C, 0x78));
    sky.setColorAt(0.7, QColor(0xE8, 0x8A, 0x4A));
    sky.setColorAt(1, QColor(0xF6, 0xC8, 0x6A));
    p.fillRect(image.rect(), sky);
    QRadialGradient sun(QPointF(110, 138), 26);
    sun.setColorAt(0, QColor(0xFF, 0xF2, 0xB0));
    sun.setColorAt(1, QColor(0xFF, 0xF2, 0xB0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(110, 138), 26, 26);
    QPainterPath far;
    far.moveTo(0, 150);
    far.cubicTo(40, 100, 80, 120, 120, 140);
    far.cubicTo(140, 130, 160, 120, 174, 135);
    far.lineTo(174, 258);
    far.lineTo(0, 258);
    p.setBrush(QColor(0x4A, 0x3A, 0x5C));
    p.drawPath(far);
    QPainterPath near;
    near.moveTo(0, 190);
    near.cubicTo(50, 150, 100, 175, 174, 165);
    near.lineTo(174, 258);
    near.lineTo(0, 258);
    p.setBrush(QColor(0x24, 0x40, 0x32));
    p.drawPath(near);
    QLinearGradient lake(0, 205, 0, 258);
    lake.setColorAt(0, QColor(0x3C, 0x5E, 0x8C));
    lake.setColorAt(1, QColor(0x1A, 0x2C, 0x4C));
    p.fillRect(QRectF(0, 212, 174, 46), lake);
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    int exitCode = 0;
    const auto generator = assets::startGenerator(argc, argv, "make_editor_assets", QStringLiteral("symbols"), exitCode);
    if (!generator)
        return exitCode;
    const assets::Fonts &fonts = generator->fonts;

    bool ok = save(*generator, QStringLiteral("deckwerk.ini"), assets::editorIni());
    QImage mainSheet;
    for (const assets::SymbolSheet &sheet : assets::symbolSheets()) {
        const QImage image = assets::symbolSheet(sheet, fonts);
        if (sheet.file == QStringLiteral("black-symbolsbig-176.bmp"))
            mainSheet = image;
        ok = save(*generator, QStringLiteral("symbols/") + sheet.file, cardsetfile::encodeBmp24(image)) && ok;
    }

    // The help page shows the default sheet at twice its size, and a card that the set "Corners"
    // marked as the queen of hearts.
    ok = save(*generator, QStringLiteral("deckwerk-symbols.png"),
              assets::pngBytes(mainSheet.scaled(mainSheet.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation))) &&
         ok;
    const assets::SymbolSet &corners = assets::symbolSets().front();
    ok = save(*generator, QStringLiteral("deckwerk-card.png"),
              assets::pngBytes(assets::stampedCard(samplePhoto(), corners, mainSheet, 11, assets::Suit::Hearts))) &&
         ok;
    return ok ? 0 : 1;
}
