// What stands in for the message box, the wait cursor and the screen's work area.
#pragma once

#include "DovaDLL.h"

namespace dova {

// Shows `text` with `caption` through the caller's message handler (stderr by default).
void showMessage(DovaWindow window, const char *text, const char *caption);

// Tells the caller's busy handler that the library is (1) or is no longer (0) at work.
void setBusy(bool busy);

int32_t workAreaWidth();

void setMessageHandler(DovaMessageHandler handler);
void setBusyHandler(DovaBusyHandler handler);
void setWorkAreaWidth(int32_t width);

// The library's one failure message for pictures it cannot decode.
constexpr const char *kDecodeFailureText = "Something goes wrong!";
constexpr const char *kErrorCaption = "Error";

} // namespace dova
