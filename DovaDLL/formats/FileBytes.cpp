/*
 * Reads files a user names and replaces their content without a torn result. openRegular opens
 * without blocking, refuses anything but a regular file and records a FileStamp. readRegularFile
 * reads in 64 KiB chunks up to a byte limit, and readWholeFile and readFileStart wrap it with
 * kMaxFileBytes or a caller's limit. probeRegularFile only opens the file and checks its size.
 * replaceFileContent writes a temporary file beside the target, gives it the stamp's owner, group
 * and mode, and renames it over the target only while the path still matches the stamp taken at
 * reading.
 */
#include "FileBytes.h"

#include "Limits.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dova {

namespace {

// Closes a descriptor when it goes.
class Descriptor {
public:
    // -1 means that no descriptor is held.
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }
    // Closes any descriptor held before taking the new one.
    void reset(int fd = -1)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }
    // Hands the descriptor out, so the destructor no longer closes it.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

std::string systemError(int number) { return std::strerror(number); }

// Device, inode, size and modification time tell versions apart in sameVersion. Mode, owner and
// group are kept for the replacement file.
FileStamp stampOf(const struct stat &status)
{
    FileStamp stamp;
    stamp.device = static_cast<uint64_t>(status.st_dev);
    stamp.inode = static_cast<uint64_t>(status.st_ino);
    stamp.size = static_cast<int64_t>(status.st_size);
    stamp.modifiedSeconds = static_cast<int64_t>(status.st_mtim.tv_sec);
    stamp.modifiedNanoseconds = static_cast<int64_t>(status.st_mtim.tv_nsec);
    stamp.mode = static_cast<uint32_t>(status.st_mode);
    stamp.owner = static_cast<uint32_t>(status.st_uid);
    stamp.group = static_cast<uint32_t>(status.st_gid);
    return stamp;
}

std::string notRegular(mode_t mode)
{
    if (S_ISDIR(mode))
        return "is a folder, not a file";
    if (S_ISFIFO(mode))
        return "is a pipe (FIFO), not a file";
    if (S_ISSOCK(mode))
        return "is a socket, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "is a device, not a file";
    return "is not a regular file";
}

// Whole mebibytes print as MB, anything else as bytes: 64 * 1024 * 1024 gives "64 MB", and 1000
// gives "1000 bytes".
std::string sizeText(uint64_t bytes)
{
    return bytes % (1024 * 1024) == 0 ? std::to_string(bytes / (1024 * 1024)) + " MB" : std::to_string(bytes) + " bytes";
}

// Opens a regular file for reading: never blocks on open (a FIFO without a writer would), and
// refuses anything that is not a regular file.
int openRegular(const char *fileName, FileStamp &stamp, std::string &error)
{
    // O_NONBLOCK lets a FIFO with no writer open at once, and O_NOCTTY keeps a terminal from
    // becoming the controlling terminal. On every early return, the Descriptor closes what was
    // opened.
    Descriptor fd(::open(fileName, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        error = systemError(errno);
        return -1;
    }
    struct stat status {};
    // fstat looks at the very file that was opened, not at whatever the path names by then.
    if (::fstat(fd.get(), &status) != 0) {
        error = systemError(errno);
        return -1;
    }
    if (!S_ISREG(status.st_mode)) {
        error = notRegular(status.st_mode);
        return -1;
    }
    // Blocking reads are restored. A failure of fcntl is left as it is.
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0)
        ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    stamp = stampOf(status);
    return fd.release();
}

bool writeAll(int fd, const uint8_t *data, size_t size)
{
    // write may take fewer bytes than asked, so the loop goes on. EINTR is retried, and a return
    // of 0 fails rather than spinning.
    while (size > 0) {
        const ssize_t put = ::write(fd, data, size);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        data += put;
        size -= static_cast<size_t>(put);
    }
    return true;
}

} // namespace

FileRead readRegularFile(const char *fileName, uint64_t maxBytes, bool whole)
{
    FileRead read;
    if (fileName == nullptr || *fileName == '\0') {
        read.error = "no file name";
        return read;
    }
    Descriptor fd(openRegular(fileName, read.stamp, read.error));
    if (fd.get() < 0)
        return read;
    const uint64_t size = static_cast<uint64_t>(read.stamp.size);
    // A file already over the limit is refused by its size, before anything is read.
    if (whole && size > maxBytes) {
        read.error = "is larger than the " + sizeText(maxBytes) + " a cardset may have";
        return read;
    }
    // The size is where reading starts, not a promise: the file may still grow or shrink.
    read.bytes.reserve(static_cast<size_t>(size < maxBytes ? size : maxBytes));
    uint8_t chunk[1 << 16];
    // Without `whole`, the loop stops once maxBytes bytes are held. With it, the loop reads to the
    // end of the file, so growth past the limit after fstat is still caught below.
    while (read.bytes.size() < maxBytes || whole) {
        const uint64_t room = maxBytes - read.bytes.size();
        // With `whole`, a full chunk is always asked for; otherwise, never more than the room
        // left. readFileStart with maxBytes 100 asks for 100 bytes, then stops.
        const size_t want = whole || room > sizeof chunk ? sizeof chunk : static_cast<size_t>(room);
        const ssize_t got = ::read(fd.get(), chunk, want);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            read.error = systemError(errno);
            // Bytes read before an error are dropped, so a failed FileRead holds none.
            read.bytes.clear();
            return read;
        }
        if (got == 0)
            break;
        if (whole && read.bytes.size() + static_cast<size_t>(got) > maxBytes) {
            read.error = "is larger than the " + sizeText(maxBytes) + " a cardset may have";
            read.bytes.clear();
            return read;
        }
        read.bytes.insert(read.bytes.end(), chunk, chunk + got);
    }
    return read;
}

std::string probeRegularFile(const char *fileName, uint64_t maxBytes)
{
    if (fileName == nullptr || *fileName == '\0')
        return "no file name";
    FileStamp stamp;
    std::string error;
    Descriptor fd(openRegular(fileName, stamp, error));
    // Only opening and the size from fstat are checked; nothing is read.
    if (fd.get() >= 0 && static_cast<uint64_t>(stamp.size) > maxBytes)
        error = "is larger than the " + sizeText(maxBytes) + " a cardset may have";
    return error;
}

std::optional<std::vector<uint8_t>> readWholeFile(const char *fileName)
{
    FileRead read = readRegularFile(fileName, kMaxFileBytes, true);
    if (!read.ok())
        return std::nullopt;
    return std::move(read.bytes);
}

std::optional<std::vector<uint8_t>> readFileStart(const char *fileName, size_t maxBytes)
{
    FileRead read = readRegularFile(fileName, maxBytes, false);
    if (!read.ok())
        return std::nullopt;
    return std::move(read.bytes);
}

bool mayWrite(const char *fileName, const FileStamp &stamp)
{
    // At least one write bit must be set in the mode. access also checks the path, using the real
    // user and group IDs.
    return (stamp.mode & 0222) != 0 && ::access(fileName, W_OK) == 0;
}

std::string replaceFileContent(const char *fileName, const std::vector<uint8_t> &bytes, const FileStamp &read)
{
    namespace fs = std::filesystem;
    const fs::path target(fileName);
    // A name of our own beside the file; O_EXCL refuses one that already exists.
    fs::path temporary;
    Descriptor fd;
    // Tries the names .switch0.tmp to .switch99.tmp. O_EXCL fails with EEXIST on a taken name, so
    // the next one is tried, and O_NOFOLLOW refuses a symbolic link at that name. Any other error
    // ends the attempt at once, and the file starts with mode 0600 until the mode is copied.
    for (int attempt = 0; attempt < 100 && fd.get() < 0; ++attempt) {
        temporary = target;
        temporary += ".switch" + std::to_string(attempt) + ".tmp";
        fd.reset(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (fd.get() < 0 && errno != EEXIST)
            return "cannot write in its folder: " + systemError(errno);
    }
    // All 100 names were taken.
    if (fd.get() < 0)
        return "cannot make a temporary file in its folder";
    // Closes and removes the temporary file, then passes the reason on.
    const auto fail = [&](std::string reason) {
        fd.reset();
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return reason;
    };
    // fsync puts the new content on disk before the rename can make it visible.
    if (!writeAll(fd.get(), bytes.data(), bytes.size()) || ::fsync(fd.get()) != 0)
        return fail("cannot write the new content: " + systemError(errno));
    // The new file is the old one's in all but content: the same owner, group and mode. Only the
    // owner's own or a privileged caller can give a file away; a file that would change hands is
    // left alone.
    if ((read.owner != static_cast<uint32_t>(::geteuid()) || read.group != static_cast<uint32_t>(::getegid())) &&
        ::fchown(fd.get(), read.owner, read.group) != 0) {
        struct stat made {};
        if (::fstat(fd.get(), &made) != 0 || made.st_uid != read.owner)
            return fail("its owner could not be kept");
    }
    // The mode includes the set-ID and sticky bits, and it is set after fchown, which may clear
    // set-ID bits.
    if (::fchmod(fd.get(), static_cast<mode_t>(read.mode & 07777)) != 0)
        return fail("its permissions could not be kept: " + systemError(errno));
    // close can report a write failure that was deferred.
    if (::close(fd.release()) != 0)
        return fail("cannot write the new content: " + systemError(errno));

    // Only the very version that was read is replaced: a file put in its place, or one still being
    // written, is not overwritten with content made from what it held before.
    struct stat now {};
    // lstat does not follow a symbolic link, so a link put at the path fails the regular-file
    // check.
    if (::lstat(fileName, &now) != 0 || !S_ISREG(now.st_mode) || !stampOf(now).sameVersion(read))
        return fail("the file changed while it was being switched");
    // rename replaces the target in one step within the same folder, so readers see either the old
    // content or the new.
    if (::rename(temporary.c_str(), fileName) != 0)
        return fail("cannot replace the file: " + systemError(errno));
    // An empty reason means the file was replaced.
    return {};
}

} // namespace dova
