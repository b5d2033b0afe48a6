// Reading a whole file into memory, within the size limit.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace dova {

// The whole file, or nothing when it cannot be opened or read or is larger than kMaxFileBytes.
std::optional<std::vector<uint8_t>> readWholeFile(const char *fileName);

} // namespace dova
