/*
 * Saves and loads the cards of the table's rows as one text value per row in the "Rows" section of
 * an INI file. RowText turns a row into bracketed entries, and ReadRow parses that text back while
 * checking each field. LoadRowsFromIni parses every row before it touches the table, so a load
 * changes either all rows or none. The public entry points differ only in where the IniFile comes
 * from: a path, the game's file in a folder, or bytes in memory.
 */
#include "SavedGame.h"

#include "IniFile.h"

#include <QDir>

#include <algorithm>
#include <optional>
#include <vector>

namespace tablino {

namespace {

const QString kSection = QStringLiteral("Rows");

QString RowKey(int32_t r) { return QStringLiteral("Row") + QString::number(r); }

struct SavedCard {
    int32_t Rank = 0, Suit = 0;
    bool FaceDown = false;
};

// A field of a card entry as an integer; nothing for a text that is not one.
std::optional<int32_t> Field(const QString &text)
{
    // The flag separates a failed parse from a real 0. An empty field, such as the face-down text
    // of "[1,3,]", counts as not a number.
    bool number = false;
    const int32_t value = text.toInt(&number, 10);
    if (!number)
        return std::nullopt;
    return value;
}

// The cards of one saved row, read character by character: "[" opens an entry, the first "," ends its
// rank and the second its suit, "]" ends its face-down text; a "," between entries is skipped.
common::Result<std::vector<SavedCard>> ReadRow(const QString &text, int32_t r)
{
    const auto refuse = [r](const QString &why) {
        return common::Failure{QStringLiteral("Row%1: %2").arg(r).arg(why)};
    };
    std::vector<SavedCard> cards;
    qsizetype mark = -1; // the position of the bracket or comma that opened the field being read
    int field = 0;
    QString rank, suit;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('[')) {
            mark = i;
            field = 1;
        } else if (c == QLatin1Char(',') && mark >= 0) {
            (field == 1 ? rank : suit) = text.mid(mark + 1, i - mark - 1);
            // Each comma inside an entry moves the mark, so the next field starts right after it.
            // With "[1,3,-1]", the first comma stores rank "1", the second stores suit "3", and
            // the closing "]" then reads "-1" from after the last comma.
            field = 2;
            mark = i;
        } else if (c == QLatin1Char(']')) {
            // The field check catches entries with fewer than two commas: "[5]" still has field 1,
            // and "[5,1]" reaches field 2 with no suit set.
            if (mark < 0 || field != 2 || rank.isNull() || suit.isNull())
                return refuse(QStringLiteral("a card entry is incomplete"));
            const std::optional<int32_t> r1 = Field(rank), s1 = Field(suit);
            const std::optional<int32_t> down = Field(text.mid(mark + 1, i - mark - 1));
            if (!r1 || !s1 || !down)
                return refuse(QStringLiteral("a field of a card entry is not a number"));
            if (*r1 < 1 || *r1 > 13)
                return refuse(QStringLiteral("the rank %1 is not 1 to 13").arg(*r1));
            if (*s1 < 0 || *s1 > 3)
                return refuse(QStringLiteral("the suit %1 is not 0 to 3").arg(*s1));
            // The check comes before the push, so at most kMaxCardsInRow cards are kept, which
            // fits the Cards indices 1..kMaxCardsInRow.
            if (cards.size() >= size_t(kMaxCardsInRow))
                return refuse(QStringLiteral("more than %1 cards").arg(kMaxCardsInRow));
            // Any non-zero face-down field means face down; RowText writes -1 for it.
            cards.push_back({*r1, *s1, *down != 0});
            // Resetting the mark makes a comma between entries fall through unread. Clearing rank
            // and suit lets the next "]" notice a missing field.
            mark = -1;
            field = 0;
            rank = suit = QString();
        }
    }
    // An opened entry with no closing bracket before the end of the text, such as "[1,3,-1",
    // refuses the row.
    if (mark >= 0)
        return refuse(QStringLiteral("a card entry is not closed"));
    return cards;
}

common::Status LoadRowsFromIni(TCardtable &table, const common::IniFile &file)
{
    // Every row is read and checked before the first is changed.
    std::vector<std::vector<SavedCard>> rows(size_t(std::max(table.RowCount, 0)));
    for (int32_t r = 1; r <= table.RowCount; ++r) {
        common::Result<std::vector<SavedCard>> cards = ReadRow(file.Value(kSection, RowKey(r)), r);
        if (!cards)
            return common::Failure{cards.Reason()};
        rows[size_t(r - 1)] = std::move(*cards);
    }
    for (int32_t r = 1; r <= table.RowCount; ++r) {
        TRow &row = table.Rows[r];
        const std::vector<SavedCard> &cards = rows[size_t(r - 1)];
        for (size_t i = 0; i < cards.size(); ++i) {
            // The card is copied from the deck by rank and suit; only its face-down flag comes
            // from the file.
            TPlayingCard card = table.Deck[CardNumber(cards[i].Rank, cards[i].Suit)];
            card.FaceDown = cards[i].FaceDown;
            row.Cards[i + 1] = card;
        }
        // Count is set after the copy; any older cards above the new Count fall outside 1..Count.
        row.Count = static_cast<int32_t>(cards.size());
    }
    return common::Done();
}

} // namespace

QString SavedGamePath(const TCardtable &table, const QString &folder)
{
    return QDir(folder).filePath(table.GamePlayed + QStringLiteral(".ini"));
}

QString RowText(const TRow &row)
{
    QString text;
    for (int32_t i = 1; i <= row.Count; ++i) {
        const TPlayingCard &card = row.Cards[i];
        // Entries are joined by commas with none before the first, so an empty row gives empty
        // text.
        if (!text.isEmpty())
            text += QLatin1Char(',');
        text += QStringLiteral("[%1,%2,%3]").arg(card.Rank).arg(card.Suit).arg(card.FaceDown ? -1 : 0);
    }
    return text;
}

common::Status SaveRowsTo(const TCardtable &table, const QString &path)
{
    // The existing file is read first so that its other keys and sections survive the write. A
    // read failure returns before anything is written.
    common::Result<common::IniFile> file = common::IniFile::Read(path);
    if (!file)
        return common::Failure{file.Reason()};
    for (int32_t r = 1; r <= table.RowCount; ++r)
        file->SetValue(kSection, RowKey(r), RowText(table.Rows[r]));
    return file->Write(path);
}

common::Status SaveRows(const TCardtable &table, const QString &folder)
{
    return SaveRowsTo(table, SavedGamePath(table, folder));
}

common::Status LoadRowsFrom(TCardtable &table, const QString &path)
{
    const common::Result<common::IniFile> file = common::IniFile::Read(path);
    if (!file)
        return common::Failure{file.Reason()};
    return LoadRowsFromIni(table, *file);
}

common::Status LoadRows(TCardtable &table, const QString &folder)
{
    return LoadRowsFrom(table, SavedGamePath(table, folder));
}

common::Status LoadRowsFromBytes(TCardtable &table, const QByteArray &bytes)
{
    return LoadRowsFromIni(table, common::IniFile::Parse(bytes));
}

} // namespace tablino
