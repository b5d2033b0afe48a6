// Times the first paint of a widget for start-up measurements: the game and the empty window it is
// measured against both use this, so they are timed the same way.
#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <functional>

class FirstPaintWatch : public QObject {
public:
    // `done` gets the milliseconds since `clock` started and the wall-clock time in milliseconds
    // since the epoch, once the first paint of `widget` has been handled and is on the screen.
    using Done = std::function<void(qint64 elapsedMs, qint64 atMs)>;
    FirstPaintWatch(QWidget *widget, const QElapsedTimer &clock, Done done) : clock_(clock), done_(std::move(done))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, this, [this] { done_(clock_.elapsed(), QDateTime::currentMSecsSinceEpoch()); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer &clock_;
    Done done_;
    bool seen_ = false;
};
