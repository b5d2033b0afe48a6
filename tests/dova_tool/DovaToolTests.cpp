// The dova tool end to end: its status is nonzero, and its message names the real cause, whenever a
// file cannot be read as asked: pictures that do not decode, a file that is only a header, a pipe, a
// folder, a grid too large to make.
#include "CardsetWriters.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace writers;

// The tool binary named by DOVA_TOOL is run through a shell with stderr merged into stdout, and
// each run's exit status and full output are captured as a ToolRun. Each test writes its input
// files into a per-process temporary folder that is removed afterwards. The cases feed the tool
// undecodable pictures, a header-only file, a named pipe, a folder, a missing file, a wrong kind
// of cardset, an oversize grid and a folder that cannot be written. Each of them must end with
// status 1 and an output naming the cause, while the same commands on a good file succeed.
struct ToolRun {
    int status;
    std::string output;
};

ToolRun dova(const std::string &arguments)
{
    // "2>&1" sends the tool's error stream into the same pipe, so the causes written there are
    // captured as output.
    const std::string command = std::string(DOVA_TOOL) + " " + arguments + " 2>&1";
    ToolRun run{-1, {}};
    // If the pipe cannot be opened, the run keeps status -1 and empty output.
    FILE *pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    std::array<char, 512> chunk{};
    // fgets reads at most 511 characters at a time; a longer line simply arrives in several
    // pieces, which are appended in order.
    while (std::fgets(chunk.data(), static_cast<int>(chunk.size()), pipe) != nullptr)
        run.output += chunk.data();
    const int status = ::pclose(pipe);
    // A tool killed by a signal has no exit code, so it is reported as -1 and never matches an
    // expected 0 or 1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class DovaTool : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the folder name keeps test processes that run at the same time from
        // sharing one folder.
        folder_ = fs::temp_directory_path() / ("dova-tool-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string Write(const std::string &name, const Bytes &bytes) const
    {
        const std::string path = (folder_ / name).string();
        EXPECT_TRUE(writeFile(path, bytes));
        return path;
    }
    std::string Out() const { return (folder_ / "out.png").string(); }

    fs::path folder_;
};

TEST_F(DovaTool, FailuresGiveANonzeroStatusAndTheirCause)
{
    const Bytes whole = samplePcDvpBmp(88, 130, 24, 57);
    const std::string good = Write("good.dvp", whole);
    // The first kPcDvpHeaderBytes bytes of a valid file form a file that has a header but no
    // picture data.
    const std::string headerOnly = Write("header.dvp", Bytes(whole.begin(), whole.begin() + kPcDvpHeaderBytes));
    std::vector<Bytes> entries;
    for (int32_t k = 0; k < 57; ++k)
        entries.push_back(encodeJpeg(cardPicture(176, 260, k), 80));
    // The first face (the one the preview shows) holds no JPEG stream the decoder takes.
    entries[1] = Bytes(entries[1].size(), 0x55);
    // The entry keeps the first two bytes of a JPEG start marker over 0x55 filler, so it looks
    // like a picture at first but cannot be decoded.
    entries[1][0] = 0xFF;
    entries[1][1] = 0xD8;
    PcDvpHeader header;
    header.cardWidth = 176;
    header.cardHeight = 260;
    const std::string broken = Write("broken.dvp", writePcDvp(header, entries));
    const std::string pipe = (folder_ / "pipe.dvp").string();
    // A named pipe made with mkfifo; every command given it must fail and name it as a pipe.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    const struct {
        std::string arguments;
        const char *cause;
    } cases[] = {
        {"sheet " + broken + " " + Out(), "not every picture of the file could be decoded"},
        {"view " + broken + " " + Out() + " --columns 8", "not every picture of the file could be decoded"},
        {"preview " + broken + " " + Out(), "not every picture of the file could be decoded"},
        {"sheet " + headerOnly + " " + Out(), "no picture that could be read"},
        {"sheet " + pipe + " " + Out(), "pipe"},
        {"info " + pipe, "pipe"},
        {"view " + pipe + " " + Out(), "pipe"},
        {"preview " + pipe + " " + Out(), "pipe"},
        {"switch " + pipe, "pipe"},
        {"sheet " + folder_.string() + " " + Out(), "folder"},
        {"switch " + (folder_ / "missing.dova").string(), "No such file"},
        {"switch " + good, "not an Amiga-kind cardset"},
        {"view " + good + " " + Out() + " --columns 100000", "columns would be larger than a picture may be"},
    };
    // Each case must end with status 1, and the output must contain the cause as a substring.
    for (const auto &c : cases) {
        const ToolRun run = dova(c.arguments);
        EXPECT_EQ(run.status, 1) << c.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(c.cause), std::string::npos) << c.arguments << "\n" << run.output;
    }
    // The good file passes the same sheet and view commands with status 0, so the failures above
    // come from the inputs.
    EXPECT_EQ(dova("sheet " + good + " " + Out()).status, 0);
    EXPECT_EQ(dova("view " + good + " " + Out() + " --columns 8").status, 0);
}

TEST_F(DovaTool, SwitchSaysWhenAWriteCannotBeDone)
{
    // Root ignores the folder's missing write permission, so the write would not fail.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the superuser";
    AmigaHeader header;
    // Depth 4 with a palette of 16 colours; 59 cards of 20 bytes each take 59 × 20 = 1180 bytes of
    // card data, appended below.
    header.depth = 4;
    header.cardBytes = 20;
    header.cardCount = 59;
    Bytes bytes = writeAmiga(header, std::vector<Rgb>(16), {});
    for (int32_t k = 0; k < 59 * 20; ++k)
        bytes.push_back(static_cast<uint8_t>(k * 7));
    const std::string path = Write("amiga.dova", bytes);
    // The folder is made read-only (0555) so that switch cannot write beside the file. Permissions
    // are restored before the checks so that TearDown can still remove the folder.
    fs::permissions(folder_, fs::perms(0555), fs::perm_options::replace);
    const ToolRun run = dova("switch " + path);
    fs::permissions(folder_, fs::perms(0755), fs::perm_options::replace);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("cannot write in its folder"), std::string::npos) << run.output;
}

} // namespace
