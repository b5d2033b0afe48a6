/*
 * Sets up a generator run from the command line and writes its output files. startGenerator needs
 * exactly one argument, the folder; it makes that folder and the optional subfolder, then loads
 * the fonts. It returns exit status 2 for wrong usage and 1 for any other failure. save writes
 * through QSaveFile, so a failed write never leaves a half-written file. pngBytes encodes an image
 * in memory for save.
 */
#include "Generator.h"

#include <QBuffer>
#include <QSaveFile>

#include <cstdio>

namespace assets {

std::optional<Generator> startGenerator(int argc, char **argv, const char *program, const QString &subfolder,
                                        int &exitCode)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", program);
        exitCode = 2;
        return std::nullopt;
    }
    Generator generator{program, QDir(QString::fromLocal8Bit(argv[1])), {}};
    const QString made = subfolder.isEmpty() ? generator.folder.path() : generator.folder.filePath(subfolder);
    if (!QDir().mkpath(made)) {
        std::fprintf(stderr, "%s: cannot make %s\n", program, qPrintable(made));
        exitCode = 1;
        return std::nullopt;
    }
    QString error;
    if (!loadFonts(generator.fonts, error)) {
        std::fprintf(stderr, "%s: %s\n", program, qPrintable(error));
        exitCode = 1;
        return std::nullopt;
    }
    return generator;
}

bool save(const Generator &generator, const QString &name, const QByteArray &bytes)
{
    const QString path = generator.folder.filePath(name);
    QSaveFile file(path);
    // Empty bytes count as a failure, as when PNG encoding produced nothing; the short-circuit
    // then never opens the file.
    if (!bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    std::fprintf(stderr, "%s: cannot write %s: %s\n", generator.program, qPrintable(path),
                 bytes.isEmpty() ? "nothing was made to write" : qPrintable(file.errorString()));
    return false;
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The result of image.save is not checked here; a failed encoding leaves bytes empty, which
    // save then reports.
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace assets
