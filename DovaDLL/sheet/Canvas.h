// Drawing on an Image: solid fills, the one-pixel outline, clipped copies and the stretch.
#pragma once

#include "../formats/Image.h"

namespace dova {

struct Rect {
    int32_t left, top, width, height;
};

// Fills the part of `r` that lies inside `target`.
void fillRect(Image &target, Rect r, uint32_t pixel);

// A one-pixel black line along the outermost columns and rows of `r`, corners included.
void drawOutline(Image &target, Rect r);

void setPixel(Image &target, int32_t x, int32_t y, uint32_t pixel);

// Copies `width` x `height` pixels of `source` from its top-left corner to (x, y) of `target`,
// unchanged; whatever falls outside either picture is left out.
void copyPicture(Image &target, int32_t x, int32_t y, const Image &source, int32_t width, int32_t height);

// Bilinear resampling of the whole of `source` to `width` x `height` (pixel centres aligned).
void stretchBilinear(const Image &source, int32_t width, int32_t height, Image &out);

} // namespace dova
