// Fuzz target: arbitrary bytes opened as a picture for the card editor (JPEG through libjpeg, BMP, GIF
// and PNG through Qt after their headers are checked). A refusal names its reason; an accepted
// picture is opaque RGB32 within the 100-megapixel bound, and fits into a card.
#include "PictureDecoder.h"
#include "PictureFit.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const common::Result<QImage> picture = deckwerk::DecodePicture(bytes);
    if (!picture) {
        if (picture.Reason().isEmpty())
            __builtin_trap();
        return 0;
    }
    if (picture->isNull() || picture->format() != QImage::Format_RGB32 ||
        !deckwerk::PictureSizeAllowed(picture->width(), picture->height()))
        __builtin_trap();
    const QImage card = deckwerk::FitPicture(*picture, QSize(174, 258), true, deckwerk::Alignment::Centre);
    if (card.size() != QSize(174, 258) || card.format() != QImage::Format_RGB32)
        __builtin_trap();
    return 0;
}
