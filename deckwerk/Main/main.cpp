// The cardset editor: one main window with the card strip of the 57 slots; or, with "--make" first,
// a cardset made from 57 pictures without any window.
#include "MainWindow.h"
#include "MakeCardset.h"
#include "SettingsKey.h"

#include <QApplication>
#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication::setOrganizationName(tablino::kOrganisation);
    QCoreApplication::setApplicationName(tablino::kEditorApplication);
    if (argc > 1 && QByteArray(argv[1]) == "--make") {
        QCoreApplication app(argc, argv);
        return deckwerk::RunMake(QCoreApplication::arguments().mid(1), QCoreApplication::applicationDirPath());
    }
    QApplication app(argc, argv);
    deckwerk::TfrmMain window(QCoreApplication::arguments().mid(1));
    if (!window.Started())
        return 1;
    window.showMaximized();
    return app.exec();
}
