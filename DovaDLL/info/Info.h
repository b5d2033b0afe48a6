// Describing a cardset from its header alone.
#pragma once

#include "CardsetLayout.h"
#include "DovaDLL.h"
#include "../formats/ByteView.h"

namespace dova {

// Bytes of a file's beginning that describeCardset may look at: the largest header of any kind,
// the PCDVP one.
constexpr size_t kInfoHeaderBytes = cardsetlayout::kHeaderBytes;

// The description of the cardset whose first bytes are `header`. A record of zeros and empty
// texts with Kind -1 when the bytes are of no known kind.
CardsetInfo describeCardset(ByteView header);

} // namespace dova
