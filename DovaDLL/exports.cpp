// The library's exported C interface.
#include "DovaDLL.h"

#include "formats/FileBytes.h"
#include "platform/HandleTable.h"
#include "platform/Platform.h"
#include "sheet/Sheet.h"

#include <cstring>

extern "C" {

DOVA_API SheetInfo DovaLoad(DovaWindow window, const char *fileName, uint32_t color, int32_t mode)
{
    const auto bytes = dova::readWholeFile(fileName);
    if (!bytes)
        return SheetInfo{};
    dova::LoadedSheet loaded = dova::loadSheet(dova::ByteView(bytes->data(), bytes->size()), color, mode, [window] {
        dova::showMessage(window, dova::kDecodeFailureText, dova::kErrorCaption);
    });
    if (loaded.sheet)
        loaded.info.Bitmap = dova::registerBitmap(std::move(loaded.sheet));
    return loaded.info;
}

DOVA_API CardsetInfo DovaInfo(const char *)
{
    CardsetInfo info;
    std::memset(&info, 0, sizeof info);
    return info;
}

DOVA_API DovaBitmap PreviewCard(DovaWindow, const char *) { return 0; }

DOVA_API int32_t DovaFree(DovaBitmap bitmap) { return dova::freeBitmap(bitmap) ? 1 : 0; }

DOVA_API DovaBitmap DovaView(DovaWindow, const char *, uint32_t, int32_t, int32_t) { return 0; }

DOVA_API void SwitchCard(const char *) {}

DOVA_API int32_t DovaBitmapSize(DovaBitmap bitmap, int32_t *width, int32_t *height)
{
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
