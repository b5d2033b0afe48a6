// make_assets FOLDER: draws the game's own deck, win picture and icon and synthesises its sounds,
// into FOLDER: olvacards1.dvp, einde.jpg, tablino.png, tablino_1.wav, tablino_2.wav.
#include "CardsetFile.h"
#include "Generator.h"
#include "Deck.h"
#include "Extras.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

// Each step must succeed before the next runs: the deck, then encoding the win picture and icon,
// then the four saves. Any failure after setup returns 1.
int main(int argc, char **argv)
{
    // The generator and the drawing calls below run under this application object, so it is made
    // before them.
    QGuiApplication app(argc, argv);
    int exitCode = 0;
    // When the generator does not start, it sets exitCode, and main returns that code unchanged.
    const auto generator = assets::startGenerator(argc, argv, "make_assets", QString(), exitCode);
    if (!generator)
        return exitCode;
    const assets::Fonts &fonts = generator->fonts;

    cardsetfile::CardsetTexts texts;
    texts.creator = QStringLiteral("DOVA Zizarevavez");
    texts.comment = QStringLiteral("Tablino's own deck, drawn by code");
    texts.category = QStringLiteral("Normal");
    texts.date = QStringLiteral("2024");
    // The deck is written first. If it fails, its status reason goes to standard error and no
    // other file is written.
    const common::Status deck = cardsetfile::writePcDvp(generator->folder.filePath(QStringLiteral("olvacards1.dvp")),
                                                        assets::deckPictures(fonts), texts, 95);
    if (!deck) {
        std::fprintf(stderr, "make_assets: %s\n", qPrintable(deck.Reason()));
        return 1;
    }
    const QByteArray win = cardsetfile::encodeJpeg(assets::winPicture(fonts), 92);
    const QByteArray icon = assets::pngBytes(assets::iconPicture(fonts));
    // Both encodings are checked before any save, so a failure in either leaves einde.jpg and
    // tablino.png unwritten.
    if (win.isEmpty() || icon.isEmpty()) {
        std::fprintf(stderr, "make_assets: cannot encode the win picture or the icon\n");
        return 1;
    }
    // The && chain stops at the first save that returns false, so the files after it are not
    // written.
    const bool written = save(*generator, QStringLiteral("einde.jpg"), win) &&
                         save(*generator, QStringLiteral("tablino.png"), icon) &&
                         save(*generator, QStringLiteral("tablino_1.wav"), assets::errorSound()) &&
                         save(*generator, QStringLiteral("tablino_2.wav"), assets::winSound());
    return written ? 0 : 1;
}
