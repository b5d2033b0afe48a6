#include "Application.h"

#include <QCoreApplication>

namespace tablino {

void NameApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("dova zizarevavez"));
    QCoreApplication::setApplicationName(QStringLiteral("tablino"));
}

} // namespace tablino
