// The cardset editor: one main window with the card strip of the 57 slots.
#include "MainWindow.h"
#include "SettingsKey.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QCoreApplication::setOrganizationName(tablino::kOrganisation);
    QCoreApplication::setApplicationName(tablino::kEditorApplication);
    QApplication app(argc, argv);
    deckwerk::TfrmMain window(QCoreApplication::arguments().mid(1));
    if (!window.Started())
        return 1;
    window.showMaximized();
    return app.exec();
}
