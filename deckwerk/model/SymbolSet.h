// The symbol sets of "deckwerk.ini": the menu of each card width and the keys of one set.
//
// "[Menu-176]" (or "[Menu-88]") lists the sets of a card width as entries "1", "2", ...; set k of
// width w is the section "k-w" (for example "2-176"). Section and key names are matched without
// regard to case. Numbers are decimal, or hexadecimal after "0x", "0X" or "$"; a value that is not
// a 32-bit integer counts as the key's default.
#pragma once

#include "IniFile.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace deckwerk {

// The first item of every menu, which stamps nothing of its own.
inline const QString kNoSymbolSet = QStringLiteral("None");
// The name shown for a number missing from a menu's sequence.
inline const QString kMissingSetName = QStringLiteral("FOUT");

struct TSymbolSet {
    int32_t SymbolWidth = 26;
    int32_t SymbolHeight = 46;
    // 1: the dual layout of the sheet; any other value: the single layout.
    int32_t DualSymbol = 0;
    // Positions 1..4 as indices 0..3: a glyph's top-left corner from the card's top-left pixel
    // (the frame's); a position is in use only when both numbers are 0 or more.
    std::array<int32_t, 4> XOffset{-1, -1, -1, -1};
    std::array<int32_t, 4> YOffset{-1, -1, -1, -1};
    // The sheet's file name in the folder "symbols".
    QString SymbolFile;

    bool Dual() const { return DualSymbol == 1; }
    bool InUse(int32_t position) const { return XOffset[position] >= 0 && YOffset[position] >= 0; }
    bool AnyInUse() const { return InUse(0) || InUse(1) || InUse(2) || InUse(3); }
};

// The sheet a set names when it names none: "black-symbolsbig-176.bmp" or "black-symbolsbig-88.bmp".
QString DefaultSymbolFile(int32_t cardWidth);

// "Menu-176" or "Menu-88".
QString MenuSection(int32_t cardWidth);
// "k-w": the section of item k of the menu of card width w ("0-176" for "None").
QString SymbolSection(int32_t item, int32_t cardWidth);

// The items of the symbol set menu: "None", then for k = 1 .. (the number of entries of the
// width's menu section) the value of entry k, or "FOUT" where there is none. A menu with entries
// 1 and 3 thus reads entries 1 and 2: "None", its first name, "FOUT".
QStringList SymbolMenu(const common::IniFile &ini, int32_t cardWidth);

// The keys of `section`, each missing or unreadable one at its default.
TSymbolSet ReadSymbolSet(const common::IniFile &ini, const QString &section, int32_t cardWidth);

// The integer a value holds, blanks around it ignored: decimal with an optional sign, or
// hexadecimal after "0x", "0X" or "$" (also after a sign); nothing when it holds no 32-bit integer.
std::optional<int32_t> ParseIniInteger(const QString &text);

// The integer value of `key` in `section`, or `fallback` when the value is missing or no integer.
int32_t IniInteger(const common::IniFile &ini, const QString &section, const QString &key, int32_t fallback);

} // namespace deckwerk
