// What both generators do around their drawing: take the output folder from the command line, load
// the fonts, and write files whole (through a save file) with a clear message when one fails.
#pragma once

#include "Drawing.h"

#include <QByteArray>
#include <QDir>
#include <QImage>

#include <optional>

namespace assets {

struct Generator {
    const char *program; // for messages
    QDir folder;
    Fonts fonts;
};

// "PROGRAM FOLDER": makes FOLDER (and FOLDER/subfolder when given) and loads the fonts. Nothing, with
// a message on stderr and the exit status in `exitCode`, when any of that fails.
std::optional<Generator> startGenerator(int argc, char **argv, const char *program, const QString &subfolder,
                                        int &exitCode);

// Writes `bytes` to `name` in the generator's folder; false (with a message) when that fails or
// there is nothing to write.
bool save(const Generator &generator, const QString &name, const QByteArray &bytes);

QByteArray pngBytes(const QImage &image);

} // namespace assets
