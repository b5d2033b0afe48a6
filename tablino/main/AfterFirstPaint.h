// Runs a piece of work once a widget has first been painted and that picture is on the screen: for
// work the first sight of the window must not wait for.
#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace tablino {

class AfterFirstPaint : public QObject {
public:
    // Owned by `widget`; gone once the work has run.
    AfterFirstPaint(QWidget *widget, std::function<void()> work) : QObject(widget), work_(std::move(work))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            watched->removeEventFilter(this);
            // The paint is handled and flushed before the event loop takes the next event.
            QTimer::singleShot(0, this, [this] {
                work_();
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> work_;
    bool seen_ = false;
};

} // namespace tablino
