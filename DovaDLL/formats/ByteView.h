// A read-only window on bytes that never reads past its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace dova {

class ByteView {
public:
    ByteView() = default;
    ByteView(const uint8_t *data, size_t size) : data_(data), size_(size) {}

    const uint8_t *data() const { return data_; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    // The bytes [offset, offset + length) when they lie wholly inside, else nothing.
    std::optional<ByteView> sub(uint64_t offset, uint64_t length) const
    {
        if (offset > size_ || length > size_ - offset)
            return std::nullopt;
        return ByteView(data_ + offset, static_cast<size_t>(length));
    }

    bool startsWith(const char *magic, size_t length) const
    {
        if (size_ < length)
            return false;
        for (size_t i = 0; i < length; ++i)
            if (data_[i] != static_cast<uint8_t>(magic[i]))
                return false;
        return true;
    }

    // Readers answer 0 for bytes past the end, so a short header reads as zeros.
    uint8_t u8(size_t offset) const { return byteAt(offset, 0); }
    uint16_t u16le(size_t offset) const
    {
        return static_cast<uint16_t>(byteAt(offset, 0) | byteAt(offset, 1) << 8);
    }
    uint32_t u32le(size_t offset) const
    {
        return static_cast<uint32_t>(byteAt(offset, 0)) | static_cast<uint32_t>(byteAt(offset, 1)) << 8 |
               static_cast<uint32_t>(byteAt(offset, 2)) << 16 | static_cast<uint32_t>(byteAt(offset, 3)) << 24;
    }
    int32_t i32le(size_t offset) const { return static_cast<int32_t>(u32le(offset)); }
    uint32_t u32be(size_t offset) const
    {
        return static_cast<uint32_t>(byteAt(offset, 0)) << 24 | static_cast<uint32_t>(byteAt(offset, 1)) << 16 |
               static_cast<uint32_t>(byteAt(offset, 2)) << 8 | static_cast<uint32_t>(byteAt(offset, 3));
    }

private:
    // Byte offset + i, or 0 when that lies past the end (also when offset + i would overflow).
    uint8_t byteAt(size_t offset, size_t i) const
    {
        return offset < size_ && i < size_ - offset ? data_[offset + i] : 0;
    }

    const uint8_t *data_ = nullptr;
    size_t size_ = 0;
};

} // namespace dova
