/*
 * Sets the organisation and application names by which Qt finds the settings store.
 */
#include "Application.h"

#include "SettingsKey.h"

#include <QCoreApplication>

namespace tablino {

void NameApplication()
{
    QCoreApplication::setOrganizationName(kOrganisation);
    QCoreApplication::setApplicationName(kGameApplication);
}

} // namespace tablino
