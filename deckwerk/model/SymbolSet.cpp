/*
 * Builds the INI section names and reads the symbol set menu and one set's keys. Every number goes
 * through ParseIniInteger, so an unreadable value falls back to the key's default instead of
 * failing.
 */
#include "SymbolSet.h"

#include <limits>

namespace deckwerk {

QString DefaultSymbolFile(int32_t cardWidth) { return QStringLiteral("black-symbolsbig-%1.bmp").arg(cardWidth); }

QString MenuSection(int32_t cardWidth) { return QStringLiteral("Menu-%1").arg(cardWidth); }

QString SymbolSection(int32_t item, int32_t cardWidth) { return QStringLiteral("%1-%2").arg(item).arg(cardWidth); }

QStringList SymbolMenu(const common::IniFile &ini, int32_t cardWidth)
{
    const QString section = MenuSection(cardWidth);
    // Only the count of keys is used: entries are then read by number 1..count, whatever their own
    // names.
    const qsizetype count = ini.Keys(section).size();
    QStringList items{kNoSymbolSet};
    for (qsizetype k = 1; k <= count; ++k)
        items << ini.Value(section, QString::number(k), kMissingSetName);
    return items;
}

std::optional<int32_t> ParseIniInteger(const QString &text)
{
    QStringView digits = QStringView(text).trimmed();
    bool negative = false;
    // The sign comes before any hex prefix, so "-$1F" reads as -31.
    if (digits.startsWith(QLatin1Char('-')) || digits.startsWith(QLatin1Char('+'))) {
        negative = digits.front() == QLatin1Char('-');
        digits = digits.mid(1);
    }
    int base = 10;
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        digits = digits.mid(2);
    } else if (digits.startsWith(QLatin1Char('$'))) {
        base = 16;
        digits = digits.mid(1);
    }
    // Catches blank text and a bare sign or prefix such as "0x".
    if (digits.isEmpty())
        return std::nullopt;
    int64_t value = 0;
    for (const QChar c : digits) {
        // Only ASCII digits count, and the letters a-f only in base 16.
        const int digit = c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0'
                          : base == 16 && c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')
                              ? c.toLower().unicode() - 'a' + 10
                              : -1;
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
        // Stopping at INT32_MAX + 1 keeps the int64 from overflowing and still lets "-2147483648"
        // through; the final check then turns away "2147483648" without a minus.
        if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1)
            return std::nullopt;
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

int32_t IniInteger(const common::IniFile &ini, const QString &section, const QString &key, int32_t fallback)
{
    return ParseIniInteger(ini.Value(section, key)).value_or(fallback);
}

TSymbolSet ReadSymbolSet(const common::IniFile &ini, const QString &section, int32_t cardWidth)
{
    // Width, height and dual start at the struct's defaults; the offsets default to -1, unused.
    TSymbolSet set;
    set.SymbolWidth = IniInteger(ini, section, QStringLiteral("SymbolWidth"), set.SymbolWidth);
    set.SymbolHeight = IniInteger(ini, section, QStringLiteral("Symbolheight"), set.SymbolHeight);
    set.DualSymbol = IniInteger(ini, section, QStringLiteral("DualSymbol"), set.DualSymbol);
    for (int p = 0; p < 4; ++p) {
        set.XOffset[p] = IniInteger(ini, section, QStringLiteral("XOffset%1").arg(p + 1), -1);
        set.YOffset[p] = IniInteger(ini, section, QStringLiteral("YOffset%1").arg(p + 1), -1);
    }
    // The default file follows the card width, so 176 gives black-symbolsbig-176.bmp; blanks
    // around either value are trimmed.
    set.SymbolFile = ini.Value(section, QStringLiteral("SymbolFile"), DefaultSymbolFile(cardWidth)).trimmed();
    return set;
}

} // namespace deckwerk
