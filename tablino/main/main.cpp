// The game program: one main window whose card table fills it.
#include "MainWindow.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("dova zizarevavez"));
    QCoreApplication::setApplicationName(QStringLiteral("tablino"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tablino"));

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    tablino::TfrmMain window(arguments);
    if (!window.Started())
        return 1;
    window.show();
    return app.exec();
}
