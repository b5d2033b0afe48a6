// The 1104-byte header that starts both a cardset of the "PCDVP" kind and the editor's project file:
// the magic of the file's kind, seven numbers and six texts (layout in CardsetLayout.h).
#pragma once

#include "Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>

namespace cardsetfile {

// Which file a header starts; the two differ only in their magic.
enum class FileKind { Cardset, Project };

// The header texts. They are stored as 8-bit Windows-1252 characters (Windows1252.h), each cut to
// its field size - 1 (Creator, Mail, Website, Comment 255; Category 19; Date 23) and ended by zeros.
struct CardsetTexts {
    QString creator, mail, website, comment, category, date;

    bool operator==(const CardsetTexts &) const = default;
};

// The numbers of the header, as stored.
struct HeaderNumbers {
    int32_t fixedCardBytes = 0; // bytes of every BMP entry; 0 for JPEG entries after their length
    int32_t dataBytes = 0;      // bytes after the header
    int32_t cardWidth = 0;
    int32_t cardHeight = 0;
    int32_t bitsPerPixel = 0;
    int32_t cardCount = 0;
    int32_t reserved = 0;

    bool operator==(const HeaderNumbers &) const = default;
};

struct FileHeader {
    HeaderNumbers numbers;
    CardsetTexts texts;
};

// The header's bytes: the magic of `kind` zero-padded to its field, the numbers, the texts.
QByteArray headerBytes(FileKind kind, const FileHeader &header);

// The header at the start of `bytes`. Fails when the bytes end inside it or do not start with the
// magic of `kind`. A text runs to its first zero byte, or to the end of its field when it has none.
common::Result<FileHeader> readHeader(FileKind kind, QByteArrayView bytes);

// The text of the magic field: its first 8 bytes (fewer when `bytes` is shorter) up to the first zero
// byte. The editor compares it upper-cased with the name it expects, so "dvpprj" opens as well.
QString magicText(QByteArrayView bytes);

// The numbers and texts of the header at the start of `bytes`, whatever its magic. Fails when the
// bytes end inside it.
common::Result<FileHeader> readHeaderFields(QByteArrayView bytes);

} // namespace cardsetfile
