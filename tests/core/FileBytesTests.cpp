// Replacing a file's content only while the path still names the very version that was read.
#include "formats/FileBytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Each test gets its own folder, named by process id and test name, holding the one file at path_.
// TearDown deletes it all, pipe included.
class FileBytesTest : public ::testing::Test {
public:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() / ("filebytes-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder_);
        path_ = (folder_ / "cardset.dova").string();
    }
    void TearDown() override { fs::remove_all(folder_); }

    // With the default std::ios::trunc the file is replaced. With std::ios::app bytes are added to
    // its end.
    void Write(const Bytes &bytes, std::ios::openmode mode = std::ios::trunc) const
    {
        std::ofstream out(path_, std::ios::binary | mode);
        out.write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    Bytes Content() const
    {
        std::ifstream in(path_, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Counts the folder's entries so a test can check that replacing the content left no temporary
    // file beside the target.
    size_t FilesInFolder() const
    {
        return static_cast<size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }

    fs::path folder_;
    std::string path_;
};

TEST_F(FileBytesTest, TheReadVersionIsReplaced)
{
    Write(Bytes(1000, 1));
    // With true, a file over the limit is refused. read.stamp records the version that was read,
    // and replaceFileContent compares it later.
    const dova::FileRead read = dova::readRegularFile(path_.c_str(), 1 << 20, true);
    ASSERT_TRUE(read.ok()) << read.error;
    // An empty string means the replacement succeeded.
    EXPECT_EQ(dova::replaceFileContent(path_.c_str(), Bytes(1000, 2), read.stamp), "");
    EXPECT_EQ(Content(), Bytes(1000, 2));
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(FileBytesTest, AFileThatChangedSinceItWasReadIsLeftAlone)
{
    struct Case {
        const char *what;
        void (*change)(const FileBytesTest &);
        Bytes expected;
    };
    const Case cases[] = {
        {"another file put at the path",
         [](const FileBytesTest &t) {
             // The new file has the same 1000-byte size but is a different file put in by rename,
             // so size alone must not pass it.
             const std::string other = (t.folder_ / "newer").string();
             std::ofstream(other, std::ios::binary) << std::string(1000, '\x07');
             fs::rename(other, t.path_);
         },
         Bytes(1000, 7)},
        {"the file still being written", [](const FileBytesTest &t) { t.Write(Bytes(500, 1), std::ios::app); },
         Bytes(1500, 1)},
        {"the file rewritten in place with other bytes",
         [](const FileBytesTest &t) {
             // The pause lets the rewrite's time differ from the read's while the size stays at
             // 1000 bytes.
             std::this_thread::sleep_for(std::chrono::milliseconds(20));
             t.Write(Bytes(1000, 9));
         },
         Bytes(1000, 9)},
    };
    for (const Case &c : cases) {
        Write(Bytes(1000, 1));
        const dova::FileRead read = dova::readRegularFile(path_.c_str(), 1 << 20, true);
        ASSERT_TRUE(read.ok()) << read.error;
        c.change(*this);
        const std::string error = dova::replaceFileContent(path_.c_str(), Bytes(1000, 2), read.stamp);
        EXPECT_NE(error.find("changed"), std::string::npos) << c.what << ": " << error;
        // A refused replacement leaves the changed content exactly as the change wrote it.
        EXPECT_EQ(Content(), c.expected) << c.what;
        EXPECT_EQ(FilesInFolder(), 1u) << c.what << ": the temporary file is gone";
    }
}

TEST_F(FileBytesTest, OnlyRegularFilesAreReadAndTheReasonSaysWhy)
{
    ASSERT_EQ(::mkfifo((folder_ / "pipe").c_str(), 0600), 0);
    Write(Bytes(2000, 3));
    const struct {
        std::string path;
        uint64_t limit;
        const char *reason;
    } cases[] = {
        {(folder_ / "pipe").string(), 1 << 20, "pipe"},
        {folder_.string(), 1 << 20, "folder"},
        {(folder_ / "none").string(), 1 << 20, "No such file"},
        {"/dev/null", 1 << 20, "device"},
        {path_, 1000, "larger than"},
    };
    for (const auto &c : cases) {
        const dova::FileRead read = dova::readRegularFile(c.path.c_str(), c.limit, true);
        EXPECT_FALSE(read.ok()) << c.path;
        EXPECT_TRUE(read.bytes.empty()) << c.path;
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << c.path << ": " << read.error;
        // probeRegularFile gives the same error text as a read, without returning bytes.
        EXPECT_EQ(dova::probeRegularFile(c.path.c_str(), c.limit), read.error) << c.path;
    }
    // With false, the 2000-byte file is not refused. Only its first 100 bytes are returned.
    const dova::FileRead start = dova::readRegularFile(path_.c_str(), 100, false);
    ASSERT_TRUE(start.ok()) << start.error;
    EXPECT_EQ(start.bytes, Bytes(100, 3)) << "the start of a file larger than what is asked for";
}

} // namespace
