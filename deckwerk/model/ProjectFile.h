// Project files (".dvpprj"): the editor's work saved to be continued later. The file starts with the
// 1104-byte header of a "PCDVP" cardset under the magic "DVPPRJ" (the card size and the six texts),
// then holds the 57 slot pictures, each as a 32-bit length and a 24-bit BMP file image of a whole
// card (a white 1-pixel border around the slot's picture, no symbols), then the 57 source paths as
// lines ended by CR LF.
//
// The same reader imports a "PCDVP" cardset into the slots: its BMP entries of one fixed size, or
// its JPEG entries after their lengths. Whatever is drawn inside a card's frame, symbols included,
// becomes the slot's picture.
#pragma once

#include "CardGeometry.h"
#include "EditorMessages.h"
#include "FileHeader.h"
#include "Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace deckwerk {

class EditorModel;

// What OpenProject reads: the editor's project, or a cardset to import.
enum class ProjectMode { Project, Import };

// --- Writing -----------------------------------------------------------------------------------

// The whole project file of the model's slots with `texts` in its header.
QByteArray ProjectBytes(const EditorModel &model, const cardsetfile::CardsetTexts &texts);

// ProjectBytes written to `path` (".dvpprj" appended when it has another extension) through a
// temporary file that replaces the old one only once all of it is written.
common::Status SaveProject(const EditorModel &model, const QString &path, const cardsetfile::CardsetTexts &texts);

// --- Reading -----------------------------------------------------------------------------------

// What a project file or an imported cardset holds, as far as it could be read. Reading stops at
// the first entry that runs past the end or that its decoder refuses; what came before is kept.
struct ProjectContents {
    // False when the magic is not the mode's: nothing else is filled in then.
    bool ValidMagic = false;
    // The header, once all of its 1104 bytes were there.
    std::optional<cardsetfile::FileHeader> Header;
    // The card size the header asks for (176 Big, 88 Small); none for another width.
    std::optional<CardSize> Size;
    // The slot pictures read, in slot order, each (CardWidth - 2) x (CardHeight - 2) of the card
    // size in force after the switch to Size, RGB32.
    std::vector<QImage> Pictures;
    // The source paths, when the project's path list holds exactly 57 lines; for an import all 57
    // paths empty, once every picture was read.
    std::optional<QStringList> Sources;
    // Why the reading stopped early; empty when all was read.
    QString Failure;
};

// Reads `bytes` as `mode` asks; `current` is the card size in force before the file asks for its
// own. Every length and offset is checked against the bytes there are.
ProjectContents ReadProject(QByteArrayView bytes, ProjectMode mode, CardSize current);

// What opening a file did to the model, for the window to show.
struct OpenedProject {
    // The header's texts, for the settings dialog (Creator, Mail, Website, Comment and Category;
    // Date stays as it is); none when the header could not be read.
    std::optional<cardsetfile::CardsetTexts> Texts;
    // Whether the card size changed (the slots were all rebuilt).
    bool SizeChanged = false;
    // "Not a valid project file!", or the reason the reading stopped (caption "Error"); nothing
    // when the whole file was read.
    Outcome Message;
};

// OpenProject on the model: switches the card size when the header asks for the other one, fills
// the slots read (slot i with entry i) and their source files; the caller refreshes the strip.
// With the wrong magic nothing changes. The selection, the symbol set and the undo information stay.
OpenedProject OpenProject(EditorModel &model, QByteArrayView bytes, ProjectMode mode);
// The same for the file at `path`, read through the one safe way of reading a user's file.
OpenedProject OpenProjectFile(EditorModel &model, const QString &path, ProjectMode mode);

// The item of `items` equal to `category` without regard to case, or -1.
int CategoryIndex(const QStringList &items, const QString &category);

} // namespace deckwerk
