// The program's names: the settings store is found by them. No display name is set: Qt would add it
// to every window's caption, and the captions are the windows' own ("Tablino PC", "Set seed").
#pragma once

namespace tablino {

void NameApplication();

} // namespace tablino
