// The command line of `deckwerk --make`: a cardset made from 57 ready pictures without a window.
//   deckwerk --make OUT.dvp [--small] [--quality Q] [--border black|white] PICTURE...
#pragma once

#include "EditorModel.h"
#include "Result.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace deckwerk {

struct MakeArguments {
    QString Target;             // the cardset to write, ".dvp" appended when missing
    CardSize Size = CardSize::Big;
    int32_t Quality = 95;       // JPEG quality of Big cards, 0..100
    BorderColor Border = BorderColor::Black;
    QStringList Pictures;       // slot order: the back, the 52 faces in sheet order, the four extras
};

// Whether the command line asks for the cardset maker (its first argument is "--make").
bool AsksForMake(const QStringList &arguments);

// The arguments after the program's name, "--make" first. A failure names what is wrong.
common::Result<MakeArguments> ParseMakeArguments(const QStringList &arguments);

// Refused unless there is exactly one picture for every slot.
common::Status CheckPictureCount(const QStringList &pictures);

// How the command is used, for the failures' messages.
QString MakeUsage();

} // namespace deckwerk
