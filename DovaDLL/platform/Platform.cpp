/*
 * Holds the caller's message handler, busy handler and work-area width in atomics, so setters and
 * the library's calls need no lock between them. An unset message handler falls back to stderr,
 * and an unset busy handler does nothing.
 */
#include "Platform.h"

#include <atomic>
#include <cstdio>

namespace dova {

namespace {

std::atomic<DovaMessageHandler> messageHandler{nullptr};
std::atomic<DovaBusyHandler> busyHandler{nullptr};
std::atomic<int32_t> workArea{1044};

} // namespace

void showMessage(DovaWindow window, const char *text, const char *caption)
{
    // The handler is loaded once into a local, so the value tested for null is the same one that
    // gets called, even if a setter races with this call.
    if (DovaMessageHandler handler = messageHandler.load())
        handler(window, text, caption);
    else
        std::fprintf(stderr, "%s: %s\n", caption, text);
}

void setBusy(bool busy)
{
    if (DovaBusyHandler handler = busyHandler.load())
        handler(busy ? 1 : 0);
}

int32_t workAreaWidth() { return workArea.load(); }

void setMessageHandler(DovaMessageHandler handler) { messageHandler.store(handler); }
void setBusyHandler(DovaBusyHandler handler) { busyHandler.store(handler); }
void setWorkAreaWidth(int32_t width) { workArea.store(width); }

} // namespace dova
