// What the header of a BMP, PNG or GIF file declares, read before any pixel is decoded: the size (to
// refuse a picture above the bound at once) and, for an uncompressed BMP, whether its pixel rows lie
// wholly inside the file (a cut-off file is refused rather than shown with rows nobody wrote).
#pragma once

#include "Result.h"

#include <QByteArrayView>
#include <QSize>

#include <cstdint>
#include <optional>

namespace deckwerk {

enum class PictureKind;

// Width and height as the header states them (either may be 0 or, for BMP, any 32-bit value);
// nothing when the header is too short to tell, or for another kind.
struct DeclaredSize {
    int64_t Width = 0;
    int64_t Height = 0;
};
std::optional<DeclaredSize> HeaderSize(QByteArrayView bytes, PictureKind kind);

// An uncompressed BMP whose rows, as its header places and sizes them, reach beyond the bytes there
// are is refused with the reason; any other BMP passes (compressed rows are bounded by the reader).
common::Status CheckBmpRows(QByteArrayView bytes);

} // namespace deckwerk
