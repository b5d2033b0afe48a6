// The names of the files the editor writes: projects end in ".dvpprj", cardsets in ".dvp", and the
// preview is one cardset in the temporary folder.
#pragma once

#include <QString>

namespace deckwerk {

inline const QString kProjectExtension = QStringLiteral("dvpprj");
inline const QString kCardsetExtension = QStringLiteral("dvp");
inline const QString kPreviewFileName = QStringLiteral("testcardset.dvp");

// `path` with "." + `extension` appended, unless its extension (the text from the last dot of the
// file's name on) already is that one without regard to case: "deck" gives "deck.dvp", "deck.DVP"
// stays, "deck.png" gives "deck.png.dvp".
QString WithExtension(const QString &path, const QString &extension);

// The preview cardset in `tempDir`.
QString PreviewPath(const QString &tempDir);

} // namespace deckwerk
