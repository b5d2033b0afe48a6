// The yardstick of the game's start-up: an empty Qt main window of the game's size, from launch to its
// first paint.
#include "FirstPaint.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QScreen>

#include <cstdio>

int main(int argc, char **argv)
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    QMainWindow window;
    auto *central = new QWidget(&window);
    window.setCentralWidget(central);
    FirstPaintWatch watch(central, clock, [](qint64 ms, qint64 at) {
        std::fprintf(stderr, "empty window: first paint after %lld ms, at %lld\n", static_cast<long long>(ms),
                     static_cast<long long>(at));
        QCoreApplication::exit(0);
    });
    // The game's window on such a screen: the whole work area, maximized.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    return app.exec();
}
