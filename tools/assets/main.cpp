// make_assets FOLDER: draws the game's own deck, win picture and icon and synthesises its sounds,
// into FOLDER: olvacards1.dvp, einde.jpg, tablino.png, tablino_1.wav, tablino_2.wav.
#include "CardsetFile.h"
#include "Deck.h"
#include "Extras.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QSaveFile>

#include <cstdio>

namespace {

bool save(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    std::fprintf(stderr, "make_assets: cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
    return false;
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "make_assets: cannot make %s\n", argv[1]);
        return 1;
    }
    assets::Fonts fonts;
    QString error;
    if (!assets::loadFonts(fonts, error)) {
        std::fprintf(stderr, "make_assets: %s\n", qPrintable(error));
        return 1;
    }

    cardsetfile::CardsetTexts texts;
    texts.creator = QStringLiteral("DOVA Zizarevavez");
    texts.comment = QStringLiteral("Tablino's own deck, drawn by code");
    texts.category = QStringLiteral("Normal");
    texts.date = QStringLiteral("2024");
    if (!cardsetfile::writePcDvp(folder.filePath(QStringLiteral("olvacards1.dvp")), assets::deckPictures(fonts), texts,
                                 95, &error)) {
        std::fprintf(stderr, "make_assets: %s\n", qPrintable(error));
        return 1;
    }
    const QByteArray win = cardsetfile::encodeJpeg(assets::winPicture(fonts), 92);
    const QByteArray icon = pngBytes(assets::iconPicture(fonts));
    if (win.isEmpty() || icon.isEmpty()) {
        std::fprintf(stderr, "make_assets: cannot encode the win picture or the icon\n");
        return 1;
    }
    const bool written = save(folder.filePath(QStringLiteral("einde.jpg")), win) &&
                         save(folder.filePath(QStringLiteral("tablino.png")), icon) &&
                         save(folder.filePath(QStringLiteral("tablino_1.wav")), assets::errorSound()) &&
                         save(folder.filePath(QStringLiteral("tablino_2.wav")), assets::winSound());
    return written ? 0 : 1;
}
