// Writing cardsets of the "PCDVP" kind: a 1104-byte header with the sizes and six texts, then 57
// card entries (the back, the 52 faces in sheet order, the four extra pictures). 176-pixel wide
// cards are stored as JPEG streams, each after its 32-bit length; other sizes as whole 24-bit BMP
// file images of one fixed size.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

namespace cardsetfile {

constexpr int kEntryCount = 57;       // 0 back, 1..52 faces in sheet order, 53..56 extra pictures
constexpr int kHeaderBytes = 1104;
constexpr int kJpegCardWidth = 176;   // the width stored as JPEG
constexpr int kDefaultJpegQuality = 95;

// The header texts. They are stored as 8-bit (Latin-1) characters, each cut to its field size - 1
// (Creator, Mail, Website, Comment 255; Category 19; Date 23) and ended by zeros.
struct CardsetTexts {
    QString creator, mail, website, comment, category, date;
};

// Baseline JFIF, 3 components without chroma subsampling, quality 1..100 (clamped). Transparent
// pixels are put on white. Empty for a null image or when the encoder fails.
QByteArray encodeJpeg(const QImage &image, int quality);

// A whole Windows BMP file image: 14-byte file header, 40-byte information header, 24-bit pixel
// rows bottom-up, each padded to 4 bytes. Empty for a null image.
QByteArray encodeBmp24(const QImage &image);

// The whole file in memory. `cards` holds kEntryCount pictures of one size (the size of cards[0]
// becomes CardWidth and CardHeight). Answers an empty array and a reason in *error when the cards
// are not 57 pictures of one size or a picture cannot be encoded.
QByteArray pcDvpBytes(const std::vector<QImage> &cards, const CardsetTexts &texts,
                      int jpegQuality = kDefaultJpegQuality, QString *error = nullptr);

// pcDvpBytes written to `path` through a temporary file that replaces `path` only when all of it
// was written; an existing file stays as it was on failure.
bool writePcDvp(const QString &path, const std::vector<QImage> &cards, const CardsetTexts &texts,
                int jpegQuality = kDefaultJpegQuality, QString *error = nullptr);

} // namespace cardsetfile
