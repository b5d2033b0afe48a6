// ByteView: windows that stay inside their bytes, and reads that answer 0 past the end.
#include "formats/ByteView.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(ByteView, SubWindowsLieWhollyInside)
{
    const uint8_t bytes[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const dova::ByteView view(bytes, sizeof bytes);
    constexpr uint64_t kHuge = std::numeric_limits<uint64_t>::max();
    struct Case {
        uint64_t offset, length;
        bool inside;
    } cases[] = {
        {0, 10, true},        {0, 0, true},          {3, 7, true},           {10, 0, true}, // empty at the end
        {9, 1, true},         {0, 11, false},        {3, 8, false},          {10, 1, false},
        {11, 0, false},       {1, kHuge, false},     {kHuge, 1, false},      {kHuge, 0, false},
        {5, kHuge - 4, false}, // offset + length wraps around to 0
    };
    for (const Case &c : cases) {
        const auto sub = view.sub(c.offset, c.length);
        EXPECT_EQ(sub.has_value(), c.inside) << "offset " << c.offset << ", length " << c.length;
        if (sub && c.length > 0) {
            EXPECT_EQ(sub->size(), c.length);
            EXPECT_EQ(sub->u8(0), bytes[c.offset]);
            EXPECT_EQ(sub->u8(c.length), 0) << "a window does not see the bytes after it";
        }
    }
}

TEST(ByteView, NumbersReadZeroPastTheEnd)
{
    const uint8_t bytes[6] = {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC};
    const dova::ByteView view(bytes, sizeof bytes);
    EXPECT_EQ(view.u16le(0), 0x3412);
    EXPECT_EQ(view.u32le(0), 0x78563412u);
    EXPECT_EQ(view.u32be(0), 0x12345678u);
    EXPECT_EQ(view.i32le(2), static_cast<int32_t>(0xBC9A7856u));
    // Partly past the end: the missing bytes count as zeros.
    EXPECT_EQ(view.u16le(5), 0x00BC);
    EXPECT_EQ(view.u32le(4), 0x0000BC9Au);
    EXPECT_EQ(view.u32be(4), 0x9ABC0000u);
    // Wholly past the end.
    EXPECT_EQ(view.u8(6), 0);
    EXPECT_EQ(view.u32le(100), 0u);
    EXPECT_EQ(dova::ByteView().u32le(0), 0u);
    // Offsets whose sum with the field width wraps around never reach the first bytes.
    constexpr size_t kLast = std::numeric_limits<size_t>::max();
    EXPECT_EQ(view.u32le(kLast), 0u);
    EXPECT_EQ(view.u32be(kLast - 1), 0u);
    EXPECT_EQ(view.u16le(kLast), 0);
}

TEST(ByteView, StartsWithNeedsTheWholeMagic)
{
    const uint8_t bytes[4] = {'D', 'O', 'V', 'A'};
    const dova::ByteView view(bytes, sizeof bytes);
    EXPECT_TRUE(view.startsWith("DOVA", 4));
    EXPECT_TRUE(view.startsWith("DOV", 3));
    EXPECT_FALSE(view.startsWith("DOVAX", 5));
    EXPECT_FALSE(view.startsWith("dova", 4));
    EXPECT_FALSE(dova::ByteView().startsWith("W", 1));
    EXPECT_TRUE(dova::ByteView().startsWith("", 0));
}

} // namespace
