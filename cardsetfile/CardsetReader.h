// Reading cardsets of the "PCDVP" kind back: the header's numbers and texts and the 57 pictures,
// from bytes that may come from anywhere. Every length and offset is checked against the bytes
// there are, allocations are capped, and a refusal names its reason.
#pragma once

#include "FileHeader.h"
#include "Result.h"

#include <QByteArrayView>
#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

namespace cardsetfile {

// Larger files are refused whole.
constexpr int64_t kMaxFileBytes = 256ll * 1024 * 1024;
// Card pictures are at most this many pixels on a side...
constexpr int kMaxCardSide = 2048;
// ...and all 57 of them, decoded, at most this many bytes.
constexpr int64_t kMaxPictureBytes = 256ll * 1024 * 1024;

struct CardsetContents {
    FileHeader header;
    std::vector<QImage> cards; // kEntryCount pictures of CardWidth x CardHeight, Format_RGB32
};

// The cardset held in `bytes`: its header must name 57 entries and a card size within the caps, and
// every entry must lie wholly inside the bytes and hold a picture of exactly the card size: a BMP
// file image of FixedCardBytes bytes, or when FixedCardBytes is 0 a JPEG stream after its length.
// DataBytes and BitsPerPixel are handed back as stored; nothing is located by them. Bytes after
// the last entry are left alone.
common::Result<CardsetContents> readPcDvp(QByteArrayView bytes);

// readPcDvp of the file at `path`.
common::Result<CardsetContents> readPcDvpFile(const QString &path);

} // namespace cardsetfile
