// Reading files a user names, and replacing a file's content in place.
//
// Only regular files are read: a FIFO, a device or a folder is refused without blocking on open. A
// file over the size limit is refused by its size before anything is read. Failures are values
// that carry their reason in words a user can read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dova {

// What tells one version of a file from another: the file itself (device and inode) and what it
// held when it was looked at (size and modification time).
struct FileStamp {
    uint64_t device = 0, inode = 0;
    int64_t size = 0, modifiedSeconds = 0, modifiedNanoseconds = 0;
    uint32_t mode = 0, owner = 0, group = 0;
    bool sameVersion(const FileStamp &other) const
    {
        return device == other.device && inode == other.inode && size == other.size &&
               modifiedSeconds == other.modifiedSeconds && modifiedNanoseconds == other.modifiedNanoseconds;
    }
};

// A file read into memory, or the reason it could not be.
struct FileRead {
    std::vector<uint8_t> bytes;
    FileStamp stamp;
    std::string error; // empty when the file was read
    bool ok() const { return error.empty(); }
};

// At most `maxBytes` bytes from the start of a regular file. With `whole`, the file must be read
// to its end and may not be larger than maxBytes.
FileRead readRegularFile(const char *fileName, uint64_t maxBytes, bool whole);

// Why a file could not be read whole within `maxBytes` (not there, not a regular file, too large,
// not readable), found without reading it; empty when it looks readable.
std::string probeRegularFile(const char *fileName, uint64_t maxBytes);

// The whole file, or nothing when it cannot be read or is larger than kMaxFileBytes.
std::optional<std::vector<uint8_t>> readWholeFile(const char *fileName);

// At most the first `maxBytes` bytes of the file, or nothing when it cannot be read.
std::optional<std::vector<uint8_t>> readFileStart(const char *fileName, size_t maxBytes);

// Replaces the content of the regular file `fileName` (no symbolic link: the caller resolves it),
// which was read as `read`: writes a temporary file beside it with the file's owner, group and
// mode, and renames that over it only while the path still names that very version of the file.
// A failure at any point leaves the file as it was. Answers the reason of a failure, or empty.
std::string replaceFileContent(const char *fileName, const std::vector<uint8_t> &bytes, const FileStamp &read);

// Whether the caller may write the file of `stamp` at `fileName`: a file that has no write
// permission at all counts as read-only for everyone.
bool mayWrite(const char *fileName, const FileStamp &stamp);

} // namespace dova
