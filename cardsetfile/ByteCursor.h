// A read-only cursor over bytes from outside: it hands them out front to back, reads numbers at
// fixed places, and never looks past the end. Whatever does not lie wholly inside answers nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace cardsetfile {

using ByteSpan = std::span<const uint8_t>;

class ByteCursor {
public:
    explicit ByteCursor(ByteSpan bytes) : bytes_(bytes) {}

    size_t position() const { return position_; }
    size_t remaining() const { return bytes_.size() - position_; }

    // The next `length` bytes, or nothing, and the cursor stays, when fewer remain.
    std::optional<ByteSpan> take(uint64_t length)
    {
        if (length > remaining())
            return std::nullopt;
        const ByteSpan taken = bytes_.subspan(position_, static_cast<size_t>(length));
        position_ += static_cast<size_t>(length);
        return taken;
    }
    std::optional<uint32_t> takeU32le()
    {
        const std::optional<uint32_t> value = u32leAt(position_);
        if (value)
            position_ += 4;
        return value;
    }

    // Bytes [offset, offset + length) counted from the start, wherever the cursor is.
    std::optional<ByteSpan> bytesAt(uint64_t offset, uint64_t length) const
    {
        if (offset > bytes_.size() || length > bytes_.size() - offset)
            return std::nullopt;
        return bytes_.subspan(static_cast<size_t>(offset), static_cast<size_t>(length));
    }
    std::optional<uint16_t> u16leAt(uint64_t offset) const
    {
        const auto b = bytesAt(offset, 2);
        if (!b)
            return std::nullopt;
        return static_cast<uint16_t>((*b)[0] | (*b)[1] << 8);
    }
    std::optional<uint32_t> u32leAt(uint64_t offset) const
    {
        const auto b = bytesAt(offset, 4);
        if (!b)
            return std::nullopt;
        return static_cast<uint32_t>((*b)[0]) | static_cast<uint32_t>((*b)[1]) << 8 |
               static_cast<uint32_t>((*b)[2]) << 16 | static_cast<uint32_t>((*b)[3]) << 24;
    }

private:
    ByteSpan bytes_;
    size_t position_ = 0;
};

} // namespace cardsetfile
