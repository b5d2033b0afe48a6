// Where the library meets the file system: files a user names may be pipes, folders, links, read-only,
// someone else's, huge, or change while they are being switched. Nothing hangs, nothing is lost, and
// SwitchCard says what it did.
#include "ApiSupport.h"
#include "MustReturn.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dovatest {
namespace {

using namespace writers;
namespace fs = std::filesystem;
using testsupport::MustReturn;

// An Amiga file of 59 records whose four suits differ (or, with `sameSuits`, are the same).
Bytes amigaBytes(bool sameSuits = false)
{
    // The header and its 16-entry palette are written without records, then 59 records of the
    // declared 20 bytes are appended. With sameSuits each value is (k + 1) / 4 × 13 + i, so
    // records 3 to 6 all hold 13 + i and records 7 to 10 hold 26 + i. Otherwise k × 37 + i × 11,
    // cut to a byte, differs between any two records.
    AmigaHeader header;
    header.depth = 4;
    header.cardBytes = 20;
    header.cardCount = 59;
    std::vector<Rgb> palette(16);
    Bytes bytes = writeAmiga(header, palette, {});
    for (int32_t k = 0; k < 59; ++k)
        for (uint32_t i = 0; i < header.cardBytes; ++i)
            bytes.push_back(static_cast<uint8_t>(sameSuits ? (k + 1) / 4 * 13 + i : k * 37 + i * 11));
    return bytes;
}

struct Switched {
    int32_t result;
    std::string reason;
};

Switched switchCard(const std::string &path)
{
    // Filled beforehand, so a reason the library never wrote shows as untouched.
    char reason[256] = "untouched";
    const int32_t result = DovaSwitchCard(path.c_str(), reason, sizeof reason);
    return {result, reason};
}

class FileSystemTest : public CardsetTest {
protected:
    std::string fifo()
    {
        // A named pipe with no writer; a blocking open for reading would wait for one.
        const std::string path = (folder_ / "pipe.dvp").string();
        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
        return path;
    }
};

TEST_F(FileSystemTest, APipeIsRefusedAtOnceByEveryReader)
{
    const std::string pipe = fifo();
    // Each reader runs inside MustReturn under its own label and must answer with nothing: no
    // bitmap, no cards, no preview, or a refusal.
    MustReturn("DovaLoad on a pipe", [&] { EXPECT_EQ(DovaLoad(nullptr, pipe.c_str(), 0, 1).Bitmap, 0u); });
    MustReturn("DovaInfo on a pipe", [&] { EXPECT_EQ(DovaInfo(pipe.c_str()).CardCount, 0); });
    MustReturn("PreviewCard on a pipe", [&] { EXPECT_EQ(PreviewCard(nullptr, pipe.c_str()), 0u); });
    MustReturn("DovaView on a pipe", [&] { EXPECT_EQ(DovaView(nullptr, pipe.c_str(), 0, 4, 1), 0u); });
    MustReturn("DovaSwitchCard on a pipe", [&] {
        const Switched s = switchCard(pipe);
        EXPECT_EQ(s.result, DOVA_SWITCH_REFUSED);
        EXPECT_NE(s.reason.find("pipe"), std::string::npos) << s.reason;
    });
    // The pipe is still a pipe afterwards and has not been replaced.
    EXPECT_TRUE(fs::is_fifo(pipe));
}

TEST_F(FileSystemTest, ALinkStaysALinkAndTheFileItPointsToIsSwitched)
{
    // The target sits alone in its own folder, so counting that folder's entries shows whether
    // anything was left beside it.
    fs::create_directory(folder_ / "real");
    const std::string target = write("real/cardset.dova", amigaBytes());
    const fs::path link = folder_ / "link.dova";
    fs::create_symlink(target, link);
    const Switched s = switchCard(link.string());
    EXPECT_EQ(s.result, DOVA_SWITCHED) << s.reason;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_NE(readBytes(target), amigaBytes()) << "the target is switched";
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "real"), fs::directory_iterator()), 1)
        << "nothing is left beside the target";
}

TEST_F(FileSystemTest, AReadOnlyFileIsRefusedAndLeftUntouched)
{
    const std::string path = write("cardset.dova", amigaBytes());
    // 0444 leaves no write bit; the inode is compared so that a new file put under the same name
    // would show.
    fs::permissions(path, fs::perms(0444), fs::perm_options::replace);
    const auto inode = [&] {
        struct stat status {};
        ::stat(path.c_str(), &status);
        return status.st_ino;
    };
    const auto before = inode();
    const Switched s = switchCard(path);
    EXPECT_EQ(s.result, DOVA_SWITCH_REFUSED);
    EXPECT_NE(s.reason.find("read-only"), std::string::npos) << s.reason;
    EXPECT_EQ(readBytes(path), amigaBytes());
    EXPECT_EQ(inode(), before);
    // Writing is allowed again.
    fs::permissions(path, fs::perms(0644), fs::perm_options::replace);
}

TEST_F(FileSystemTest, OwnerGroupAndModeOfTheFileAreKept)
{
    // Giving the file to user and group 65534 needs root, so otherwise the test is skipped.
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs the superuser";
    const std::string path = write("cardset.dova", amigaBytes());
    const uid_t nobody = 65534;
    const gid_t nogroup = 65534;
    ASSERT_EQ(::chown(path.c_str(), nobody, nogroup), 0);
    fs::permissions(path, fs::perms(0600), fs::perm_options::replace);
    const Switched s = switchCard(path);
    ASSERT_EQ(s.result, DOVA_SWITCHED) << s.reason;
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, nobody);
    EXPECT_EQ(status.st_gid, nogroup);
    // Masking with 07777 keeps the set-id and sticky bits in the comparison along with the
    // permissions.
    EXPECT_EQ(status.st_mode & 07777, 0600u);
}

TEST_F(FileSystemTest, IdenticalSuitsLeaveTheVeryFileUntouched)
{
    // Identical groups of four leave nothing to switch; the same inode and the same modification
    // time, down to the nanosecond, show the file was not even rewritten.
    const std::string path = write("cardset.dova", amigaBytes(true));
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    const Switched s = switchCard(path);
    EXPECT_EQ(s.result, DOVA_SWITCH_UNCHANGED) << s.reason;
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
}

TEST_F(FileSystemTest, SwitchNamesTheRealCause)
{
    const std::string other = write("sample.dvp", samplePcDvpBmp(88, 130, 24, 57));
    const Bytes amiga = amigaBytes();
    // 200 bytes keep the header but not the 59 records of 20 bytes, which alone need 1180.
    const std::string shortAmiga = write("short.dova", Bytes(amiga.begin(), amiga.begin() + 200));
    const struct {
        std::string path;
        const char *reason;
    } cases[] = {
        {(folder_ / "missing.dova").string(), "No such file"},
        {folder_.string(), "folder"},
        {other, "not an Amiga-kind cardset"},
        {shortAmiga, "do not lie wholly inside the file"},
    };
    // Each case must name its own cause in the reason, not just refuse.
    for (const auto &c : cases) {
        const Switched s = switchCard(c.path);
        EXPECT_EQ(s.result, DOVA_SWITCH_REFUSED) << c.path;
        EXPECT_NE(s.reason.find(c.reason), std::string::npos) << c.path << ": " << s.reason;
    }
    // The old entry point answers nothing and leaves such files alone too.
    SwitchCard(other.c_str());
    EXPECT_EQ(readBytes(other), samplePcDvpBmp(88, 130, 24, 57));
}

TEST_F(FileSystemTest, AFileOverTheLimitIsRefusedByItsSizeBeforeItIsRead)
{
    const std::string path = (folder_ / "huge.dvp").string();
    {
        const Bytes start = samplePcDvpBmp(88, 130, 24, 57);
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char *>(start.data()), static_cast<std::streamsize>(start.size()));
    }
    // The start is a real PCDVP file, and the resize adds a hole of almost 300 MiB that takes no
    // disk space but would take memory if read.
    fs::resize_file(path, 300ull * 1024 * 1024); // sparse: nothing to write, much to read
    struct rusage before {};
    ::getrusage(RUSAGE_SELF, &before);
    EXPECT_EQ(DovaLoad(nullptr, path.c_str(), 0, 1).Bitmap, 0u);
    EXPECT_EQ(PreviewCard(nullptr, path.c_str()), 0u);
    struct rusage after {};
    ::getrusage(RUSAGE_SELF, &after);
    // ru_maxrss is in kilobytes on Linux, so the peak may grow by less than 64 MiB.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024) << "kilobytes more at the peak";
    EXPECT_EQ(switchCard(path).result, DOVA_SWITCH_REFUSED);
}

} // namespace
} // namespace dovatest
