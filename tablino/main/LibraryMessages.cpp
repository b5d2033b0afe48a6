/*
 * Turns the cardset library's messages into message boxes. On the interface thread a box shows at
 * once over the active window. On any other thread the message is queued under a mutex until
 * ShowLibraryMessages shows it.
 */
#include "LibraryMessages.h"

#include "DovaDLL.h"
#include "Messages.h"

#include <QApplication>
#include <QThread>

#include <mutex>
#include <utility>
#include <vector>

namespace tablino {

namespace {

struct Waiting {
    std::mutex lock;
    std::vector<std::pair<QString, QString>> messages; // text, caption
};

Waiting &TheWaiting()
{
    static Waiting waiting;
    return waiting;
}

bool OnInterfaceThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    // Without an application object no box can be shown, so the message waits.
    return app != nullptr && QThread::currentThread() == app->thread();
}

void Said(DovaWindow, const char *text, const char *caption)
{
    // A null text or caption becomes empty.
    const QString message = QString::fromLocal8Bit(text != nullptr ? text : "");
    const QString title = QString::fromLocal8Bit(caption != nullptr ? caption : "");
    if (OnInterfaceThread()) {
        ShowMessage(QApplication::activeWindow(), message, title);
        return;
    }
    Waiting &waiting = TheWaiting();
    const std::lock_guard<std::mutex> guard(waiting.lock);
    waiting.messages.emplace_back(message, title);
}

} // namespace

void RouteLibraryMessages() { DovaSetMessageHandler(Said); }

void ShowLibraryMessages(QWidget *parent)
{
    std::vector<std::pair<QString, QString>> messages;
    {
        Waiting &waiting = TheWaiting();
        const std::lock_guard<std::mutex> guard(waiting.lock);
        // Swapping empties the queue while the lock is held, and the boxes show after it is
        // released, so no open box holds the lock.
        messages.swap(waiting.messages);
    }
    for (const auto &[text, caption] : messages)
        ShowMessage(parent, text, caption);
}

} // namespace tablino
