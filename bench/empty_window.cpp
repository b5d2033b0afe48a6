// The yardstick of the game's start-up: an empty Qt main window of the game's size, from launch to its
// first paint.
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {

class Watch : public QObject {
public:
    explicit Watch(const QElapsedTimer &clock) : clock_(clock) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            // Timed once the paint has been handled, as the game times its first paint.
            QTimer::singleShot(0, [this] {
                const qint64 ms = clock_.elapsed();
                const qint64 at = QDateTime::currentMSecsSinceEpoch();
                std::fprintf(stderr, "empty window: first paint after %lld ms, at %lld\n", static_cast<long long>(ms),
                             static_cast<long long>(at));
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer &clock_;
    bool done_ = false;
};

} // namespace

int main(int argc, char **argv)
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    QMainWindow window;
    auto *central = new QWidget(&window);
    window.setCentralWidget(central);
    Watch watch(clock);
    central->installEventFilter(&watch);
    // The game's window on such a screen: the whole work area, maximized.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    return app.exec();
}
