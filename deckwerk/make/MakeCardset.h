// `deckwerk --make`: a cardset made from 57 ready pictures without a window. Each picture is fitted
// into its slot as OpenToCard(s) fits one ("Normal", crop, centred: a picture of the slot's size is
// copied as it is), and the strip is saved as "Save cardset" saves it.
#pragma once

#include "FileHeader.h"
#include "MakeArguments.h"
#include "Result.h"

#include <QString>

namespace deckwerk {

// Reads and fits the pictures one by one (a photo is large: never all at once), then writes the
// cardset. Nothing is written unless every picture could be read; a failure names the picture or the
// target and why. `sourceDir` is the editor's program folder (its symbol sets), empty for none.
common::Status MakeCardset(const MakeArguments &arguments, const QString &sourceDir,
                           const cardsetfile::CardsetTexts &texts);

// The command line after the program's name, "--make" first: parses it, makes the cardset with the
// texts of the user's editor settings, prints what went wrong to standard error. The exit status.
int RunMake(const QStringList &arguments, const QString &applicationDir);

} // namespace deckwerk
