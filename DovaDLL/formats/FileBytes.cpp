#include "FileBytes.h"

#include "Limits.h"

#include <cstdio>
#include <memory>

namespace dova {

std::optional<std::vector<uint8_t>> readWholeFile(const char *fileName)
{
    if (fileName == nullptr)
        return std::nullopt;
    std::unique_ptr<FILE, int (*)(FILE *)> file(std::fopen(fileName, "rb"), &std::fclose);
    if (!file)
        return std::nullopt;
    // Read in chunks rather than trusting a reported size: the file may be a pipe or may change.
    std::vector<uint8_t> bytes;
    uint8_t chunk[1 << 16];
    for (;;) {
        const size_t got = std::fread(chunk, 1, sizeof chunk, file.get());
        if (got == 0)
            break;
        if (bytes.size() + got > kMaxFileBytes)
            return std::nullopt;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    if (std::ferror(file.get()))
        return std::nullopt;
    return bytes;
}

} // namespace dova
