// The game program: one main window whose card table fills it.
//
// The start cardset is decoded on a thread of its own while Qt starts and the window is built.
//
// With TABLINO_SCREENSHOT=FILE in the environment the program writes a picture of its window to FILE
// as soon as the table has first been painted, reports how long that took, and ends: for screenshots
// and for measuring the start-up.
#include "Application.h"
#include "ExtractionFolder.h"
#include "FirstPaint.h"
#include "LibraryMessages.h"
#include "MainWindow.h"
#include "NativeNames.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <future>
#include <memory>
#include <system_error>

int main(int argc, char **argv)
{
    QElapsedTimer clock;
    clock.start();
    tablino::NameApplication();
    // The settings are read here, on the thread that is about to become Qt's main thread; only the
    // decoding runs on the other one.
    // The cardset named on the command line keeps its name byte for byte, also one that is not valid
    // in the locale's encoding.
    QByteArray named;
    for (int i = 1; i < argc; ++i)
        named += (i > 1 ? " " : "") + QByteArray(argv[i]);
    const QString startCardset = tablino::StartCardsetFile(QString(), common::RememberNativeName(named));
    // Cardsets taken out of zip archives by instances that were killed meanwhile are removed.
    tablino::SweepDeadExtractionFolders();
    // What the library says while it reads the start cardset waits for the window.
    tablino::RouteLibraryMessages();
    std::future<tablino::CardSheet> startSheet;
    try {
        startSheet = std::async(std::launch::async, [startCardset] {
            return startCardset.isEmpty() ? tablino::CardSheet() : tablino::ReadCardSheet({}, nullptr, startCardset);
        });
    } catch (const std::system_error &) {
        // No thread to be had: the window reads the cardset itself.
    }

    QApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    tablino::StartSheet early;
    if (startSheet.valid())
        early = [&startSheet] { return startSheet.get(); };
    tablino::TfrmMain window(arguments, QString(), nullptr, early);
    if (!window.Started())
        return 1;
    std::unique_ptr<FirstPaintWatch> screenshot;
    if (qEnvironmentVariableIsSet("TABLINO_SCREENSHOT")) {
        const QString file = qEnvironmentVariable("TABLINO_SCREENSHOT");
        screenshot = std::make_unique<FirstPaintWatch>(window.Surface(), clock, [&window, file](qint64 ms, qint64 at) {
            const bool saved = window.grab().save(file);
            std::fprintf(stderr, "tablino: first paint of the table after %lld ms, at %lld%s\n",
                         static_cast<long long>(ms), static_cast<long long>(at),
                         saved ? "" : " (the picture could not be written)");
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }
    window.show();
    return app.exec();
}
