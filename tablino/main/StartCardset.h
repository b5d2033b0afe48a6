// The cardset the game starts with, and reading its sheet early: the file is decoded on a thread of
// its own while the window is being built, and the window cuts the sheet when it gets there.
#pragma once

#include "Cardset.h"
#include "GameSettings.h"

#include <QString>

#include <functional>

namespace tablino {

// The file name of the default cardset in the installation folder.
inline const QString kDefaultCardset = QStringLiteral("olvacards1.dvp");

// The cardset named on the command line; else, before settings were first saved, the default cardset
// of the installation folder (the key's default value); else the saved one.
QString StartCardsetPath(const GameSettings &saved, const QString &installFolder, const QString &commandLinePath);

// The start cardset as the settings in `settingsFile` (empty: the per-user store) name it; empty
// when the settings key does not exist yet. May run before the application object exists, on the
// thread that will create it. Its sheet can then be read on any thread (ReadCardSheet).
QString StartCardsetFile(const QString &settingsFile, const QString &commandLinePath);

// Hands over the start cardset's sheet, waiting for it if need be.
using StartSheet = std::function<CardSheet()>;

} // namespace tablino
