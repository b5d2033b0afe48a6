/*
 * Implements the shared test helpers. Sheet owns a bitmap handle from DovaLoad, frees it with
 * DovaFree and reads its pixels row by row. CardsetTest gives each test a fresh folder in the
 * temporary directory. It also collects the library's messages into a file-level list through a
 * handler that SetUp installs and TearDown removes. load writes the bytes to a newly numbered file
 * and passes the path to DovaLoad. Each pixel check first confirms that its rectangle lies inside
 * the sheet, then reports the first pixel that fails.
 */
#include "ApiSupport.h"

#include <fstream>
#include <iterator>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace dovatest {

namespace {

// A file-level list, because the handler is a plain function with no pointer back to the fixture;
// SetUp clears it.
std::vector<Message> shown;

void collectMessage(DovaWindow, const char *text, const char *caption)
{
    // A null text or caption is stored as an empty string.
    shown.push_back({text ? text : "", caption ? caption : ""});
}

int channelGap(uint32_t a, uint32_t b)
{
    // Takes the largest difference over the three low bytes and ignores the top byte: 0x102030
    // against 0x0F2A30 gives 0, 10 and 1, so 10.
    int gap = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int d = std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF));
        gap = d > gap ? d : gap;
    }
    return gap;
}

::testing::AssertionResult mismatch(int32_t x, int32_t y, uint32_t got, uint32_t expected)
{
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << hex(got) << ", expected "
                                         << hex(expected);
}

::testing::AssertionResult inside(const Sheet &sheet, int32_t x, int32_t y, int32_t w, int32_t h)
{
    // at() does no bounds check, so every check calls this first; a sheet whose size was not
    // reported is 0 x 0 and fails any non-empty rectangle.
    if (sheet.handle() == 0)
        return ::testing::AssertionFailure() << "no sheet";
    if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > sheet.width() || y + h > sheet.height())
        return ::testing::AssertionFailure() << "rectangle (" << x << ", " << y << ") " << w << " x " << h
                                             << " is not inside the " << sheet.width() << " x " << sheet.height()
                                             << " sheet";
    return ::testing::AssertionSuccess();
}

} // namespace

Sheet::Sheet(DovaBitmap handle) : handle_(handle)
{
    // Width, height and pixels stay zero and null unless the library reports a size.
    if (handle_ != 0 && DovaBitmapSize(handle_, &width_, &height_))
        pixels_ = DovaBitmapPixels(handle_);
}

// Members start at their defaults with handle 0, so the assignment frees nothing before taking
// over.
Sheet::Sheet(Sheet &&other) noexcept { *this = std::move(other); }

Sheet &Sheet::operator=(Sheet &&other) noexcept
{
    if (this != &other) {
        // Frees the bitmap held so far, then takes over other's; other's handle is zeroed so that
        // only one destructor frees it.
        if (handle_ != 0)
            DovaFree(handle_);
        handle_ = other.handle_;
        width_ = other.width_;
        height_ = other.height_;
        pixels_ = other.pixels_;
        other.handle_ = 0;
        other.pixels_ = nullptr;
    }
    return *this;
}

Sheet::~Sheet()
{
    if (handle_ != 0)
        DovaFree(handle_);
}

// Row-major with width_ pixels to a row, and unchecked.
uint32_t Sheet::at(int32_t x, int32_t y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

void CardsetTest::SetUp()
{
    const auto *test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name();
    for (char &c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '-';
    // The process id keeps concurrent runs apart, and every character but letters and digits has
    // become '-'; a leftover folder of the same name is removed first.
    folder_ = std::filesystem::temp_directory_path() / ("dova-api-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    shown.clear();
    DovaSetMessageHandler(collectMessage);
}

void CardsetTest::TearDown()
{
    // The handler is removed first; the error_code overload keeps a failed removal from throwing.
    DovaSetMessageHandler(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

writers::Bytes readBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as empty.
    return writers::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string CardsetTest::write(const std::string &name, const Bytes &bytes)
{
    const std::string path = (folder_ / name).string();
    // A failed write is recorded, but the path is still returned and the load that follows fails
    // on its own.
    if (!writers::writeFile(path, bytes))
        ADD_FAILURE() << "cannot write " << path;
    return path;
}

Loaded CardsetTest::load(const Bytes &bytes, int32_t mode, uint32_t color)
{
    // Each load gets a new name, cardset-1, cardset-2 and so on.
    return loadPath(write("cardset-" + std::to_string(++files_), bytes), mode, color);
}

Loaded CardsetTest::loadPath(const std::string &path, int32_t mode, uint32_t color)
{
    Loaded loaded;
    // DovaLoad takes the colour before the mode; the Sheet owns the bitmap, and info.Bitmap is
    // only a copy of the handle.
    loaded.info = DovaLoad(nullptr, path.c_str(), color, mode);
    loaded.sheet = Sheet(loaded.info.Bitmap);
    return loaded;
}

const std::vector<Message> &CardsetTest::messages() const { return shown; }

bool near(uint32_t pixel, uint32_t expected, int tolerance) { return channelGap(pixel, expected) <= tolerance; }

std::string hex(uint32_t pixel)
{
    char text[16];
    // At least six hex digits, for example 0x00FF00.
    std::snprintf(text, sizeof text, "0x%06X", pixel);
    return text;
}

::testing::AssertionResult showsPicture(const Sheet &sheet, int32_t x, int32_t y, const Picture &picture)
{
    if (auto r = inside(sheet, x, y, picture.width, picture.height); !r)
        return r;
    for (int32_t py = 0; py < picture.height; ++py)
        for (int32_t px = 0; px < picture.width; ++px)
            if (sheet.at(x + px, y + py) != picture.at(px, py))
                return mismatch(x + px, y + py, sheet.at(x + px, y + py), picture.at(px, py));
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult rectNear(const Sheet &sheet, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t pixel,
                                    int tolerance)
{
    if (auto r = inside(sheet, x, y, w, h); !r)
        return r;
    for (int32_t py = y; py < y + h; ++py)
        for (int32_t px = x; px < x + w; ++px)
            if (!near(sheet.at(px, py), pixel, tolerance))
                return mismatch(px, py, sheet.at(px, py), pixel);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult isOutlinedCell(const Sheet &sheet, int32_t x, int32_t y, int32_t w, int32_t h,
                                          uint32_t insideColour, int tolerance)
{
    if (auto r = inside(sheet, x, y, w, h); !r)
        return r;
    for (int32_t py = y; py < y + h; ++py)
        for (int32_t px = x; px < x + w; ++px) {
            // Outline pixels must be exactly black; only the inside gets the tolerance.
            const bool edge = px == x || py == y || px == x + w - 1 || py == y + h - 1;
            const uint32_t expected = edge ? kBlack : insideColour;
            if (!near(sheet.at(px, py), expected, edge ? 0 : tolerance))
                return mismatch(px, py, sheet.at(px, py), expected);
        }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult isPlainCell(const Sheet &sheet, int32_t x, int32_t y, int32_t w, int32_t h, uint32_t fill)
{
    return isOutlinedCell(sheet, x, y, w, h, fill, 0);
}

writers::Bytes headerOnlyPcDvp(int32_t w, int32_t h, int32_t count)
{
    writers::PcDvpHeader header;
    header.cardWidth = w;
    header.cardHeight = h;
    header.cardCount = count;
    return writers::writePcDvp(header, {});
}

uint32_t distinctColour(int32_t index)
{
    // Four levels per channel, 70 apart, never black.
    const uint32_t i = static_cast<uint32_t>(index) % 64;
    // Index 5 gives (90, 90, 20), and index 64 repeats index 0; the levels 20, 90, 160 and 230 sit
    // far beyond kJpegTolerance from each other.
    return writers::rgb(20 + 70 * (i % 4), 20 + 70 * (i / 4 % 4), 20 + 70 * (i / 16));
}

} // namespace dovatest
