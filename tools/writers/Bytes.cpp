/*
 * Puts little- or big-endian numbers and fixed-size texts into a growable byte vector, and writes
 * a vector to a file. Each put first extends the vector with zeros to cover its field, so writing
 * past the end leaves a zero-filled gap before it. The append forms put at the current size.
 */
#include "CardsetWriters.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace writers {

namespace {

// Only grows. A longer vector is left as it is, so a put into existing bytes overwrites them in
// place.
void grow(Bytes &bytes, size_t end)
{
    if (bytes.size() < end)
        bytes.resize(end, 0);
}

} // namespace

void putU16le(Bytes &bytes, size_t offset, uint16_t value)
{
    grow(bytes, offset + 2);
    // Low byte first: 0x1234 is stored as 34 12.
    bytes[offset] = static_cast<uint8_t>(value);
    bytes[offset + 1] = static_cast<uint8_t>(value >> 8);
}

void putU32le(Bytes &bytes, size_t offset, uint32_t value)
{
    grow(bytes, offset + 4);
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

void putU32be(Bytes &bytes, size_t offset, uint32_t value)
{
    grow(bytes, offset + 4);
    // Most significant byte first: 0x11223344 is stored as 11 22 33 44.
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

void appendU16le(Bytes &bytes, uint16_t value) { putU16le(bytes, bytes.size(), value); }
void appendU32le(Bytes &bytes, uint32_t value) { putU32le(bytes, bytes.size(), value); }
void appendU32be(Bytes &bytes, uint32_t value) { putU32be(bytes, bytes.size(), value); }
void append(Bytes &bytes, const Bytes &more) { bytes.insert(bytes.end(), more.begin(), more.end()); }

void putText(Bytes &bytes, size_t offset, size_t fieldSize, const std::string &text)
{
    if (fieldSize == 0)
        return;
    grow(bytes, offset + fieldSize);
    // One byte always stays for the closing zero: with a field of 8 bytes, "ABCDEFGHIJ" keeps
    // ABCDEFG and then 0.
    const size_t length = text.size() < fieldSize - 1 ? text.size() : fieldSize - 1;
    // Every byte after the text is zeroed, so an earlier, longer text in the field leaves nothing
    // behind.
    for (size_t i = 0; i < fieldSize; ++i)
        bytes[offset + i] = i < length ? static_cast<uint8_t>(text[i]) : 0;
}

bool writeFile(const std::string &path, const Bytes &bytes)
{
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code ignored; // a folder that cannot be made shows up as a file that cannot be opened
    if (!parent.empty())
        std::filesystem::create_directories(parent, ignored);
    std::unique_ptr<FILE, int (*)(FILE *)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file)
        return false;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
        return false;
    // release() hands the file to fclose so the deleter does not close it twice. A nonzero result
    // also reports a buffered write that failed.
    return std::fclose(file.release()) == 0;
}

} // namespace writers
