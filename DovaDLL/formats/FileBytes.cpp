#include "FileBytes.h"

#include "Limits.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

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

std::optional<std::vector<uint8_t>> readFileStart(const char *fileName, size_t maxBytes)
{
    if (fileName == nullptr)
        return std::nullopt;
    std::unique_ptr<FILE, int (*)(FILE *)> file(std::fopen(fileName, "rb"), &std::fclose);
    if (!file)
        return std::nullopt;
    std::vector<uint8_t> bytes(maxBytes);
    const size_t got = std::fread(bytes.data(), 1, maxBytes, file.get());
    if (std::ferror(file.get()))
        return std::nullopt;
    bytes.resize(got);
    return bytes;
}

bool replaceFileContent(const char *fileName, const std::vector<uint8_t> &bytes)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path target(fileName);
    const fs::perms permissions = fs::status(target, error).permissions();
    if (error)
        return false;
    // A name of our own beside the file; "x" refuses to open a file that already exists.
    fs::path temporary;
    std::unique_ptr<FILE, int (*)(FILE *)> file(nullptr, &std::fclose);
    for (int attempt = 0; attempt < 100 && !file; ++attempt) {
        temporary = target;
        temporary += ".switch" + std::to_string(attempt) + ".tmp";
        file.reset(std::fopen(temporary.string().c_str(), "wbx"));
    }
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                         std::fflush(file.get()) == 0;
    const bool closed = std::fclose(file.release()) == 0;
    if (!written || !closed) {
        fs::remove(temporary, error);
        return false;
    }
    fs::permissions(temporary, permissions, error);
    fs::rename(temporary, target, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

} // namespace dova
