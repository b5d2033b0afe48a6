// Describing a cardset from its header alone.
#pragma once

#include "DovaDLL.h"
#include "../formats/ByteView.h"

namespace dova {

// Bytes of a file's beginning that describeCardset may look at: the largest header of any kind.
constexpr size_t kInfoHeaderBytes = 1104;

// The description of the cardset whose first bytes are `header`. A record of zeros and empty
// texts with Kind -1 when the bytes are of no known kind.
CardsetInfo describeCardset(ByteView header);

} // namespace dova
