// The preview card, the overview of all pictures of a cardset, and the suit reversal.
#pragma once

#include "../formats/ByteView.h"
#include "../formats/Image.h"
#include "../sheet/Sheet.h"

#include <memory>
#include <vector>

namespace dova {

constexpr int32_t kPreviewWidth = 88;
constexpr int32_t kPreviewHeight = 130;

// One card of the cardset in `file` as an 88 x 130 picture without outline: the face in column 3
// of row 0 (PC, Amiga, Wiz kinds) or the first face (PCDVP kind). Nothing for a file of no known
// kind; a picture that cannot be decoded calls `onDecodeFailure` and leaves the preview as painted.
std::unique_ptr<Image> previewCard(ByteView file, const DecodeFailure &onDecodeFailure);

// Every picture of `file` in stored order, in a grid of `columns` columns (0: as many as fit in
// `workAreaWidth` less 20 pixels). Empty places are filled with `color` (0x00BBGGRR). Nothing for
// a file of no known kind, a negative column count or a grid above the size limits.
std::unique_ptr<Image> viewCardset(ByteView file, uint32_t color, int32_t columns, int32_t mode,
                                   int32_t workAreaWidth, const DecodeFailure &onDecodeFailure);

// Reverses the order of the four cards of every rank of an Amiga-kind file held in `bytes`.
// False, with `bytes` unchanged, for a file of another kind or one whose 52 face records do not
// lie wholly inside it.
bool reverseSuits(std::vector<uint8_t> &bytes);

} // namespace dova
