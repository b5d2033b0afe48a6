// The library's exported C interface.
#include "DovaDLL.h"

#include "formats/FileBytes.h"
#include "info/Info.h"
#include "preview/Preview.h"
#include "preview/Switch.h"
#include "platform/HandleTable.h"
#include "platform/Platform.h"
#include "sheet/Sheet.h"

#include <algorithm>
#include <cstring>

namespace {

// Builds the failure callback that decoders run: it shows the decode-failure text under the error
// caption, against `window`.
dova::DecodeFailure messageTo(DovaWindow window)
{
    return [window] { dova::showMessage(window, dova::kDecodeFailureText, dova::kErrorCaption); };
}

// Moves a decoded picture into the bitmap table and returns its handle. A null picture, from a
// failed decode, becomes handle 0.
DovaBitmap handOut(std::unique_ptr<dova::Image> image)
{
    return image ? dova::registerBitmap(std::move(image)) : 0;
}

} // namespace

extern "C" {

DOVA_API SheetInfo DovaLoad(DovaWindow window, const char *fileName, uint32_t color, int32_t mode)
{
    // An unreadable file, or one over kMaxFileBytes, answers a value-initialized SheetInfo and
    // shows no message.
    const auto bytes = dova::readWholeFile(fileName);
    if (!bytes)
        return SheetInfo{};
    dova::LoadedSheet loaded =
        dova::loadSheet(dova::ByteView(bytes->data(), bytes->size()), color, mode, messageTo(window));
    // The sheet's picture is moved out of `loaded` here, so Bitmap is 0 when loadSheet produced
    // none.
    loaded.info.Bitmap = handOut(std::move(loaded.sheet));
    return loaded.info;
}

DOVA_API CardsetInfo DovaInfo(const char *fileName)
{
    // setBusy(true) and setBusy(false) bracket the header read and the description, and no return
    // comes between them.
    dova::setBusy(true);
    const auto header = dova::readFileStart(fileName, dova::kInfoHeaderBytes);
    // An unreadable file is still described, from an empty view, so the result always comes from
    // describeCardset.
    const CardsetInfo info = header ? dova::describeCardset(dova::ByteView(header->data(), header->size()))
                                    : dova::describeCardset(dova::ByteView());
    dova::setBusy(false);
    return info;
}

DOVA_API DovaBitmap PreviewCard(DovaWindow window, const char *fileName)
{
    const auto bytes = dova::readWholeFile(fileName);
    if (!bytes)
        return 0;
    return handOut(dova::previewCard(dova::ByteView(bytes->data(), bytes->size()), messageTo(window)));
}

// Answers 1 when freeBitmap reports the handle released, else 0.
DOVA_API int32_t DovaFree(DovaBitmap bitmap) { return dova::freeBitmap(bitmap) ? 1 : 0; }

DOVA_API DovaBitmap DovaView(DovaWindow window, const char *fileName, uint32_t color, int32_t columns, int32_t mode)
{
    const auto bytes = dova::readWholeFile(fileName);
    if (!bytes)
        return 0;
    // Passes the current workAreaWidth() value along with the colour, column count and mode.
    return handOut(dova::viewCardset(dova::ByteView(bytes->data(), bytes->size()), color, columns, mode,
                                     dova::workAreaWidth(), messageTo(window)));
}

DOVA_API void SwitchCard(const char *fileName)
{
    // A file that cannot be read whole, is of another kind or is too short stays untouched.
    (void)dova::switchCardFile(fileName);
}

DOVA_API int32_t DovaSwitchCard(const char *fileName, char *reason, int32_t reasonSize)
{
    const dova::SwitchOutcome outcome = dova::switchCardFile(fileName);
    // The reason is copied whatever the outcome, cut to reasonSize - 1 bytes and always ended with
    // a NUL. With reasonSize 8 and a 20-character reason, 7 bytes are copied and reason[7] is 0.
    if (reason != nullptr && reasonSize > 0) {
        const size_t n = std::min(outcome.reason.size(), static_cast<size_t>(reasonSize) - 1);
        std::memcpy(reason, outcome.reason.data(), n);
        reason[n] = '\0';
    }
    // Refused, like any value not listed, falls through to DOVA_SWITCH_REFUSED.
    switch (outcome.result) {
    case dova::SwitchResult::Switched: return DOVA_SWITCHED;
    case dova::SwitchResult::Unchanged: return DOVA_SWITCH_UNCHANGED;
    case dova::SwitchResult::Refused: break;
    }
    return DOVA_SWITCH_REFUSED;
}

DOVA_API int32_t DovaBitmapSize(DovaBitmap bitmap, int32_t *width, int32_t *height)
{
    // The outputs start at 0 and null output pointers are skipped, so a caller may ask for only
    // one dimension.
    int32_t w = 0, h = 0;
    const bool live = dova::bitmapSize(bitmap, w, h);
    if (width)
        *width = w;
    if (height)
        *height = h;
    return live ? 1 : 0;
}

DOVA_API const uint32_t *DovaBitmapPixels(DovaBitmap bitmap) { return dova::bitmapPixels(bitmap); }

DOVA_API void DovaSetMessageHandler(DovaMessageHandler handler) { dova::setMessageHandler(handler); }

DOVA_API void DovaSetBusyHandler(DovaBusyHandler handler) { dova::setBusyHandler(handler); }

DOVA_API void DovaSetWorkAreaWidth(int32_t width) { dova::setWorkAreaWidth(width); }

} // extern "C"
