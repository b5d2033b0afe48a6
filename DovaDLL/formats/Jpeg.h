// JPEG (JFIF) stream decoding through libjpeg.
#pragma once

#include "ByteView.h"
#include "Image.h"

namespace dova {

// Decodes a baseline or progressive stream into `out` at the size the stream declares.
// False for a broken stream, an unsupported colour space or a picture above the size limit;
// libjpeg's errors return here instead of ending the process.
bool decodeJpeg(ByteView stream, Image &out);

} // namespace dova
