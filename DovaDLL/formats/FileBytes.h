// Reading a whole file into memory, within the size limit.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace dova {

// The whole file, or nothing when it cannot be opened or read or is larger than kMaxFileBytes.
std::optional<std::vector<uint8_t>> readWholeFile(const char *fileName);

} // namespace dova

namespace dova {

// At most the first `maxBytes` bytes of the file, or nothing when it cannot be opened or read.
std::optional<std::vector<uint8_t>> readFileStart(const char *fileName, size_t maxBytes);

// Replaces the file's content: writes a temporary file beside it and renames that over it, so that
// a failure at any point leaves the file as it was. False on failure.
bool replaceFileContent(const char *fileName, const std::vector<uint8_t> &bytes);

} // namespace dova
