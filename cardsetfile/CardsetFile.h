// Writing cardsets of the "PCDVP" kind: a 1104-byte header with the sizes and six texts, then 57
// card entries (the back, the 52 faces in sheet order, the four extra pictures). 176-pixel wide
// cards are stored as JPEG streams, each after its 32-bit length; other sizes as whole 24-bit BMP
// file images of one fixed size. CardsetReader.h reads them back.
#pragma once

#include "CardsetLayout.h"
#include "FileHeader.h"
#include "PictureCodecs.h"
#include "Result.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

namespace cardsetfile {

constexpr int kEntryCount = cardsetlayout::kEntryCount; // 0 back, 1..52 faces in sheet order, 53..56 extras
constexpr int kHeaderBytes = static_cast<int>(cardsetlayout::kHeaderBytes);
constexpr int kJpegCardWidth = 176;   // the width stored as JPEG
constexpr int kDefaultJpegQuality = 95;

// The whole file in memory. `cards` holds kEntryCount pictures of one size (the size of cards[0]
// becomes CardWidth and CardHeight). Fails with the reason when the cards are not 57 pictures of
// one size or a picture cannot be encoded.
common::Result<QByteArray> pcDvpBytes(const std::vector<QImage> &cards, const CardsetTexts &texts,
                                      int jpegQuality = kDefaultJpegQuality);

// pcDvpBytes written to `path` through a temporary file that replaces `path` only when all of it
// was written; an existing file stays as it was on failure.
common::Status writePcDvp(const QString &path, const std::vector<QImage> &cards, const CardsetTexts &texts,
                          int jpegQuality = kDefaultJpegQuality);

} // namespace cardsetfile
