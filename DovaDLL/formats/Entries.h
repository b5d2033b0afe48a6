// Walking the card entries of the PCDVP kind and the card records of the Wiz kind.
#pragma once

#include "ByteView.h"
#include "Image.h"
#include "Kind.h"

#include <optional>

namespace dova {

constexpr int32_t kWizRecords = 53;

struct CardEntry {
    ByteView bytes; // a whole BMP file image, or a JPEG stream
    bool isBmp;
};

// Decodes a PCDVP entry as what it is; false when the decoder rejects it.
bool decodeEntry(const CardEntry &entry, Image &picture);

// Entries back to back from the end of the 1104-byte header: FixedCardBytes of BMP each, or a length
// word and a JPEG stream.
class PcDvpEntries {
public:
    PcDvpEntries(ByteView file, const PcDvpHeader &header)
        : file_(file), fixedBytes_(header.fixedCardBytes) {}

    // The next entry, or nothing once an entry does not lie wholly inside the file.
    std::optional<CardEntry> next()
    {
        if (fixedBytes_ != 0) {
            if (fixedBytes_ < 0)
                return std::nullopt;
            const auto bytes = file_.sub(offset_, static_cast<uint64_t>(fixedBytes_));
            if (!bytes)
                return std::nullopt;
            offset_ += static_cast<uint64_t>(fixedBytes_);
            return CardEntry{*bytes, true};
        }
        constexpr uint64_t kLengthBytes = cardsetlayout::kEntryLengthBytes;
        if (!file_.sub(offset_, kLengthBytes))
            return std::nullopt;
        const uint32_t length = file_.u32le(offset_);
        const auto bytes = file_.sub(offset_ + kLengthBytes, length);
        if (!bytes)
            return std::nullopt;
        offset_ += kLengthBytes + length;
        return CardEntry{*bytes, false};
    }

    // Steps over the next entry without looking at its content; false when it lies outside the file.
    bool skip() { return next().has_value(); }

private:
    ByteView file_;
    int32_t fixedBytes_;
    uint64_t offset_ = PcDvpHeader::kSize;
};

// Records back to back from offset 20: an 18-byte record header whose bytes 14..17 hold the
// length of the JPEG stream that follows.
class WizRecords {
public:
    explicit WizRecords(ByteView file) : file_(file) {}

    std::optional<ByteView> next()
    {
        if (!file_.sub(offset_, 18))
            return std::nullopt;
        const uint32_t length = file_.u32le(offset_ + 14);
        const auto stream = file_.sub(offset_ + 18, length);
        if (!stream)
            return std::nullopt;
        offset_ += 18ull + length;
        return stream;
    }

private:
    ByteView file_;
    uint64_t offset_ = 20;
};

} // namespace dova
