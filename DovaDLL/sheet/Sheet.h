// Painting all pictures of a cardset into one card sheet.
#pragma once

#include "DovaDLL.h"
#include "../formats/ByteView.h"
#include "../formats/Image.h"

#include <functional>
#include <memory>

namespace dova {

struct LoadedSheet {
    SheetInfo info{}; // Bitmap stays 0: the caller registers `sheet` and sets it
    std::unique_ptr<Image> sheet;
};

// Called once when a picture cannot be decoded; painting stops there.
using DecodeFailure = std::function<void()>;

// The card sheet of the cardset held in `file`. `color` is 0x00BBGGRR; mode 1 is full size,
// any other mode scaled to cells of 88 x 130. No sheet and an all-zero record for a file of no
// known kind; no sheet and the header's figures for a sheet or card above the size limits.
LoadedSheet loadSheet(ByteView file, uint32_t color, int32_t mode, const DecodeFailure &onDecodeFailure);

// The fill colour of plain cells: the caller's colour + 0x101010 as one integer addition,
// so a channel of 0xF0 or more carries into the next one.
inline uint32_t fillColorRef(uint32_t color) { return color + 0x101010u; }

} // namespace dova
