// The cardset library's message boxes ("Something goes wrong!" for a picture that does not decode)
// reach the player as the program's own boxes. The library may speak on the thread that reads the
// start cardset, before any window exists: what it says there waits until a window shows it.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace tablino {

// Hands the library's messages to the program; may be called more than once.
void RouteLibraryMessages();

// Shows, over `parent`, the messages the library said where no box could be shown at once.
void ShowLibraryMessages(QWidget *parent);

} // namespace tablino
