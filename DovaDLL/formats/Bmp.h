// Reader of uncompressed Windows BMP file images (8-bit palettised, 24-bit, 32-bit; bottom-up or top-down).
#pragma once

#include "ByteView.h"
#include "Image.h"

namespace dova {

// Decodes a whole BMP file image held in `data` into `out`. Every header field is checked
// against the length of `data`; false for anything malformed, unsupported or too large.
bool decodeBmp(ByteView data, Image &out);

} // namespace dova
