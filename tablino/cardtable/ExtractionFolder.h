// Where cardsets are taken out of zip archives: a folder of this instance of the program's own, in
// the user's cache folder of the program, held by a lock file while the instance lives. An instance
// that is killed while it extracts leaves its folder behind; the next start removes what dead
// instances left there, and never touches the folder of an instance that still runs.
#pragma once

#include <QString>

namespace tablino {

// This instance's folder, made (after a sweep of dead instances' folders) on first use; empty when
// none can be made. Safe to call from any thread.
QString InstanceExtractionFolder();

// Removes the folders of instances that no longer run.
void SweepDeadExtractionFolders();

// The folder that holds the instances' folders.
QString ExtractionBase();

} // namespace tablino
