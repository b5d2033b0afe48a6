// The layout of the "PCDVP" cardset file: a 1104-byte header, then the card entries.
//
// The header holds an 8-byte magic (the name, zero-padded), seven 32-bit little-endian numbers and
// six text fields of 8-bit characters, each text ended by a zero byte inside its field. The entries
// follow from byte 1104: when FixedCardBytes is not 0, each is a whole BMP file image of exactly
// that many bytes; when it is 0, each is a 32-bit little-endian length and a JPEG stream of that
// length. Cardsets made here hold 57 entries: the back, the 52 faces in sheet order, the four
// extra pictures.
//
// The editor's project files start with a header of the same layout under their own magic; what
// follows that header is theirs and not described here.
//
// Plain C++ on purpose: the cardset library includes this without Qt.
#pragma once

#include <cstddef>
#include <cstdint>

namespace cardsetlayout {

// Bytes [offset, offset + size) of the header.
struct Field {
    size_t offset;
    size_t size;

    constexpr size_t end() const { return offset + size; }
};

// The magic, zero-padded to its field. Readers compare only the name's own characters.
constexpr Field kMagic{0, 8};
constexpr char kCardsetMagic[] = "PCDVP";
constexpr size_t kCardsetMagicLength = sizeof kCardsetMagic - 1;
constexpr char kProjectMagic[] = "DVPPRJ"; // the editor's project files
constexpr size_t kProjectMagicLength = sizeof kProjectMagic - 1;

// The numbers, 32-bit little-endian.
constexpr Field kFixedCardBytes{8, 4}; // bytes of every BMP entry; 0 for length-prefixed JPEG entries
constexpr Field kDataBytes{12, 4};     // bytes after the header, length words included
constexpr Field kCardWidth{16, 4};
constexpr Field kCardHeight{20, 4};
constexpr Field kBitsPerPixel{24, 4};
constexpr Field kCardCount{28, 4};
constexpr Field kReserved{32, 4};

// The texts: at most size - 1 characters, then zeros to the end of the field.
constexpr Field kCreator{36, 256};
constexpr Field kMail{292, 256};
constexpr Field kWebsite{548, 256};
constexpr Field kComment{804, 256};
constexpr Field kCategory{1060, 20};
constexpr Field kDate{1080, 24};

constexpr size_t kHeaderBytes = 1104;     // the entries start here
constexpr size_t kEntryLengthBytes = 4;   // the length word before each JPEG entry
constexpr int32_t kEntryCount = 57;       // 0 back, 1..52 faces in sheet order, 53..56 extra pictures

// The fields lie back to back and fill the header exactly, and each name fits its magic field.
static_assert(kFixedCardBytes.offset == kMagic.end() && kDataBytes.offset == kFixedCardBytes.end() &&
              kCardWidth.offset == kDataBytes.end() && kCardHeight.offset == kCardWidth.end() &&
              kBitsPerPixel.offset == kCardHeight.end() && kCardCount.offset == kBitsPerPixel.end() &&
              kReserved.offset == kCardCount.end() && kCreator.offset == kReserved.end() &&
              kMail.offset == kCreator.end() && kWebsite.offset == kMail.end() &&
              kComment.offset == kWebsite.end() && kCategory.offset == kComment.end() &&
              kDate.offset == kCategory.end() && kDate.end() == kHeaderBytes);
static_assert(kCardsetMagicLength <= kMagic.size && kProjectMagicLength <= kMagic.size);

} // namespace cardsetlayout
