// What the tests of the public interface share: a temporary folder per test, loading a cardset
// built in memory, an owned sheet, the messages the library shows, and pixel checks.
#pragma once

#include "CardsetWriters.h"
#include "DovaDLL.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace dovatest {

using writers::Bytes;
using writers::Picture;

constexpr uint32_t kGameColor = 0x804010;  // 0x00BBGGRR, as the game passes it
constexpr uint32_t kGameFill = 0x205090;   // its fill colour + 0x101010, as a 0x00RRGGBB pixel
constexpr uint32_t kBlack = 0;

struct Message {
    std::string text, caption;
};

// A card sheet owned by the test, freed when it goes.
class Sheet {
public:
    explicit Sheet(DovaBitmap handle = 0);
    Sheet(Sheet &&other) noexcept;
    Sheet &operator=(Sheet &&other) noexcept;
    Sheet(const Sheet &) = delete;
    Sheet &operator=(const Sheet &) = delete;
    ~Sheet();

    DovaBitmap handle() const { return handle_; }
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    uint32_t at(int32_t x, int32_t y) const;

private:
    DovaBitmap handle_ = 0;
    int32_t width_ = 0, height_ = 0;
    const uint32_t *pixels_ = nullptr;
};

// The whole content of the file at `path` (empty when it cannot be read).
writers::Bytes readBytes(const std::string &path);

struct Loaded {
    SheetInfo info{};
    Sheet sheet;
};

class CardsetTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes `bytes` into this test's folder and answers the path.
    std::string write(const std::string &name, const Bytes &bytes);
    // Writes `bytes` and loads it with DovaLoad.
    Loaded load(const Bytes &bytes, int32_t mode = 1, uint32_t color = kGameColor);
    Loaded loadPath(const std::string &path, int32_t mode = 1, uint32_t color = kGameColor);

    // What the library has shown through the message handler since the test began.
    const std::vector<Message> &messages() const;

    std::filesystem::path folder_;

private:
    int files_ = 0;
};

// ---- Checks (each answers the first pixel that differs) ------------------------------------

bool near(uint32_t pixel, uint32_t expected, int tolerance);
std::string hex(uint32_t pixel);

// Every pixel of `picture` appears unchanged at (x, y) of the sheet.
::testing::AssertionResult showsPicture(const Sheet &sheet, int32_t x, int32_t y, const Picture &picture);
// Every pixel of the rectangle is within `tolerance` of `pixel` in each channel.
::testing::AssertionResult rectNear(const Sheet &sheet, int32_t x, int32_t y, int32_t w, int32_t h,
                                    uint32_t pixel, int tolerance = 0);
// A plain cell: outermost columns and rows black, corners included, the inside `fill`.
::testing::AssertionResult isPlainCell(const Sheet &sheet, int32_t x, int32_t y, int32_t w, int32_t h,
                                       uint32_t fill = kGameFill);
// A picture of one colour with a one-pixel black outline around it.
::testing::AssertionResult isOutlinedCell(const Sheet &sheet, int32_t x, int32_t y, int32_t w, int32_t h,
                                          uint32_t inside, int tolerance);

// Well-separated colours for pictures of one colour each (up to 64 of them), so that JPEG
// pictures can be told apart with a tolerance.
uint32_t distinctColour(int32_t index);
constexpr int kJpegTolerance = 10;

// A PCDVP file that is only its header, declaring cards of w x h and `count` of them.
writers::Bytes headerOnlyPcDvp(int32_t w, int32_t h, int32_t count = 57);

} // namespace dovatest
