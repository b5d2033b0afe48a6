// Fuzz target: reading arbitrary bytes as a saved game into a dealt Klondike table. A refused file
// leaves the table exactly as it was; a loaded one holds only real cards, within the rows' size.
#include "GameStart.h"
#include "SavedGame.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static tablino::HeadlessWindow window(QSize(800, 600));
    tablino::TCardtable table;
    if (!tablino::DealGame(table, QStringLiteral("KLONDIKE"), 0, window))
        __builtin_trap();
    std::vector<QString> before;
    for (int32_t r = 1; r <= table.RowCount; ++r)
        before.push_back(tablino::RowText(table.Rows[r]));
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const common::Status loaded = tablino::LoadRowsFromBytes(table, bytes);
    for (int32_t r = 1; r <= table.RowCount; ++r) {
        const tablino::TRow &row = table.Rows[r];
        if (row.Count < 0 || row.Count > tablino::kMaxCardsInRow)
            __builtin_trap();
        if (!loaded) {
            if (loaded.Reason().isEmpty() || tablino::RowText(row) != before[size_t(r - 1)])
                __builtin_trap(); // refused, yet the table changed, or no reason given
            continue;
        }
        for (int32_t i = 1; i <= row.Count; ++i) {
            const tablino::TPlayingCard &card = row.Cards[i];
            if (card.Number < 1 || card.Number > 52 || card.Rank != tablino::RankOfCard(card.Number))
                __builtin_trap();
        }
    }
    return 0;
}
