/*
 * Sends a PCDVP card entry to the BMP or JPEG decoder, as its isBmp flag says.
 */
#include "Entries.h"

#include "Bmp.h"
#include "Jpeg.h"

namespace dova {

bool decodeEntry(const CardEntry &entry, Image &picture)
{
    return entry.isBmp ? decodeBmp(entry.bytes, picture) : decodeJpeg(entry.bytes, picture);
}

} // namespace dova
